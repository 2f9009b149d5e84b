#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// The one mapping between the program's 8-bit codes and the characters that
// text boxes and the clipboard show. Every text of the program is bytes;
// this is the only place that turns them into characters and back.
namespace CodePage {

// Pictures that stand for the two line-break bytes where they do not form a
// CR LF pair (and everywhere in single-line boxes).
inline constexpr char16_t LoneCrPicture = 0x266A;
inline constexpr char16_t LoneLfPicture = 0x25D9;

QChar toChar(unsigned char code);
unsigned char fromChar(QChar ch);

// Single-line form: one character a byte.
QString toDisplay(const QByteArray& bytes);
QByteArray fromDisplay(const QString& text);

// Multi-line form: a CR LF pair is one '\n'; lone CR and LF show as pictures.
QString toMultiLine(const QByteArray& bytes);
// Back from the multi-line form; '\n' and QChar::ParagraphSeparator (and
// QChar::LineSeparator) are each one CR LF.
QByteArray fromMultiLine(const QString& text);

// Clipboard form: as the multi-line form. Read back, "\r\n", "\n" and a lone
// "\r" are each one CR LF.
QString toClipboard(const QByteArray& bytes);
QByteArray fromClipboard(const QString& text);

} // namespace CodePage
