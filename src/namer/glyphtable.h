#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The colours in which the game draws its characters.
enum class GlyphColour { White, Brown, Gold, Red };

// One character as the game draws it: 8 x 8 pixels and a colour.
struct Glyph
{
    // One byte a row, top row first; bit 7 is the leftmost pixel.
    std::array<std::uint8_t, 8> rows{};
    GlyphColour colour = GlyphColour::White;

    bool lit(int x, int y) const { return (rows[y] >> (7 - x)) & 1; }
};

// The glyphs of the codes 0 to 255.
using GlyphTable = std::array<Glyph, 256>;

// Reads a glyph table in the text form of resources/glyphs.txt. The text
// must give every code exactly once; otherwise the result is false and
// `error` names the line at fault.
bool parseGlyphTable(const QByteArray& text, GlyphTable* table, QString* error);

// The table that the program carries. A table that does not read is a
// fault of the build; it is reported as a warning and gives empty glyphs.
GlyphTable loadGlyphTable();
