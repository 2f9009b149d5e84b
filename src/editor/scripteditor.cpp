/*
 * Builds the editor window from a fixed column of named buttons and a text box that takes the
 * remaining width, with positions given in twips. The object names are the link to the rest of the
 * editor: ToolCommands looks up the buttons and sign boxes by them, so it is created after the
 * column. Later resizes run through resizeEvent to FitEditorText, and each activation puts the
 * window on top again.
 */
#include "editor/scripteditor.h"

#include "editor/notepadicon.h"
#include "editor/toolcommands.h"
#include "platform/bytelineedit.h"
#include "platform/bytetextedit.h"
#include "platform/look.h"
#include "platform/twips.h"
#include "platform/windowroutines.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width, int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    // Focus comes by the Tab key only, so a click on a tool does not take the focus out of the
    // script text.
    button->setFocusPolicy(Qt::TabFocus);
    Twips::place(button, left, top, width, height);
    return button;
}

// Frames span the whole tool column; only their top and height differ.
QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption, int top, int height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    Twips::place(frame, 0, top, 1095, height);
    return frame;
}

QLineEdit* makeSignBox(QWidget* parent, const char* name, int top)
{
    // The box is returned as a QLineEdit but must be a ByteLineEdit, because RunSigned searches
    // for it by that type and reads its bytes.
    auto* box = new ByteLineEdit(parent);
    box->setBytes("+");
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(Look::sansSerif(8.25, true));
    box->setTextMargins(0, 0, 0, 0);
    Twips::place(box, 120, top, 255, 285);
    return box;
}

} // namespace

ScriptEditor::ScriptEditor(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form4"));
    // Closing the window destroys it together with its text, whereas hide() keeps both. A pointer
    // to the editor must therefore not be kept across a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vusk"));
    setWindowIcon(NotepadIcon());

    createToolColumn();

    m_text = new ByteTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setFont(Look::fixedsys(9));
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    resize(Twips::toPixels(4335), Twips::toPixels(4815));
    // A window not yet shown gets its resize event only when it appears, so the text box is laid
    // out here directly.
    FitEditorText();

    // The sign boxes take the window's background colour.
    for (const char* name : {"Text2", "Text3", "Text4"}) {
        QLineEdit* box = signBox(name);
        QPalette palette = box->palette();
        // A line edit fills its background with the Base colour, so that role has to take the
        // Window colour.
        palette.setColor(QPalette::Base, this->palette().color(QPalette::Window));
        box->setPalette(palette);
    }

    // Owned by the editor through its parent, so it needs no member. It comes last because its
    // constructor looks up the buttons, which must exist by then.
    new ToolCommands(this);
}

void ScriptEditor::createToolColumn()
{
    // Basic Tools.
    makeButton(this, "Command1", QStringLiteral("B"), 0, 0, 255, 255);
    // Starts at 240 although the button before it is 255 wide: neighbours overlap by 15 twips, one
    // pixel at 96 dpi, and so share a border line.
    makeButton(this, "Command2", QStringLiteral("A"), 240, 0, 255, 255);
    makeButton(this, "Command16", QStringLiteral("\""), 600, 0, 255, 255);
    makeButton(this, "Command17", QStringLiteral(";"), 840, 0, 255, 255);
    makeButton(this, "Command23", QStringLiteral("Wait"), 0, 240, 1095, 255);

    // Action Tools.
    QGroupBox* actions = makeFrame(this, "Frame1", QStringLiteral("Actions"), 480, 2535);
    // Inside a frame, left and top count from the frame's own corner, so this button stands at 480
    // + 240 = 720 twips in the window.
    makeButton(actions, "Command3", QStringLiteral("Move"), 120, 240, 855, 255);
    makeButton(actions, "Command4", QStringLiteral("Swim"), 120, 480, 855, 255);
    makeButton(actions, "Command5", QStringLiteral("Turn"), 120, 720, 855, 255);
    makeButton(actions, "Command6", QStringLiteral("Look"), 120, 960, 855, 255);
    makeSignBox(actions, "Text2", 1200);
    makeButton(actions, "Command7", QStringLiteral("Run"), 360, 1200, 615, 255);
    makeSignBox(actions, "Text3", 1440);
    makeButton(actions, "Command8", QStringLiteral("Jump"), 360, 1440, 615, 255);
    makeSignBox(actions, "Text4", 1680);
    makeButton(actions, "Command9", QStringLiteral("Attack"), 360, 1680, 615, 255);
    makeButton(actions, "Command10", QStringLiteral("Say"), 120, 1920, 855, 255);
    makeButton(actions, "Command18", QStringLiteral("Impulse"), 120, 2160, 855, 255);

    // Extra Tools.
    makeButton(this, "Command19", QStringLiteral("Paste"), 0, 3000, 1095, 255);
    m_extrasButton =
        makeButton(this, "Command21", QStringLiteral("Show Extras"), 0, 3240, 1095, 255);
    connect(m_extrasButton, &QPushButton::clicked, this, &ScriptEditor::toggleExtras);

    // Notify, Setting and Cheat Tools, shown with the extras.
    m_notifyFrame = makeFrame(this, "Frame2", QStringLiteral("Notifyers"), 3480, 1095);
    makeButton(m_notifyFrame, "Command11", QStringLiteral("Flash"), 120, 240, 855, 255);
    makeButton(m_notifyFrame, "Command12", QStringLiteral("Echo"), 120, 480, 855, 255);
    makeButton(m_notifyFrame, "Command13", QStringLiteral("Sound"), 120, 720, 855, 255);
    m_settingsFrame = makeFrame(this, "Frame3", QStringLiteral("Settings"), 4560, 855);
    makeButton(m_settingsFrame, "Command14", QStringLiteral("Name"), 120, 240, 855, 255);
    makeButton(m_settingsFrame, "Command15", QStringLiteral("Color"), 120, 480, 855, 255);
    m_cheatsFrame = makeFrame(this, "Frame4", QStringLiteral("Cheats"), 5400, 615);
    makeButton(m_cheatsFrame, "Command20", QStringLiteral("Give"), 120, 240, 855, 255);
    for (QGroupBox* frame : {m_notifyFrame, m_settingsFrame, m_cheatsFrame})
        frame->hide();
}

// Searches the frames as well as the window itself. The result is null when no push button has
// that name.
QPushButton* ScriptEditor::button(const char* name) const
{
    return findChild<QPushButton*>(QLatin1String(name));
}

QLineEdit* ScriptEditor::signBox(const char* name) const
{
    return findChild<QLineEdit*>(QLatin1String(name), Qt::FindChildrenRecursively);
}

// The button's caption is the only record of whether the extras are shown. The texts compared here
// must match those set in createToolColumn and below; with another caption the click does nothing.
void ScriptEditor::toggleExtras()
{
    bool show;
    if (m_extrasButton->text() == QLatin1String("Show Extras"))
        show = true;
    else if (m_extrasButton->text() == QLatin1String("Hide Extras"))
        show = false;
    else
        return;
    m_extrasButton->setText(show ? QStringLiteral("Hide Extras") : QStringLiteral("Show Extras"));
    for (QGroupBox* frame : {m_notifyFrame, m_settingsFrame, m_cheatsFrame})
        frame->setVisible(show);
}

void ScriptEditor::DockEditor(const QWidget* mainWindow, QSize pictureTwips)
{
    const QRect main = Twips::outerRect(mainWindow);
    const QSize client = Twips::clientSize(mainWindow);
    // Outer height less client height is what the caption and menu bar take up. With a main window
    // at top 1000, 6000 high outside and 5200 inside, the editor's top is 1000 + 6000 - 5200 =
    // 1800.
    Twips::setOuterRect(this, main.left(), main.top() + main.height() - client.height(),
                        pictureTwips.width() + 240, pictureTwips.height() + 240);
    FitEditorText();
}

void ScriptEditor::FitEditorText()
{
    const QSize client = Twips::clientSize(this);
    // The width stops at zero in a narrow window: a client width of 900 would otherwise give -180.
    Twips::place(m_text, 1080, 0, qMax(0, client.width() - 1080), client.height());
}

void ScriptEditor::PlaceBesideEditor(QWidget* dialog)
{
    // Only these two state bits are cleared and others stay. It comes before the measuring, since
    // a minimized or maximized window would give the wrong edge.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    const QRect editor = Twips::outerRect(this);
    // An editor at left 1500 and 4455 wide puts the dialog at 5955.
    Twips::moveOuter(dialog, editor.left() + editor.width(), editor.top());
}

bool ScriptEditor::event(QEvent* event)
{
    // Repeated at each activation, before the base class handles the event as usual.
    if (event->type() == QEvent::WindowActivate)
        MakeTopmost(this);
    return QWidget::event(event);
}

void ScriptEditor::resizeEvent(QResizeEvent* event)
{
    // A minimized window keeps its last text layout, as its size then says nothing about the room
    // for text.
    QWidget::resizeEvent(event);
    if (!isMinimized())
        FitEditorText();
}
