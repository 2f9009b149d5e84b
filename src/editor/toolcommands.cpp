/*
 * Turns clicks on the editor's tool buttons into insertions at the caret. The constructor walks
 * three command tables and connects each entry's button to the method for its kind; Paste is
 * connected by itself. The methods differ in where the inserted bytes come from and in when a
 * separator is added.
 */
#include "editor/toolcommands.h"

#include "editor/commandtexts.h"
#include "editor/insertion.h"
#include "editor/scripteditor.h"
#include "platform/bytelineedit.h"
#include "platform/bytetextedit.h"
#include "platform/clipboard.h"
#include "platform/inputbox.h"

#include <QPointer>
#include <QPushButton>

ToolCommands::ToolCommands(ScriptEditor* editor) : QObject(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("ToolCommands"));
    for (const PromptedCommand& command : PromptedCommands) {
        // The lambda's reference names the table's entry itself, so the table must live as long as
        // the connection.
        connect(editor->button(command.button), &QPushButton::clicked, this,
                [this, &command] { RunPrompted(command); });
    }
    for (const FixedCommand& command : FixedCommands) {
        connect(editor->button(command.button), &QPushButton::clicked, this,
                [this, &command] { RunFixed(command); });
    }
    for (const SignedCommand& command : SignedCommands) {
        connect(editor->button(command.button), &QPushButton::clicked, this,
                [this, &command] { RunSigned(command); });
    }
    connect(editor->button("Command19"), &QPushButton::clicked, this, &ToolCommands::Paste);
}

void ToolCommands::RunPrompted(const PromptedCommand& command)
{
    // The editor can be destroyed while the input box is open. The QPointer then turns null and
    // the method stops before the insertion uses the text box.
    QPointer<ByteTextEdit> text = m_editor->text();
    Insertion insertion(text);
    insertion.TakeCaret();
    // A binding gets its separator before the question, so it stays even when the answer is empty.
    // Other commands get theirs only once there is an answer.
    if (command.binding)
        insertion.AddSeparator();
    const QByteArray answer =
        InputBox::Ask(m_editor, QStringLiteral("Vusk"), QLatin1String(command.prompt));
    if (!text)
        return;
    if (!answer.isEmpty()) {
        const CommandText inserted = PromptedCommandText(command, answer);
        if (!command.binding)
            insertion.AddSeparator();
        insertion.Insert(inserted.text);
        insertion.PlaceCaret(inserted.advance);
    }
    insertion.Focus();
}

void ToolCommands::RunFixed(const FixedCommand& command)
{
    // The advance is the full length, so the caret ends right behind the command.
    const QByteArray inserted(command.text);
    Insertion::Run(m_editor->text(), inserted, int(inserted.size()), command.separatorRule);
}

void ToolCommands::RunSigned(const SignedCommand& command)
{
    auto* signBox = m_editor->findChild<ByteLineEdit*>(QLatin1String(command.signBox));
    Insertion insertion(m_editor->text());
    insertion.TakeCaret();
    insertion.AddSeparator();
    const SignedCommandStep step = SignedCommandText(command, signBox->bytes());
    // The box itself holds the sign between clicks: this click used the old one, the next will use
    // this.
    signBox->setBytes(step.nextSign);
    insertion.Insert(step.command.text);
    insertion.PlaceCaret(step.command.advance);
    insertion.Focus();
}

// Inserts the clipboard's bytes as they are, without the separator step.
void ToolCommands::Paste()
{
    const QByteArray pasted = Clipboard::text();
    Insertion insertion(m_editor->text());
    insertion.TakeCaret();
    insertion.Insert(pasted);
    insertion.PlaceCaret(int(pasted.size()));
    insertion.Focus();
}
