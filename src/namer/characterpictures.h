#pragma once

#include "namer/glyphtable.h"

#include <QColor>
#include <QImage>

// The two character pictures, drawn from the glyph table. A picture holds
// rows of five cells, 8 pixels high; each cell shows a code number in light
// grey, right-aligned in three 8-pixel digit places, and the code's glyph
// at pixels 32 to 39, on a dark textured background.
namespace CharacterPictures {

inline constexpr int Width = 267;
inline constexpr int RowHeight = 8;
inline constexpr int Columns = 5;
inline constexpr int CellWidth = 56;
inline constexpr int DigitWidth = 8;
inline constexpr int DigitPlaces = 3;
inline constexpr int GlyphLeft = 32;

struct Layout
{
    int height;   // of the bitmap, in pixels
    int rows;     // rows with cells, from the top; a dark band lies below
    int codeBase; // the code in row r, column j (1 to 5) is codeBase + 5 r + j
};

inline constexpr Layout First{323, 37, 0};
inline constexpr Layout Second{119, 14, 185};

QImage draw(const GlyphTable& glyphs, const Layout& layout);

// The colour of a lit glyph pixel in the given pixel row (0 to 7): each
// colour shades a little darker towards the bottom of the glyph.
QColor glyphColour(GlyphColour colour, int row);
QColor numberColour();
// The background at a pixel; dark everywhere.
QColor backgroundColour(int x, int y);

} // namespace CharacterPictures
