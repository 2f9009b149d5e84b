/*
 * Composes a character picture in memory: first the textured background over the whole bitmap,
 * then a code number and a glyph in each cell. Numbers and glyphs come from the same table through
 * drawGlyph, which uses one flat colour for numbers and row-by-row shading for glyphs. The result
 * depends only on the table and the layout, so equal input gives an equal image.
 */
#include "namer/characterpictures.h"

#include <cstdint>

namespace CharacterPictures {

namespace {

// A small integer hash, so that the texture is the same at every start.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    // The unsigned type matters: these products overflow, and unsigned arithmetic wraps where
    // signed overflow would be undefined.
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

void drawGlyph(QImage& image, const Glyph& glyph, int left, int top, bool asNumber)
{
    for (int y = 0; y < 8; ++y) {
        const QRgb colour = (asNumber ? numberColour() : glyphColour(glyph.colour, y)).rgb();
        for (int x = 0; x < 8; ++x) {
            // Unlit pixels leave the background showing, and the bounds test keeps setPixel within
            // the image, as it requires.
            if (glyph.lit(x, y) && image.rect().contains(left + x, top + y))
                image.setPixel(left + x, top + y, colour);
        }
    }
}

void drawNumber(QImage& image, const GlyphTable& glyphs, int code, int left, int top)
{
    const QByteArray digits = QByteArray::number(code);
    // Skips the unused places on the left: code 7 has one digit, so it starts at place 2, 16
    // pixels in, while 255 starts at place 0.
    int place = DigitPlaces - int(digits.size());
    for (char digit : digits) {
        // A digit is looked up by its character code, so '7' uses glyph 55.
        drawGlyph(image, glyphs[static_cast<unsigned char>(digit)], left + place * DigitWidth, top,
                  true);
        ++place;
    }
}

} // namespace

QColor glyphColour(GlyphColour colour, int row)
{
    struct Shade
    {
        QColor top;
        QColor bottom;
    };
    Shade shade;
    switch (colour) {
    case GlyphColour::White:
        shade = {QColor(255, 255, 255), QColor(200, 200, 196)};
        break;
    case GlyphColour::Brown:
        shade = {QColor(214, 150, 92), QColor(150, 96, 52)};
        break;
    case GlyphColour::Gold:
        shade = {QColor(255, 226, 96), QColor(214, 158, 28)};
        break;
    case GlyphColour::Red:
        shade = {QColor(244, 44, 32), QColor(176, 20, 14)};
        break;
    }
    // Row 0 gives the top shade and row 7 exactly the bottom one. For the red part of White, row 3
    // gives 255 + (200 - 255) * 3 / 7 = 232.
    auto mix = [row](int top, int bottom) { return top + (bottom - top) * row / 7; };
    return QColor(mix(shade.top.red(), shade.bottom.red()),
                  mix(shade.top.green(), shade.bottom.green()),
                  mix(shade.top.blue(), shade.bottom.blue()));
}

QColor numberColour()
{
    return QColor(192, 192, 192);
}

QColor backgroundColour(int x, int y)
{
    // Fine grain over coarser blotches, like worn dark stone.
    const int grain = int(hash(x, y, 1) % 9);
    // Integer division gives each 4 by 4 block one hash value; the patches below do the same with
    // blocks of 16 by 12.
    const int blotch = int(hash(x / 4, y / 4, 2) % 7);
    const int patch = int(hash(x / 16, y / 12, 3) % 6);
    // The sum runs from 22 to 41. Green and blue are scaled down for a warm tint, so 41 becomes
    // (41, 35, 30).
    const int value = 22 + grain + blotch + patch;
    return QColor(value, value * 7 / 8, value * 3 / 4);
}

QImage draw(const GlyphTable& glyphs, const Layout& layout)
{
    // A new QImage has undefined pixels, so the loops below must fill all of it, including the
    // area beyond the cells.
    QImage image(Width, layout.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, backgroundColour(x, y).rgb());
    }
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 1; column <= Columns; ++column) {
            // First runs from code 1 to 5 * 36 + 5 = 185; Second goes on from 186 to 185 + 5 * 13
            // + 5 = 255.
            const int code = layout.codeBase + Columns * row + column;
            const int left = CellWidth * (column - 1);
            const int top = RowHeight * row;
            drawNumber(image, glyphs, code, left, top);
            drawGlyph(image, glyphs[code], left + GlyphLeft, top, false);
        }
    }
    return image;
}

} // namespace CharacterPictures
