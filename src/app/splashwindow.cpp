/*
 * Shows a start-up picture with a progress bar, and lets the bar drive the start. A timer advances
 * the bar; at half way the window calls the function it was given, which brings up the main
 * window, and at the end it hides itself. The picture is drawn once and then copied at each paint,
 * with a black outline added after the window has first been activated.
 */
#include "app/splashwindow.h"

#include "platform/look.h"
#include "platform/twips.h"
#include "platform/windowroutines.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>

namespace {

QLabel* makeWhiteLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Lets the picture behind the label show through, so only the white text is drawn over it.
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette white = label->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(white);
    return label;
}

// "VUSK" drawn in 5 x 7 block letters, each block a square tile.
void drawBlockTitle(QPainter& painter, int left, int top, int block)
{
    static const char* const letters[4][7] = {
        {"X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."},
        {"X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."},
        {".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."},
        {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"},
    };
    for (int letter = 0; letter < 4; ++letter) {
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 5; ++column) {
                if (letters[letter][row][column] != 'X')
                    continue;
                // Each letter takes 6 blocks, 5 columns and a gap: with left 44 and block 10 the
                // letters start at 44, 104, 164 and 224. A tile is one pixel smaller than its
                // block, which leaves a thin line between tiles.
                const QRect tile(left + (letter * 6 + column) * block, top + row * block, block - 1,
                                 block - 1);
                painter.fillRect(tile, QColor(176, 112, 40));
                // Lights the upper left part of the tile: a 9-pixel tile gets a 5 by 5 highlight,
                // since 9 / 2 is cut to 4.
                painter.fillRect(tile.adjusted(0, 0, -tile.width() / 2, -tile.height() / 2),
                                 QColor(232, 176, 72));
            }
        }
    }
}

} // namespace

// showMainWindow must hold a callable, because the timer calls it without a test.
SplashWindow::SplashWindow(std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::Tool),
      m_showMainWindow(std::move(showMainWindow)), m_picture(drawPicture())
{
    setObjectName(QStringLiteral("Form9"));
    setFixedSize(Twips::toPixels(4815), Twips::toPixels(4815));

    QLabel* version = makeWhiteLabel(this, "Label2", QStringLiteral("VERSION 1.21"));
    version->setAlignment(Qt::AlignCenter);
    version->setFont(Look::arialBlack(14.25));
    Twips::place(version, 120, 3720, 4575, 375);

    m_status = makeWhiteLabel(this, "Label1", QStringLiteral("Loading bitmaps..."));
    Twips::place(m_status, 120, 4200, 4575, 255);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    Twips::place(m_progressBar, 120, 4440, 4575, 255);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(20);
    connect(m_timer, &QTimer::timeout, this, &SplashWindow::timerTick);
    m_timer->start();

    // Load.
    MakeTopmost(this);
    CenterOnScreen(this);
    setCursor(Qt::WaitCursor);
}

// Each tick adds 5, so the bar reads 50 at the tenth tick, about 200 ms in, and 100 at the
// twentieth. The tests are for exact values: a step of 8 would go from 48 to 56 and the main
// window would not be shown.
void SplashWindow::timerTick()
{
    if (m_progressBar->value() < 100)
        m_progressBar->setValue(m_progressBar->value() + 5);
    if (m_progressBar->value() == 50) {
        // Runs inside the timer's slot, so the status text changes only after the main window has
        // been created and shown.
        m_showMainWindow();
        m_status->setText(QStringLiteral("Initiating Vusk..."));
    }
    if (m_progressBar->value() == 100) {
        m_status->setText(QStringLiteral("Done. Please standby"));
        hide();
        unsetCursor();
    }
}

bool SplashWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Stays set from the first activation on; paintEvent reads it. The event still goes to
        // QWidget for its normal handling.
        m_outline = true;
        update();
    }
    return QWidget::event(event);
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The picture is 319 pixels square and the window slightly larger, 321 at 15 twips to the
    // pixel, so black fills the strip at the right and bottom.
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(0, 0, m_picture);
    if (m_outline) {
        // A 5-pixel pen along the rectangle (0, 0) to (width - 15, height - 15)
        // twips: the outermost pixels of the window.
        painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
    }
}

QPixmap SplashWindow::drawPicture()
{
    QPixmap picture(319, 319);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 319);
    sky.setColorAt(0, QColor(48, 28, 12));
    sky.setColorAt(1, QColor(12, 8, 4));
    painter.fillRect(picture.rect(), sky);
    // A faint grid of character cells, the stuff names are made of.
    painter.setPen(QColor(70, 46, 24));
    for (int x = 0; x < 319; x += 8)
        painter.drawLine(x, 0, x, 318);
    for (int y = 0; y < 319; y += 8)
        painter.drawLine(0, y, 318, y);
    // The title is 23 blocks or 230 pixels wide, so a left edge of 44 centres it in 319. Its 7
    // rows end at 140, above the caption that starts at 160.
    drawBlockTitle(painter, 44, 70, 10);
    painter.setPen(QColor(232, 176, 72));
    painter.setFont(Look::sansSerif(11, true));
    painter.drawText(QRect(0, 160, 319, 40), Qt::AlignCenter,
                     QStringLiteral("names, animations and flood signs"));
    return picture;
}
