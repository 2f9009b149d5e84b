/*
 * Builds the main window and keeps eight stored frame texts in step with the one text box that
 * shows them. Option buttons, arrow buttons and timed playback all lead to SelectFrame, which
 * loads a frame into the box; edits return through StoreCurrentFrame, which files the box's bytes
 * under whichever option is checked. The checked option is therefore the shared state that decides
 * where text goes, and it has to change before the box does. The window also moves the script
 * editor and help windows along with its own state, and ends the event loop when it closes.
 */
#include "app/mainwindow.h"

#include "app/icons.h"
#include "editor/scripteditor.h"
#include "editor/scriptfiles.h"
#include "help/helpmenu.h"
#include "help/helpwindow.h"
#include "namer/characterpicker.h"
#include "namer/characterpicture.h"
#include "namer/frameexport.h"
#include "namer/namerdialogs.h"
#include "platform/bytelineedit.h"
#include "platform/bytetextedit.h"
#include "platform/look.h"
#include "platform/twips.h"
#include "platform/windowroutines.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Used both to place Picture1 and to dock the editor over it, so the two sizes cannot drift apart.
constexpr QSize Picture1Twips(4095, 4575);

// The object name is the key by which button() finds the control later, so it has to match the
// string used there exactly.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width, int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    Twips::place(button, left, top, width, height);
    return button;
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption, int left, int top,
                     int width, int height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    Twips::place(frame, left, top, width, height);
    return frame;
}

QAction* makeAction(QMenu* menu, const char* name, const QString& caption, bool enabled = true)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    return action;
}

void makeSeparator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

// Paints a box in the window's own background colour, so that it looks
// like part of the window.
void takeWindowBackground(QWidget* widget, const QWidget* window)
{
    // A text box fills itself with the Base colour and a label with Window, so both roles are set.
    // The colour is copied once; a later change of the window's palette does not reach the widget.
    QPalette palette = widget->palette();
    const QColor background = window->palette().color(QPalette::Window);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    // A label does not fill its own background unless told to.
    widget->setAutoFillBackground(true);
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_scriptEditor([this] {
          // A new editor window takes the run's dialogs, docks itself over
          // Picture1 as it loads, and again once the window manager has
          // framed it and its outer size is known.
          auto* editor = new ScriptEditor;
          m_editorDialogs.connectEditor(editor);
          editor->DockEditor(this, Picture1Twips);
          WhenFramed(editor, [this, editor] { editor->DockEditor(this, Picture1Twips); });
          return editor;
      }),
      m_helpWindow([] { return new HelpWindow; })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vusk"));
    setWindowIcon(Icons::program());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    // The order matters: connectFrameControls looks up buttons and actions by name and connects
    // what it finds, so the controls and the menus must both exist by then.
    createControls(client);
    createMenus();
    connectFrameControls();
    m_characterPicker = new CharacterPicker(this);
    new NamerDialogs(this);
    new HelpMenu(this);
    new FrameExport(this);
    new ScriptFiles(this);

    const QSize clientSize(Twips::toPixels(9135), Twips::toPixels(4815));
    client->setFixedSize(clientSize);
    // The menu bar takes its height from the window, so that height is added to leave the central
    // widget its full fixed size.
    setFixedSize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // Ten ticks a second. This sets the pace of playback and how soon the File menu follows the
    // editor's visibility.
    m_timer1->setInterval(100);
    connect(m_timer1, &QTimer::timeout, this, &MainWindow::timerTick);
    m_timer1->start();

    load();
}

MainWindow::~MainWindow()
{
    // The windows that the main window lays out go with it.
    delete m_scriptEditor.existing();
    delete m_helpWindow.existing();
}

// Creates the controls and places them in twips. A control inside a group box is placed relative
// to that box, not to the client area.
void MainWindow::createControls(QWidget* client)
{
    m_picture1 = new CharacterPicture(client);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    Twips::place(m_picture1, 120, 120, Picture1Twips.width(), Picture1Twips.height());
    m_picture2 = new CharacterPicture(client);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    Twips::place(m_picture2, 4320, 120, 4095, 1815);

    QGroupBox* frame1 =
        makeFrame(client, "Frame1", QStringLiteral("Highlighted"), 4320, 2040, 1575, 1095);
    m_text1 = new ByteLineEdit(frame1);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setReadOnly(true);
    m_text1->setFont(Look::fixedsys(18));
    Twips::place(m_text1, 120, 240, 855, 735);
    m_text2 = new ByteLineEdit(frame1);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setReadOnly(true);
    m_text2->setFont(Look::fixedsys(18));
    Twips::place(m_text2, 1080, 240, 375, 735);

    QGroupBox* frame2 =
        makeFrame(client, "Frame2", QStringLiteral("Character Convertor"), 6000, 2040, 2415, 1095);
    makeButton(frame2, "Command4", QStringLiteral("Normal/Funky"), 120, 240, 2175, 255);
    makeButton(frame2, "Command5", QStringLiteral("Largecase/Smallcase"), 120, 480, 2175, 255);
    makeButton(frame2, "Command6", QStringLiteral("Letter/Pixel (@, *)"), 120, 720, 2175, 255);

    QGroupBox* frame3 =
        makeFrame(client, "Frame3", QStringLiteral("Current Selection"), 4320, 3240, 4095, 1095);
    // The single edit box for all eight frames. It shows the frame whose option is checked, while
    // the others live only in m_frameText.
    m_text3 = new ByteTextEdit(frame3);
    m_text3->setObjectName(QStringLiteral("Text3"));
    m_text3->setFont(Look::fixedsys(18));
    m_text3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Twips::place(m_text3, 120, 240, 3255, 735);
    makeButton(frame3, "Command15", QStringLiteral("Edit"), 3480, 240, 495, 735);

    for (int k = 1; k <= 8; ++k) {
        auto* option = new QRadioButton(QStringLiteral("F%1").arg(k), client);
        option->setObjectName(QStringLiteral("Option%1").arg(k));
        // The options stand 360 twips apart: F1 at 120, F2 at 480, F8 at 120 + 360 * 7 = 2640.
        Twips::place(option, 8520, 120 + 360 * (k - 1), 495, 255);
        m_options[k - 1] = option;
    }
    // The options share a parent, so Qt unchecks the others when one is checked, and exactly one
    // frame is current. No signal is connected yet, so this does not run SelectFrame.
    m_options[0]->setChecked(true);

    makeButton(client, "Command7", QStringLiteral("F1"), 8520, 3000, 495, 255);
    makeButton(client, "Command8", QStringLiteral("Rew"), 8520, 3240, 495, 255);
    makeButton(client, "Command9", QStringLiteral("/\\"), 8520, 3480, 495, 255);
    m_label1 = new QLabel(QStringLiteral("1"), client);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_label1->setAlignment(Qt::AlignCenter);
    Twips::place(m_label1, 8520, 3720, 495, 255);
    makeButton(client, "Command10", QStringLiteral("\\/"), 8520, 3960, 495, 255);
    makeButton(client, "Command11", QStringLiteral("Fow"), 8520, 4200, 495, 255);
    makeButton(client, "Command12", QStringLiteral("F8"), 8520, 4440, 495, 255);

    makeButton(client, "Command1", QStringLiteral("Clear Cur."), 4320, 4440, 855, 255);
    makeButton(client, "Command13", QStringLiteral("Clear All"), 5160, 4440, 855, 255);
    makeButton(client, "Command2", QStringLiteral("Copy Cur."), 6120, 4440, 855, 255);
    makeButton(client, "Command14", QStringLiteral("Copy All"), 6960, 4440, 855, 255);
    makeButton(client, "Command3", QStringLiteral("Exit"), 7920, 4440, 495, 255);
}

void MainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("m_file"));
    makeAction(file, "m_new", QStringLiteral("New"));
    makeAction(file, "m_open", QStringLiteral("Open"));
    makeSeparator(file, "m_sep1");
    // Save, Save As and Close start disabled; UpdateFileMenu enables them while the script editor
    // is visible.
    makeAction(file, "m_save", QStringLiteral("Save"), false);
    makeAction(file, "m_saveas", QStringLiteral("Save As..."), false);
    makeSeparator(file, "m_sep2");
    makeAction(file, "m_close", QStringLiteral("Close"), false);
    makeAction(file, "m_exit", QStringLiteral("Exit"));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("m_edit"));
    makeAction(edit, "m_clscurrent", QStringLiteral("Clear Current Frame"));
    makeAction(edit, "m_clsall", QStringLiteral("Clear All Frames"));
    makeSeparator(edit, "m_sep3");
    makeAction(edit, "m_xcurrent", QStringLiteral("Copy Current Frame To Clipboard"));
    makeAction(edit, "m_xall", QStringLiteral("Copy All Frames To Clipboard"));
    makeSeparator(edit, "m_sep4");
    makeAction(edit, "m_animation", QStringLiteral("Animation Frames"));
    makeAction(edit, "m_clipboard", QStringLiteral("Clipboard Contents"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("m_help"));
    makeAction(help, "m_how", QStringLiteral("How To Use Vusk..."));
    makeAction(help, "m_about", QStringLiteral("About Vusk..."));
}

void MainWindow::connectFrameControls()
{
    connect(m_text3, &ByteTextEdit::bytesChanged, this, &MainWindow::StoreCurrentFrame);
    // clicked comes from the user and not from setChecked, so selectFrameOption can check an
    // option without running SelectFrame twice. k is captured by value because each connection
    // needs its own number.
    for (int k = 1; k <= 8; ++k)
        connect(m_options[k - 1], &QRadioButton::clicked, this, [this, k] { SelectFrame(k); });

    connect(button("Command7"), &QPushButton::clicked, this, [this] {
        selectFrameOption(1);
        m_label1->setText(QStringLiteral("1"));
    });
    connect(button("Command12"), &QPushButton::clicked, this, [this] {
        selectFrameOption(8);
        m_label1->setText(QStringLiteral("8"));
    });
    connect(button("Command9"), &QPushButton::clicked, this, &MainWindow::PreviousFrame);
    connect(button("Command10"), &QPushButton::clicked, this, &MainWindow::NextFrame);
    // Rew and Fow only raise a flag and return. The frames change in timerTick, which hands the
    // flags to PlaybackTick.
    connect(button("Command8"), &QPushButton::clicked, this,
            [this] { m_playback.RewindOn = true; });
    connect(button("Command11"), &QPushButton::clicked, this, [this] { m_playback.PlayOn = true; });

    connect(button("Command1"), &QPushButton::clicked, this, &MainWindow::ClearCurrentFrame);
    connect(menuAction("m_clscurrent"), &QAction::triggered, this, &MainWindow::ClearCurrentFrame);
    connect(button("Command13"), &QPushButton::clicked, this, &MainWindow::ClearAllFrames);
    connect(menuAction("m_clsall"), &QAction::triggered, this, &MainWindow::ClearAllFrames);

    connect(button("Command3"), &QPushButton::clicked, this, &MainWindow::shutDown);
    connect(menuAction("m_exit"), &QAction::triggered, this, &MainWindow::shutDown);
}

// Searches all descendants, not just direct children. The result is null when no QPushButton has
// this name.
QPushButton* MainWindow::button(const char* name) const
{
    return findChild<QPushButton*>(QLatin1String(name));
}

QAction* MainWindow::menuAction(const char* name) const
{
    return findChild<QAction*>(QLatin1String(name));
}

void MainWindow::load()
{
    // Centres by the size known so far; the callback below repeats it with the window manager's
    // frame included.
    CenterOnScreen(this);
    takeWindowBackground(m_text1, this);
    takeWindowBackground(m_text2, this);
    takeWindowBackground(m_label1, this);
    // Outer sizes are known once the window manager has framed the window.
    WhenFramed(this, [this] {
        CenterOnScreen(this);
        layoutWindows();
    });
}

int MainWindow::currentFrame() const
{
    for (int k = 1; k <= 8; ++k) {
        if (m_options[k - 1]->isChecked())
            return k;
    }
    // Reached only if no option is checked. Frame 1 keeps the result a valid frame number for
    // callers that index with it.
    return 1;
}

// Reads the label rather than the options. toInt gives 0 if the text is not a number.
int MainWindow::frameLabelNumber() const
{
    return m_label1->text().toInt();
}

// Files the box's bytes under the checked option, then tries to bring the focus back to the box.
// The text is stored before the early return, so a blocked focus move loses nothing.
void MainWindow::StoreCurrentFrame()
{
    for (int k = 1; k <= 8; ++k) {
        if (m_options[k - 1]->isChecked())
            m_frameText[k - 1] = m_text3->bytes();
    }
    // Best effort: a window disabled by a modal dialog cannot take the
    // focus, and the move is skipped.
    if (QApplication::activeModalWidget() || !isVisible() || !isEnabled())
        return;
    // Activates this window only when another window of the program is active. With none active
    // the user is in some other program, and the focus is not pulled away from it.
    if (QApplication::activeWindow() && QApplication::activeWindow() != this)
        activateWindow();
    m_text3->setFocus(Qt::OtherFocusReason);
}

// Loads a frame into the box; the option for that frame must already be checked. StoreCurrentFrame
// writes to the checked option, so calling this with 5 while F2 is checked would overwrite frame 2
// with the text of frame 5. frame must be 1 to 8, as it indexes the array unchecked.
void MainWindow::SelectFrame(int frame)
{
    m_text3->setBytes(FrameText(frame));
    m_label1->setText(QString::number(frame));
    StoreCurrentFrame();
    // Puts the caret after the last byte, so typing continues the frame's text.
    m_text3->setSelStart(m_text3->byteLength());
}

// setChecked does not emit clicked, so SelectFrame is called here by hand, and after the check so
// that the text is stored under the new frame.
void MainWindow::selectFrameOption(int frame)
{
    m_options[frame - 1]->setChecked(true);
    SelectFrame(frame);
}

// Stops at frame 1 instead of wrapping round to 8; NextFrame stops at 8 in the same way.
void MainWindow::PreviousFrame()
{
    const int frame = currentFrame();
    if (frame > 1) {
        selectFrameOption(frame - 1);
        m_label1->setText(QString::number(frame - 1));
    }
}

void MainWindow::NextFrame()
{
    const int frame = currentFrame();
    if (frame < 8) {
        selectFrameOption(frame + 1);
        m_label1->setText(QString::number(frame + 1));
    }
}

// Clears the selected part, or the whole frame when nothing is selected. With "abcdef" and "cde"
// selected, "abf" remains and the caret returns to offset 2, where the selection began.
void MainWindow::ClearCurrentFrame()
{
    // Read before the text changes, because the edit and the store that follows may move the
    // caret.
    const int selStartSaved = m_text3->selStart();
    if (m_text3->selLength() == 0)
        m_text3->setBytes(QByteArray());
    else
        m_text3->replaceSelection(QByteArray());
    StoreCurrentFrame();
    m_text3->setSelStart(selStartSaved);
    m_frameText[currentFrame() - 1] = m_text3->bytes();
}

// Empties the box and all eight stored texts. The checked option stays as it is, so the current
// frame number does not change.
void MainWindow::ClearAllFrames()
{
    m_text3->setBytes(QByteArray());
    for (QByteArray& text : m_frameText)
        text.clear();
    StoreCurrentFrame();
}

void MainWindow::timerTick()
{
    // PlaybackTick can return several frames for one tick. They are selected in turn, and the last
    // one stays on show; an empty result leaves the frame alone.
    for (int frame : PlaybackTick(m_playback, currentFrame())) {
        selectFrameOption(frame);
        m_label1->setText(QString::number(frame));
    }
    UpdateFileMenu();
}

// Runs on each tick instead of on a signal from the editor, so the three entries may lag behind by
// up to a tick.
void MainWindow::UpdateFileMenu()
{
    const bool editorVisible = scriptEditor()->isVisible();
    for (const char* name : {"m_save", "m_saveas", "m_close"})
        menuAction(name)->setEnabled(editorVisible);
}

ScriptEditor* MainWindow::scriptEditor()
{
    return m_scriptEditor.get();
}

HelpWindow* MainWindow::helpWindow()
{
    return m_helpWindow.get();
}

void MainWindow::dockScriptEditor()
{
    scriptEditor()->DockEditor(this, Picture1Twips);
}

// Makes the editor and help windows follow this one. Minimised, it minimises both; maximised or
// full screen, it leaves their places alone; otherwise it restores both, docks the editor and
// centres the help window.
void MainWindow::layoutWindows()
{
    ScriptEditor* editor = scriptEditor();
    MakeTopmost(editor);
    if (isMinimized()) {
        // Adds the minimised flag and keeps the others. On a hidden window the state only takes
        // effect at its next show, so this does not bring up a window that is closed.
        editor->setWindowState(editor->windowState() | Qt::WindowMinimized);
        HelpWindow* help = helpWindow();
        help->setWindowState(help->windowState() | Qt::WindowMinimized);
        return;
    }
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    editor->setWindowState(editor->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    dockScriptEditor();
    HelpWindow* help = helpWindow();
    help->setWindowState(help->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    CenterOverMain(help, this);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A spontaneous show event comes from the window system, for example on restoring; changeEvent
    // handles those as state changes.
    if (!event->spontaneous())
        layoutWindows();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The flag keeps a late state change from laying out windows that shutDown has already hidden.
    if (event->type() == QEvent::WindowStateChange && !m_shuttingDown)
        layoutWindows();
}

// main turns off quitting with the last window, so closing this one has to end the program itself.
void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    shutDown();
}

// Ends the program once, whichever of the Exit button, the menu entry or the close event comes
// first. The flag turns away a second call, such as a close event that arrives after Exit.
void MainWindow::shutDown()
{
    if (m_shuttingDown)
        return;
    m_shuttingDown = true;
    // Stopped first, so that no further tick asks for the editor or selects a frame during the
    // shutdown.
    m_timer1->stop();
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // Only tells the event loop to return. The callers still finish, and the windows are destroyed
    // later, when main leaves its scope.
    QCoreApplication::exit(0);
}
