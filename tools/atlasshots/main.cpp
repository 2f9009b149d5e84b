// Grabs the main window and the script editor window (extras shown), puts
// a drawn frame and title bar around each (the offscreen platform draws
// none), scales them smoothly to the sizes of the atlas pictures and
// writes them as 24-bit PNG files.

#include "app/mainwindow.h"
#include "editor/scripteditor.h"
#include "platform/look.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include <cstdio>

namespace {

// Output size in pixels. The main window is grabbed at whatever size it shows itself, so its
// framed image is stretched to exactly this, without keeping proportions.
constexpr QSize NamerPictureSize(308, 183);
constexpr QSize EditorPictureSize(145, 214);

// The script editor is photographed at twice its picture's size, tall
// enough for every tool frame, with the frame drawn below.
constexpr QSize EditorOuterSize(EditorPictureSize * 2);

// Rows between the top border and the client image: 18 of gradient and one left in the grey fill.
constexpr int TitleHeight = 19;

struct FrameStyle
{
    // Thickness on each side in pixels. The two raised edges use the outer two, so a smaller value
    // would let the title bar and client cover them.
    int border;
    // False greys the maximise box; it is still drawn and keeps its place.
    bool maximiseBox;
};

constexpr FrameStyle FixedFrame{3, false};
constexpr FrameStyle SizableFrame{4, true};

// Adds a border on all four sides and the title bar once. For a zero client it gives the frame's
// own share, which main subtracts to size the editor: 8 x 27 for SizableFrame.
QSize outerSize(QSize client, FrameStyle style)
{
    return client + QSize(2 * style.border, 2 * style.border + TitleHeight);
}

// Draws a one-pixel outline. The dark lines come second, so they own the bottom-left and top-right
// corners that both colours touch.
void drawRaisedEdge(QPainter& painter, QRect rect, const QColor& light, const QColor& dark)
{
    painter.setPen(light);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

enum class Box { Minimise, Maximise, Close };

void drawTitleButton(QPainter& painter, QRect rect, Box box, bool enabled)
{
    painter.fillRect(rect, QColor(192, 192, 192));
    drawRaisedEdge(painter, rect, Qt::white, Qt::black);
    drawRaisedEdge(painter, rect.adjusted(1, 1, -1, -1), QColor(223, 223, 223),
                   QColor(128, 128, 128));
    painter.setPen(QPen(enabled ? Qt::black : QColor(128, 128, 128), 1));
    // Leaves a 7 x 7 area inside a 16 x 14 button: 16 - 4 - 5 wide and 14 - 3 - 4 high.
    const QRect glyph = rect.adjusted(4, 3, -5, -4);
    switch (box) {
    case Box::Minimise:
        painter.fillRect(QRect(glyph.left(), glyph.bottom() - 1, 6, 2), painter.pen().color());
        break;
    case Box::Maximise:
        painter.drawRect(glyph);
        // A second line under the top edge makes it two pixels thick, like a small title bar.
        painter.drawLine(glyph.topLeft() + QPoint(0, 1), glyph.topRight() + QPoint(0, 1));
        break;
    case Box::Close:
        painter.drawLine(glyph.topLeft(), glyph.bottomRight());
        // Each diagonal is repeated one pixel to the right to thicken the cross.
        painter.drawLine(glyph.topLeft() + QPoint(1, 0), glyph.bottomRight() + QPoint(1, 0));
        painter.drawLine(glyph.bottomLeft(), glyph.topRight());
        painter.drawLine(glyph.bottomLeft() + QPoint(1, 0), glyph.topRight() + QPoint(1, 0));
        break;
    }
}

// The window's client image in a frame with a title bar: caption, icon,
// minimise, maximise and close boxes.
QImage framed(const QImage& client, const QString& caption, const QIcon& icon, FrameStyle style)
{
    QImage image(outerSize(client.size(), style), QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    const QRect outer = image.rect();
    drawRaisedEdge(painter, outer, QColor(223, 223, 223), Qt::black);
    drawRaisedEdge(painter, outer.adjusted(1, 1, -1, -1), Qt::white, QColor(128, 128, 128));

    const int b = style.border;
    const QRect title(b, b, outer.width() - 2 * b, TitleHeight - 1);
    QLinearGradient gradient(title.topLeft(), title.topRight());
    gradient.setColorAt(0, QColor(0, 0, 128));
    gradient.setColorAt(1, QColor(16, 132, 208));
    painter.fillRect(title, gradient);
    if (!icon.isNull())
        painter.drawPixmap(title.left() + 2, title.top() + 1, icon.pixmap(16, 16));
    QFont font = Look::sansSerif(8.25, true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text starts 21 pixels in, clear of the 16-pixel icon at 2, and stays there when the icon
    // is null. The boxes are painted afterwards, so they cover the end of a long caption.
    painter.drawText(title.adjusted(21, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);

    const QSize button(16, 14);
    const int top = title.top() + 2;
    // QRect::right() is the last pixel inside the rectangle, so this leaves two pixels of title
    // bar to the right of the close box. The boxes are placed from right to left: a two-pixel gap
    // before maximise, none between maximise and minimise.
    const int closeLeft = title.right() - 1 - button.width();
    drawTitleButton(painter, QRect(QPoint(closeLeft, top), button), Box::Close, true);
    const int maximiseLeft = closeLeft - 2 - button.width();
    drawTitleButton(painter, QRect(QPoint(maximiseLeft, top), button), Box::Maximise,
                    style.maximiseBox);
    drawTitleButton(painter, QRect(QPoint(maximiseLeft - button.width(), top), button),
                    Box::Minimise, true);

    painter.drawImage(b, b + TitleHeight, client);
    return image;
}

bool writePicture(const QImage& shot, QSize size, const QString& path)
{
    // The smooth filter blends neighbouring pixels on the way down, and RGB888 makes the saved
    // file 24-bit.
    const QImage picture = shot.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB888);
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "atlasshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s: %d x %d from %d x %d\n", qPrintable(path), size.width(), size.height(),
                shot.width(), shot.height());
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must come before QApplication, which picks its platform plugin while being constructed. It
    // also replaces any value set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Look::apply(app);
    // The first argument names the output folder; without one, the folder built in at compile time
    // is used.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1])
                               : QStringLiteral(VUSK_ATLAS_FOLDER));

    MainWindow mainWindow;
    mainWindow.show();
    QApplication::processEvents();

    ScriptEditor* editor = mainWindow.scriptEditor();
    if (auto* extras = editor->findChild<QPushButton*>(QStringLiteral("Command21")))
        extras->click();
    editor->show();
    // The editor docks itself again once it is framed; size it after that.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    // resize() takes the size without the frame, so the drawn frame is taken off first: 290 x 428
    // less 8 x 27 is 282 x 401. framed() adds it back, and the picture is then an exact halving.
    editor->resize(EditorOuterSize - outerSize(QSize(0, 0), SizableFrame));
    QApplication::processEvents();

    const QImage namer = framed(mainWindow.grab().toImage(), mainWindow.windowTitle(),
                                mainWindow.windowIcon(), FixedFrame);
    const QImage scriptEditor =
        framed(editor->grab().toImage(), editor->windowTitle(), editor->windowIcon(), SizableFrame);
    // If the first picture fails, the second is not attempted, and the exit code is 1.
    const bool written =
        writePicture(namer, NamerPictureSize, folder.filePath(QStringLiteral("atlasnamer.png"))) &&
        writePicture(scriptEditor, EditorPictureSize,
                     folder.filePath(QStringLiteral("atlaseditor.png")));
    return written ? 0 : 1;
}
