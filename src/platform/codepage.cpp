/*
 * Converts between bytes and displayable characters. toChar() defines the mapping, and the reverse
 * table is built from it, so the two directions cannot drift apart. The string functions work
 * through these two and differ in how they treat line breaks: the display form has none, the
 * multi-line form joins a CR LF pair into one character, and the clipboard form also accepts a
 * lone CR as a break when read.
 */
#include "platform/codepage.h"

#include <QHash>

#include <array>

namespace {

// IBM PC pictures for codes 0 to 31. Code 9 stays a tab. Codes 7, 20 and 21
// would repeat characters of codes 149, 182 and 167, so they take pictures
// of their own that keep the mapping one to one.
constexpr std::array<char16_t, 32> LowPictures = {
    0x2400, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2219, // 0-7
    0x25D8, 0x0009, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C, // 8-15
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x204B, 0x2761, 0x25AC, 0x21A8, // 16-23
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, // 24-31
};

// Windows-1252 for codes 128 to 159; its five unassigned codes take
// pictures of their own.
constexpr std::array<char16_t, 32> HighPictures = {
    0x20AC, 0x2550, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 128-135
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x25B6, 0x017D, 0x25CF, // 136-143
    0x27E6, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 144-151
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x2552, 0x017E, 0x0178, // 152-159
};

constexpr char16_t DeletePicture = 0x2302;
// A real soft hyphen (U+00AD) is normally invisible in text, so code 173 is shown as a hyphen
// character.
constexpr char16_t SoftHyphenPicture = 0x2010;

struct ReverseTable
{
    QHash<char16_t, unsigned char> map;
    ReverseTable()
    {
        // Works as an inverse because the 256 characters differ; a duplicate in the tables would
        // make the later code win.
        for (int code = 0; code < 256; ++code)
            map.insert(CodePage::toChar(static_cast<unsigned char>(code)).unicode(),
                       static_cast<unsigned char>(code));
    }
};

const ReverseTable& reverseTable()
{
    static const ReverseTable table;
    return table;
}

bool isLineBreak(QChar ch)
{
    return ch == u'\n' || ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator;
}

} // namespace

namespace CodePage {

QChar toChar(unsigned char code)
{
    if (code < 32)
        return QChar(LowPictures[code]);
    if (code == 127)
        return QChar(DeletePicture);
    if (code >= 128 && code < 160)
        return QChar(HighPictures[code - 128]);
    if (code == 173)
        return QChar(SoftHyphenPicture);
    return QChar(char16_t(code));
}

unsigned char fromChar(QChar ch)
{
    const auto& map = reverseTable().map;
    auto it = map.constFind(ch.unicode());
    if (it != map.constEnd())
        return it.value();
    // Reached by characters that toChar() does not yield, such as U+000D, which becomes code 13.
    if (ch.unicode() < 256)
        return static_cast<unsigned char>(ch.unicode());
    // The loss is permanent: a character stored as a surrogate pair comes out as two question
    // marks.
    return '?';
}

QString toDisplay(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes)
        *out++ = toChar(static_cast<unsigned char>(byte));
    return text;
}

QByteArray fromDisplay(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar ch : text)
        *out++ = static_cast<char>(fromChar(ch));
    return bytes;
}

QString toMultiLine(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    const int size = bytes.size();
    for (int i = 0; i < size; ++i) {
        const char byte = bytes[i];
        // CR CR LF gives the CR picture and then one line break, since the first CR has no LF
        // right after it.
        if (byte == '\r' && i + 1 < size && bytes[i + 1] == '\n') {
            text += u'\n';
            ++i;
        } else {
            text += toChar(static_cast<unsigned char>(byte));
        }
    }
    return text;
}

QByteArray fromMultiLine(const QString& text)
{
    QByteArray bytes;
    // Leaves some room for breaks, which grow from one character to two bytes.
    bytes.reserve(text.size() + text.size() / 16);
    for (QChar ch : text) {
        if (isLineBreak(ch))
            bytes += "\r\n";
        else
            bytes += static_cast<char>(fromChar(ch));
    }
    return bytes;
}

QString toClipboard(const QByteArray& bytes)
{
    return toMultiLine(bytes);
}

QByteArray fromClipboard(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar ch = text[i];
        if (ch == u'\r') {
            bytes += "\r\n";
            // Skipping the LF of a pair keeps CR LF from counting as two breaks; CR LF LF gives
            // two.
            if (i + 1 < size && text[i + 1] == u'\n')
                ++i;
        } else if (isLineBreak(ch)) {
            bytes += "\r\n";
        } else {
            bytes += static_cast<char>(fromChar(ch));
        }
    }
    return bytes;
}

} // namespace CodePage
