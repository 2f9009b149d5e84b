/*
 * Builds the help window and switches it between two text pages and the Atlas. A single text view
 * serves both text pages, filled from two hidden boxes that keep the resource texts; for the Atlas
 * it is hidden, which uncovers the controls beneath. Construction leaves that view empty: the
 * Readme text arrives when Activate finds the open-Readme flag set, so the flag must be set before
 * the window is activated.
 */
#include "help/helpwindow.h"

#include "help/atlaspage.h"
#include "platform/bytetextedit.h"
#include "platform/look.h"
#include "platform/messagebox.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"
#include "platform/windowroutines.h"

#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

QByteArray readResource(const QString& path)
{
    QFile file(path);
    // A resource that cannot be opened yields an empty text, so its page comes up blank with no
    // message.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A white question mark on a green disc.
QIcon helpIcon()
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The outline grows with the icon: 1 pixel at size 16 and 2 at size 32. The letter below
        // follows suit at 12 and 24 pixels.
        painter.setPen(QPen(QColor(0, 96, 0), size / 16.0));
        painter.setBrush(QColor(0, 160, 0));
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
        QFont font = Look::sansSerif(12, true);
        font.setPixelSize(size * 3 / 4);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The options sit at 4800 twips, below the text view that ends at 4695, so they stay reachable on
// every page.
QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption, int left)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QLatin1String(name));
    option->setAutoFillBackground(true);
    QPalette white = option->palette();
    white.setColor(option->backgroundRole(), Qt::white);
    option->setPalette(white);
    Twips::place(option, left, 4800, 975, 255);
    return option;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form8"));
    // Closing the window destroys it along with its children, whereas the Exit button just hides
    // it. Code that keeps a pointer to the window must allow for both.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vusk Help - Readme"));
    setWindowIcon(helpIcon());
    setFixedSize(Twips::toPixels(6855), Twips::toPixels(5175));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Lets mouseMoveEvent run with no button held, which the resetting of the cursor depends on.
    setMouseTracking(true);

    m_atlas = new AtlasPage(this);
    // The page view, created after the atlas controls, covers the picture
    // selectors and the separator lines.
    createPageView();
    createHiddenTexts();
    createButtons();
}

void HelpWindow::createPageView()
{
    m_text5 = new ByteTextEdit(this);
    m_text5->setObjectName(QStringLiteral("Text5"));
    m_text5->setReadOnly(true);
    m_text5->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text5->setFont(Look::fixedsys(9));
    QPalette yellow = m_text5->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 192));
    m_text5->setPalette(yellow);
    // Moves over the text would otherwise pass up to the window's mouseMoveEvent.
    m_text5->setAttribute(Qt::WA_NoMousePropagation);
    Twips::place(m_text5, 0, 0, 6855, 4695);
}

// These boxes serve as stores: showTextPage copies their bytes into the visible view, so the
// originals survive a change of page.
void HelpWindow::createHiddenTexts()
{
    // Beside the client area, never shown.
    m_readme = new ByteTextEdit(this);
    m_readme->setObjectName(QStringLiteral("readme"));
    m_readme->setBytes(readResource(QStringLiteral(":/help/readme.txt")));
    Twips::place(m_readme, 6960, 0, 1215, 495);
    m_readme->hide();
    m_tutorial = new ByteTextEdit(this);
    m_tutorial->setObjectName(QStringLiteral("tutorial"));
    m_tutorial->setBytes(readResource(QStringLiteral(":/help/tutorial.txt")));
    Twips::place(m_tutorial, 6960, 600, 1215, 495);
    m_tutorial->hide();
}

void HelpWindow::createButtons()
{
    m_option1 = makeOption(this, "Option1", QStringLiteral("Readme"), 120);
    m_option2 = makeOption(this, "Option2", QStringLiteral("Tutorial"), 1080);
    m_option3 = makeOption(this, "Option3", QStringLiteral("Atlas"), 2040);
    // Checking an option from code emits no clicked signal, so this marks Readme without loading
    // its text.
    m_option1->setChecked(true);
    connect(m_option1, &QRadioButton::clicked, this, &HelpWindow::showReadmePage);
    connect(m_option2, &QRadioButton::clicked, this, &HelpWindow::showTutorialPage);
    connect(m_option3, &QRadioButton::clicked, this, &HelpWindow::showAtlasPage);

    QPushButton* info =
        MakePushButton(this, "Command2", QStringLiteral("Info"), 5160, 4800, 495, 255);
    connect(info, &QPushButton::clicked, this, &HelpWindow::showInfo);
    QPushButton* exit =
        MakePushButton(this, "Command1", QStringLiteral("Exit"), 5760, 4800, 975, 255);
    // Hiding keeps the window, its texts and the page last chosen.
    connect(exit, &QPushButton::clicked, this, &QWidget::hide);

    for (QWidget* control :
         std::initializer_list<QWidget*>{m_option1, m_option2, m_option3, info, exit})
        control->setAttribute(Qt::WA_NoMousePropagation);
}

// Runs on each window activation and is also called directly by the Help menu after showing the
// window. The second of two such calls finds the flag cleared and leaves the page alone.
void HelpWindow::Activate()
{
    MakeTopmost(this);
    if (m_helpOpenReadme) {
        m_option1->setChecked(true);
        // Called by hand because setChecked does not emit clicked.
        showReadmePage();
        // Clearing the flag lets a user who switches to another window and back find the page that
        // was open.
        m_helpOpenReadme = false;
    }
}

// Showing the view is enough to cover the atlas selectors and separators, as it was created after
// them; the pictures are hidden explicitly.
void HelpWindow::showTextPage(const ByteTextEdit* source, const QString& caption)
{
    m_text5->show();
    m_atlas->hidePictures();
    m_text5->setBytes(source->bytes());
    setWindowTitle(caption);
}

void HelpWindow::showReadmePage()
{
    showTextPage(m_readme, QStringLiteral("Vusk Help - Readme"));
}

void HelpWindow::showTutorialPage()
{
    showTextPage(m_tutorial, QStringLiteral("Vusk Help - Tutorial"));
}

void HelpWindow::showAtlasPage()
{
    // With the view gone the selectors and separators can be seen and clicked again. open() then
    // starts from the main-window picture, whichever one was shown last.
    m_text5->hide();
    m_atlas->open();
    setWindowTitle(QStringLiteral("Vusk Help - Atlas"));
}

void HelpWindow::showInfo()
{
    ShowMessage(this, QStringLiteral("Vusk Help"), QStringLiteral("Vusk Help version 1.21."),
                MessageIcon::Information);
}

bool HelpWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Activate();
    // The base class still has to see the event, activation included, as it dispatches the other
    // handlers.
    return QWidget::event(event);
}

void HelpWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Ends the help cursor that an atlas selector or label has set on the window, once the pointer
    // reaches the window's own free area.
    unsetCursor();
    QWidget::mouseMoveEvent(event);
}
