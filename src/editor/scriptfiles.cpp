/*
 * Connects five File menu actions to the script editor and remembers which file its text belongs
 * to. Opening reads and converts the bytes before touching the window; saving takes the text box's
 * bytes, strips the closing line end and writes them. The current file path decides between Save
 * and Save As: empty means the script has no file yet.
 */
#include "editor/scriptfiles.h"

#include "app/mainwindow.h"
#include "editor/scripteditor.h"
#include "editor/scripttext.h"
#include "namer/filename.h"
#include "namer/scriptfile.h"
#include "platform/bytetextedit.h"
#include "platform/messagebox.h"

#include <QAction>

ScriptFiles::ScriptFiles(MainWindow* mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("ScriptFiles"));
    connect(mainWindow->menuAction("m_new"), &QAction::triggered, this, &ScriptFiles::New);
    connect(mainWindow->menuAction("m_open"), &QAction::triggered, this, &ScriptFiles::Open);
    connect(mainWindow->menuAction("m_save"), &QAction::triggered, this, &ScriptFiles::Save);
    connect(mainWindow->menuAction("m_saveas"), &QAction::triggered, this, &ScriptFiles::SaveAs);
    connect(mainWindow->menuAction("m_close"), &QAction::triggered, this, &ScriptFiles::Close);
}

// Brings the editor to the front from any state: hidden, minimized or behind other windows.
// Maximized is cleared too, and the focus ends in the text so that typing can begin at once.
ScriptEditor* ScriptFiles::showEditor()
{
    ScriptEditor* editor = m_mainWindow->scriptEditor();
    editor->show();
    editor->setWindowState(editor->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    editor->raise();
    editor->activateWindow();
    editor->text()->setFocus(Qt::OtherFocusReason);
    return editor;
}

void ScriptFiles::setCaption(const QString& fileBase)
{
    m_mainWindow->scriptEditor()->setWindowTitle(QStringLiteral("Vusk - ") + fileBase);
}

void ScriptFiles::New()
{
    ScriptEditor* editor = showEditor();
    setCaption(QStringLiteral("Untitled"));
    editor->text()->setBytes(QByteArray());
    // With no current file, the next Save goes through SaveAs and asks for a name.
    m_currentFile.clear();
    m_mainWindow->commonDialog().clearFileName();
}

void ScriptFiles::Open()
{
    const std::optional<QString> path =
        m_mainWindow->commonDialog().AskFileName(m_mainWindow, CommonDialog::Kind::Open);
    if (path)
        OpenFile(*path);
}

bool ScriptFiles::OpenFile(const QString& path)
{
    const std::optional<QByteArray> fileBytes = ReadRegularFile(path, MaxScriptFileSize);
    if (!fileBytes)
        return false;
    // The window, caption and current file change only from here on, after the read has succeeded.
    const QByteArray text = ReadScriptText(*fileBytes);
    ScriptEditor* editor = showEditor();
    setCaption(SplitFileName(path).FileBase);
    editor->text()->setBytes(text);
    m_currentFile = path;
    return true;
}

// Leaves the caption and the current file alone; SaveAs updates them when this returns true.
bool ScriptFiles::WriteScript(const QString& path)
{
    const QByteArray text = m_mainWindow->scriptEditor()->text()->bytes();
    const WriteResult result = WriteScriptFile(path, ScriptFileBody(text));
    if (!result.ok) {
        ShowMessage(m_mainWindow, QStringLiteral("Vusk"), WriteFailureMessage(path, result.error),
                    MessageIcon::Exclamation);
    }
    return result.ok;
}

void ScriptFiles::SaveAs()
{
    // The menu entry is enabled only while the editor is shown; an editor
    // just destroyed by its close box has no text to save.
    if (!m_mainWindow->scriptEditor()->isVisible())
        return;
    const std::optional<QString> path =
        m_mainWindow->commonDialog().AskFileName(m_mainWindow, CommonDialog::Kind::SaveAs);
    // A cancelled dialog or a failed write ends here, so the script stays tied to its former file.
    if (!path || !WriteScript(*path))
        return;
    setCaption(SplitFileName(*path).FileBase);
    m_currentFile = *path;
}

void ScriptFiles::Save()
{
    if (m_currentFile.isEmpty()) {
        SaveAs();
        return;
    }
    // The same guard as in SaveAs, needed here because a known file is written without passing
    // through it.
    if (!m_mainWindow->scriptEditor()->isVisible())
        return;
    WriteScript(m_currentFile);
}

void ScriptFiles::Close()
{
    // Hidden, not closed: closing would delete the window and its text. The current file is kept
    // as well.
    m_mainWindow->scriptEditor()->hide();
    for (const char* name : {"m_save", "m_saveas", "m_close"})
        m_mainWindow->menuAction(name)->setEnabled(false);
}
