/*
 * Reads the text form of the glyph table into 256 glyphs, all or nothing. The parser walks the
 * lines by index: it skips blank and note lines between entries, checks a header line, then packs
 * the eight pixel rows below it into bytes. The result is built aside and copied out only once
 * every code has been seen, so a failed parse leaves the caller's table as it was.
 */
#include "namer/glyphtable.h"

#include <QFile>
#include <QList>
#include <QtDebug>

#include <optional>

namespace {

std::optional<GlyphColour> colourByName(const QByteArray& name)
{
    if (name == "white")
        return GlyphColour::White;
    if (name == "brown")
        return GlyphColour::Brown;
    if (name == "gold")
        return GlyphColour::Gold;
    if (name == "red")
        return GlyphColour::Red;
    return std::nullopt;
}

// The length must be exactly eight: a trailing blank makes a row invalid, since rows are not
// trimmed.
std::optional<std::uint8_t> rowBits(const QByteArray& line)
{
    if (line.size() != 8)
        return std::nullopt;
    std::uint8_t bits = 0;
    for (char pixel : line) {
        if (pixel != '#' && pixel != '.')
            return std::nullopt;
        // Earlier pixels move up one bit, so the first ends in bit 7: "#......#" gives 129.
        bits = std::uint8_t(bits << 1) | (pixel == '#' ? 1 : 0);
    }
    return bits;
}

bool isSkipped(const QByteArray& line)
{
    return line.isEmpty() || line.startsWith("--");
}

} // namespace

bool parseGlyphTable(const QByteArray& text, GlyphTable* table, QString* error)
{
    QList<QByteArray> lines = text.split('\n');
    // Stripping the CR lets files with CR LF line ends pass the length check of rowBits.
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    std::array<bool, 256> seen{};
    GlyphTable result{};
    // Turns the index into a line number counted from 1 and returns false for the caller to pass
    // on. A null `error` is allowed and gets no text.
    auto fail = [error](qsizetype index, const QString& what) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(index + 1).arg(what);
        return false;
    };

    qsizetype index = 0;
    while (index < lines.size()) {
        const QByteArray& line = lines[index];
        if (isSkipped(line.trimmed())) {
            ++index;
            continue;
        }
        // Only a header may carry a note behind its words: "code 65 white -- x" is cut to "code 65
        // white". The cut is made on a copy.
        QByteArray header = line;
        const qsizetype note = header.indexOf("--");
        if (note >= 0)
            header.truncate(note);
        const QList<QByteArray> words = header.simplified().split(' ');
        if (words.size() != 3 || words[0] != "code")
            return fail(index, QStringLiteral("expected \"code N colour\""));
        bool isNumber = false;
        const int code = words[1].toInt(&isNumber);
        if (!isNumber || code < 0 || code > 255)
            return fail(index, QStringLiteral("code out of range"));
        // The range check above must come first, because `code` indexes the array here.
        if (seen[code])
            return fail(index, QStringLiteral("code %1 given twice").arg(code));
        const std::optional<GlyphColour> colour = colourByName(words[2]);
        if (!colour)
            return fail(index, QStringLiteral("unknown colour"));

        Glyph glyph;
        glyph.colour = *colour;
        for (int row = 0; row < 8; ++row) {
            const qsizetype rowIndex = index + 1 + row;
            // The bounds test makes a text that ends within a glyph fail like a malformed row.
            const std::optional<std::uint8_t> bits =
                rowIndex < lines.size() ? rowBits(lines[rowIndex]) : std::nullopt;
            if (!bits)
                return fail(rowIndex, QStringLiteral("expected a row of eight '#' or '.'"));
            glyph.rows[row] = *bits;
        }
        result[code] = glyph;
        seen[code] = true;
        // One header and eight rows are done.
        index += 9;
    }
    // Split yields at least one line even for empty text, so the index passed on is never
    // negative.
    for (int code = 0; code < 256; ++code) {
        if (!seen[code])
            return fail(lines.size() - 1, QStringLiteral("code %1 is missing").arg(code));
    }
    *table = result;
    return true;
}

// On either failure the table keeps its initial value of unlit white glyphs, and the program goes
// on.
GlyphTable loadGlyphTable()
{
    GlyphTable table{};
    QFile file(QStringLiteral(":/glyphs.txt"));
    QString error;
    if (!file.open(QIODevice::ReadOnly))
        qWarning("The glyph table is missing from the program's resources");
    else if (!parseGlyphTable(file.readAll(), &table, &error))
        qWarning("The glyph table does not read: %s", qPrintable(error));
    return table;
}
