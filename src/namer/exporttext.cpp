/*
 * Builds the strings of an export: commands, key bindings, script paths and prompt captions.
 * ChooseRoad picks the kind of export, and the other functions assemble its parts without touching
 * files or the clipboard. Path, script name and name-key caption share frameSuffix, so they agree
 * on a frame's number.
 */
#include "namer/exporttext.h"

#include "platform/codepage.h"

namespace ExportText {

namespace {

constexpr char Quote = '"';
// The legal letter that stands before and after every flood-sign line, so
// that the line shows properly in the chat.
constexpr char Filler = 'V';

QString frameSuffix(int frame)
{
    // Frame 0 adds nothing: base "sign" stays "sign", while frame 3 gives "sign3".
    return frame == 0 ? QString() : QString::number(frame);
}

} // namespace

Road ChooseRoad(bool copyAllFrames, const QByteArray& usageCommand)
{
    // The whole command must match byte for byte; one that equals neither constant gives
    // Road::None.
    if (usageCommand == NameUsage)
        return copyAllFrames ? Road::AllNames : Road::CurrentName;
    if (usageCommand == SayUsage)
        return copyAllFrames ? Road::AllFloodSign : Road::CurrentFloodSign;
    return Road::None;
}

QByteArray NameScript(const QByteArray& frameText)
{
    return QByteArray(NameUsage) + Quote + frameText + Quote;
}

QByteArray NameBindingLine(const QByteArray& attachCommand, const QByteArray& attachKey,
                           const QByteArray& scriptName)
{
    // This ends with a line break, so results can be joined line after line; FloodSignBinding adds
    // none.
    return attachCommand + attachKey + Quote + "exec " + scriptName + Quote + "\r\n";
}

QByteArray SayCommand(const QByteArray& frameText)
{
    return QByteArray(SayUsage) + Filler + frameText + Filler;
}

QByteArray AllSayCommands(const QList<QByteArray>& frameTexts)
{
    QByteArray commands;
    for (const QByteArray& text : frameTexts) {
        if (text.isEmpty())
            continue;
        // The separator goes in only before a further command, so the texts "a", "" and "b" give
        // two commands with one semicolon between them.
        if (!commands.isEmpty())
            commands += ';';
        commands += SayCommand(text);
    }
    // When there are no texts or all are empty, the result is the bare command without the filler
    // letters.
    return commands.isEmpty() ? QByteArray(SayUsage) : commands;
}

QByteArray FloodSignBinding(const QByteArray& attachCommand, const QByteArray& attachKey,
                            const QByteArray& sayCommands)
{
    return attachCommand + attachKey + Quote + sayCommands + Quote;
}

QString ScriptPath(const FileNameParts& parts, int frame)
{
    // The parts are joined with nothing between them, so FileDir must bring its own trailing
    // separator and FileExt its dot.
    return parts.FileDir + parts.FileBase + frameSuffix(frame) + parts.FileExt;
}

QByteArray ScriptName(const FileNameParts& parts, int frame)
{
    // The file's name as the code page shows it, so that the clipboard
    // reads back as that name.
    return CodePage::fromDisplay(parts.FileBase + frameSuffix(frame));
}

QString NameKeyPromptCaption(const FileNameParts& parts, int frame)
{
    return parts.FileBase + frameSuffix(frame) + QStringLiteral(" - Vusk");
}

QString FloodSignKeyPromptCaption()
{
    return QStringLiteral("Vusk");
}

} // namespace ExportText
