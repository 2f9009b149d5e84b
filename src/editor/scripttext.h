#pragma once

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>

// The script file format: 8-bit text, lines ending in CR LF.

// The script text of a file's bytes. A line ends at CR LF, at a CR that no
// LF follows, or at the end of the file; each line is followed by CR LF in
// the text. An LF without a CR before it stays inside its line.
QByteArray ReadScriptText(const QByteArray& fileBytes);

// What WriteScriptFile, which adds a CR LF, is given for a script text: the
// text without its own closing CR LF, so that the file ends in exactly one.
QByteArray ScriptFileBody(const QByteArray& text);

// The largest script file that Open reads: every byte may become a CR LF in
// the text, whose positions must fit an int.
inline constexpr qint64 MaxScriptFileSize = std::numeric_limits<int>::max() / 2;

// The bytes of a regular file of at most `maxSize` bytes; nothing when the
// path names anything else (a folder, a FIFO, a device), the file is larger
// or it cannot be read. Never waits.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxSize);
