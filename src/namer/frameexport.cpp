/*
 * Turns the main window's frames into script files and clipboard text. A copy command stores the
 * current frame and runs the usage chooser, whose signal leaves the usage word in m_state;
 * ExportFrames then picks a road from that word and the copy command. The name roads first ask for
 * a path and write scripts, and both kinds of road then run the key prompt, whose signal leaves
 * its answer in m_state for the binding text. A road must therefore read the answer only after
 * askKey has returned.
 */
#include "namer/frameexport.h"

#include "app/mainwindow.h"
#include "namer/commondialog.h"
#include "namer/exporttext.h"
#include "namer/keyprompt.h"
#include "namer/scriptfile.h"
#include "namer/usagechooser.h"
#include "platform/bytetextedit.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/windowroutines.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

FrameExport::FrameExport(MainWindow* mainWindow)
    : QObject(mainWindow), m_main(mainWindow), m_usageChooser([this] {
          // The signal is connected where the window is created, so a chooser made afresh after
          // its close box is wired again; the key prompt's creator below does the same.
          auto* chooser = new UsageChooser(m_main);
          connect(chooser, &UsageChooser::usageChosen, this, [this](const QByteArray& usage) {
              // The prompt is centred once for the usage chosen, since askKey does no centring of
              // its own between the frames of a run.
              m_state.UsageCommand = usage;
              CenterOverMain(keyPrompt(), m_main);
          });
          return chooser;
      }),
      m_keyPrompt([this] {
          auto* prompt = new KeyPrompt(m_main);
          connect(prompt, &KeyPrompt::answered, this,
                  [this](const QByteArray& attachCommand, const QByteArray& attachKey) {
                      // Both fields are replaced at every answer. The two empty arrays of a
                      // cancelled prompt thus wipe the previous key, which askKey relies on.
                      m_state.AttachCommand = attachCommand;
                      m_state.AttachKey = attachKey;
                  });
          // A prompt created afresh within a run, after a close box, stands
          // centred as well.
          CenterOverMain(prompt, m_main);
          return prompt;
      })
{
    setObjectName(QStringLiteral("FrameExport"));
    auto copyCurrent = [this] { CopyFrames(false); };
    auto copyAll = [this] { CopyFrames(true); };
    connect(m_main->button("Command2"), &QPushButton::clicked, this, copyCurrent);
    connect(m_main->menuAction("m_xcurrent"), &QAction::triggered, this, copyCurrent);
    connect(m_main->button("Command14"), &QPushButton::clicked, this, copyAll);
    connect(m_main->menuAction("m_xall"), &QAction::triggered, this, copyAll);
}

UsageChooser* FrameExport::usageChooser()
{
    return m_usageChooser.get();
}

KeyPrompt* FrameExport::keyPrompt()
{
    return m_keyPrompt.get();
}

void FrameExport::CopyFrames(bool allFrames)
{
    // This must come before the export, which reads the frames back through FrameText.
    m_main->StoreCurrentFrame();
    m_state.CopyAllFrames = allFrames;
    // When ask() returns false this pointer may dangle, so it is not touched after that.
    UsageChooser* chooser = usageChooser();
    CenterOverMain(chooser, m_main);
    // The close box destroys the chooser, and a destroyed chooser is never
    // deactivated: nothing is exported.
    if (!chooser->ask())
        return;
    // The chooser's buttons hid it; its modal loop has returned.
    ExportFrames();
}

void FrameExport::ExportFrames()
{
    switch (ExportText::ChooseRoad(m_state.CopyAllFrames, m_state.UsageCommand)) {
    case ExportText::Road::CurrentName:
        exportCurrentName();
        break;
    case ExportText::Road::CurrentFloodSign:
        exportCurrentFloodSign();
        break;
    case ExportText::Road::AllNames:
        exportAllNames();
        break;
    case ExportText::Road::AllFloodSign:
        exportAllFloodSign();
        break;
    case ExportText::Road::None:
        break;
    }
    // The word is cleared only after the road has run, because askKey hands it to the prompt for
    // its label. A later run that brings no new word then finds it empty.
    m_state.UsageCommand.clear();
}

void FrameExport::exportCurrentName()
{
    const std::optional<QString> path =
        m_main->commonDialog().AskFileName(m_main, CommonDialog::Kind::SaveAs);
    if (!path)
        return;
    // The text is read after the file dialog has closed, so it is the text shown at that moment.
    exportUnnumberedName(SplitFileName(*path), m_main->Text3()->bytes());
}

void FrameExport::exportCurrentFloodSign()
{
    if (!askKey(ExportText::FloodSignKeyPromptCaption()))
        return;
    // The text as it stands once the prompt has closed: playback may have
    // moved on meanwhile.
    const QByteArray sayCommand = ExportText::SayCommand(m_main->Text3()->bytes());
    copyToClipboard(
        ExportText::FloodSignBinding(m_state.AttachCommand, m_state.AttachKey, sayCommand));
}

// One chosen path serves all frames. With "x.cfg" chosen and only frames 1 and 3 filled, the
// scripts are x1.cfg and x3.cfg: an empty frame leaves a gap in the numbers.
void FrameExport::exportAllNames()
{
    const std::optional<QString> path =
        m_main->commonDialog().AskFileName(m_main, CommonDialog::Kind::SaveAs);
    if (!path)
        return;
    const FileNameParts parts = SplitFileName(*path);
    QByteArray bindText;
    // Kept apart from bindText, which also stays empty when scripts were written but every key
    // prompt was cancelled. That case must not fall through to the unnumbered script.
    bool anyFrame = false;
    for (int k = 1; k <= 8; ++k) {
        const QByteArray frameText = m_main->FrameText(k);
        if (frameText.isEmpty())
            continue;
        anyFrame = true;
        writeNameScript(ExportText::ScriptPath(parts, k), frameText);
        // The main window shows frame k while its key is asked for. Nothing here switches back to
        // the earlier frame afterwards.
        showFrame(k);
        // A cancelled prompt drops only this frame's binding line; its script stays on disk and
        // the loop goes on.
        if (askKey(ExportText::NameKeyPromptCaption(parts, k))) {
            bindText += ExportText::NameBindingLine(m_state.AttachCommand, m_state.AttachKey,
                                                    ExportText::ScriptName(parts, k));
        }
    }
    // The lines are gathered first so that one clipboard write holds them all and "Copy complete!"
    // appears once.
    if (!bindText.isEmpty())
        copyToClipboard(bindText);
    if (anyFrame)
        return;
    // Every frame is empty: one script with an empty name.
    exportUnnumberedName(parts, QByteArray());
}

void FrameExport::exportUnnumberedName(const FileNameParts& parts, const QByteArray& frameText)
{
    // The script is written before the key is asked for, so cancelling the prompt loses only the
    // binding line.
    writeNameScript(ExportText::ScriptPath(parts, 0), frameText);
    if (askKey(ExportText::NameKeyPromptCaption(parts, 0))) {
        copyToClipboard(ExportText::NameBindingLine(m_state.AttachCommand, m_state.AttachKey,
                                                    ExportText::ScriptName(parts, 0)));
    }
}

void FrameExport::exportAllFloodSign()
{
    // All frames are read before the prompt opens, so later changes do not reach this text. Frame
    // 1 goes to index 0, and the list order becomes the order of the say commands.
    QList<QByteArray> frameTexts;
    for (int k = 1; k <= 8; ++k)
        frameTexts << m_main->FrameText(k);
    const QByteArray sayCommands = ExportText::AllSayCommands(frameTexts);
    if (!askKey(ExportText::FloodSignKeyPromptCaption()))
        return;
    copyToClipboard(
        ExportText::FloodSignBinding(m_state.AttachCommand, m_state.AttachKey, sayCommands));
}

void FrameExport::writeNameScript(const QString& path, const QByteArray& frameText)
{
    // Callers get no result: after the message they still ask for a key.
    const WriteResult result = WriteScriptFile(path, ExportText::NameScript(frameText));
    if (!result.ok) {
        ShowMessage(m_main, QStringLiteral("Vusk"), WriteFailureMessage(path, result.error),
                    MessageIcon::Exclamation);
    }
}

// The result comes from m_state and not from ask(): the prompt emits its answer before its modal
// loop returns. The prompt may be destroyed by then, so the pointer is not used again.
bool FrameExport::askKey(const QString& caption)
{
    KeyPrompt* prompt = keyPrompt();
    prompt->setWindowTitle(caption);
    // Its close box answers as "Cancel" does, and destroys it: the next
    // showing creates it afresh.
    prompt->ask(m_state.UsageCommand);
    return !m_state.AttachCommand.isEmpty() && !m_state.AttachKey.isEmpty();
}

void FrameExport::copyToClipboard(const QByteArray& text)
{
    // A clipboard that cannot be written stays as it was; the message
    // follows all the same.
    Clipboard::setText(text);
    ShowMessage(m_main, QStringLiteral("Vusk"), QStringLiteral("Copy complete!"),
                MessageIcon::Information);
}

// Option button, text and number have to change together, or the window would show one frame's
// text under another's number.
void FrameExport::showFrame(int frame)
{
    m_main->selectFrameOption(frame);
    m_main->Text3()->setBytes(m_main->FrameText(frame));
    m_main->Label1()->setText(QString::number(frame));
}
