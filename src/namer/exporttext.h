#pragma once

#include "namer/filename.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The texts that a frame export writes: name scripts, the binding lines
// that go to the clipboard, the script paths and the key prompt's captions.
namespace ExportText {

// The usage words of the usage chooser and the binding words of the key
// prompt, each with its trailing blank.
inline constexpr char NameUsage[] = "name ";
inline constexpr char SayUsage[] = "say ";
inline constexpr char BindCommand[] = "bind ";
inline constexpr char AliasCommand[] = "alias ";

// The four roads of an export, chosen by the copy command and the usage.
enum class Road {
    None,             // no usage word: the chooser was left without one
    CurrentName,      // the current frame as a name animation
    CurrentFloodSign, // the current frame as a flood sign
    AllNames,         // all frames as a name animation
    AllFloodSign,     // all frames as a flood sign
};
Road ChooseRoad(bool copyAllFrames, const QByteArray& usageCommand);

// The text of a name script: name "<frame>". The file gets it followed by
// CR LF.
QByteArray NameScript(const QByteArray& frameText);

// bind <key> "exec <script>" with CR LF; `attachKey` holds its own blank.
QByteArray NameBindingLine(const QByteArray& attachCommand, const QByteArray& attachKey,
                           const QByteArray& scriptName);

// say V<frame>V
QByteArray SayCommand(const QByteArray& frameText);

// The say commands of every non-empty frame, in order, joined by ";";
// "say " alone when every frame is empty.
QByteArray AllSayCommands(const QList<QByteArray>& frameTexts);

// bind <key> "<say commands>", with no line end.
QByteArray FloodSignBinding(const QByteArray& attachCommand, const QByteArray& attachKey,
                            const QByteArray& sayCommands);

// The path of a name script: the chosen path itself for frame 0, else the
// chosen name with the frame number (1 to 8) before its extension.
QString ScriptPath(const FileNameParts& parts, int frame);

// The name by which a binding line executes that script: the base name,
// with the frame number for frames 1 to 8, as 8-bit codes.
QByteArray ScriptName(const FileNameParts& parts, int frame);

// "<base> - Vusk" for frame 0, "<base><frame> - Vusk" for frames 1 to 8.
QString NameKeyPromptCaption(const FileNameParts& parts, int frame);
// The caption of the key prompt for a flood sign.
QString FloodSignKeyPromptCaption();

} // namespace ExportText
