#pragma once

#include "platform/windowholder.h"

#include <QByteArray>
#include <QObject>
#include <QString>

struct FileNameParts;
class KeyPrompt;
class MainWindow;
class UsageChooser;

// The state that the copy commands, the usage chooser and the key prompt
// leave for the export.
struct ExportState
{
    bool CopyAllFrames = false; // the last copy command: all frames or the current one
    QByteArray UsageCommand;    // "name ", "say ", or "" when no usage is chosen
    QByteArray AttachCommand;   // the key prompt's last answer: "bind ", "alias " or ""
    QByteArray AttachKey;       // the key as typed and one blank, or ""
};

// The export of frames: the copy commands of the main window ("Copy Cur.",
// "Copy All" and their Edit-menu twins), the usage chooser and key prompt
// they lead to, and ExportFrames, which writes the name scripts and puts
// the binding lines on the clipboard.
class FrameExport : public QObject
{
    Q_OBJECT

public:
    // Connects itself to the main window's copy commands.
    explicit FrameExport(MainWindow* mainWindow);

    const ExportState& state() const { return m_state; }

    // A copy command: stores the current frame, records which frames go
    // out, shows the usage chooser, and exports once it has been left.
    void CopyFrames(bool allFrames);
    // Runs the road that CopyAllFrames and UsageCommand choose, then
    // forgets the usage word.
    void ExportFrames();

    // The dialogs, created when needed.
    UsageChooser* usageChooser();
    KeyPrompt* keyPrompt();

private:
    void exportCurrentName();
    void exportCurrentFloodSign();
    void exportAllNames();
    void exportAllFloodSign();
    // One name script at the chosen path itself, without a frame number,
    // and the key prompt for its binding line.
    void exportUnnumberedName(const FileNameParts& parts, const QByteArray& frameText);

    // Writes one name script; a failure is reported and the run goes on.
    void writeNameScript(const QString& path, const QByteArray& frameText);
    // Shows the key prompt with a caption; true when it was answered.
    bool askKey(const QString& caption);
    void copyToClipboard(const QByteArray& text);
    // Makes frame k the main window's current frame.
    void showFrame(int frame);

    MainWindow* m_main;
    ExportState m_state;
    WindowHolder<UsageChooser> m_usageChooser;
    WindowHolder<KeyPrompt> m_keyPrompt;
};
