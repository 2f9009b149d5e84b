/*
 * Maps a pointer position to a character code and to two boxes, and a mouse button to an edit of
 * the selection. HighlightCell updates the caller's PickerState, whose corners outlinePixels can
 * turn into pixels; pickEdit only describes an edit and leaves carrying it out to the caller. The
 * state persists between calls, so a pointer in a gap keeps the last highlighted code.
 */
#include "namer/highlight.h"

#include <cmath>

namespace {

constexpr int TwipsPerPixel = 15;
constexpr int ColumnTwips = 840; // 56 pixels
constexpr int RowTwips = 120;    // 8 pixels
constexpr int ZoneTwips = 600;   // the part of a column that the pointer hits
constexpr int Columns = 5;
constexpr int HighestCode = 255;

} // namespace

int codeOffset(PictureId picture)
{
    // 185 is 37 full rows of five, so columns count alike on both pictures.
    return picture == PictureId::Picture2 ? 185 : 0;
}

HighlightResult HighlightCell(PickerState& state, PictureId picture, double x, double y)
{
    // The remainders are taken of whole twips and keep the sign of the
    // position (C++ division truncates toward zero).
    const long long wholeX = std::llround(x);
    const long long wholeY = std::llround(y);
    // At (900, 250) the column starts at 840 and the row at 240. The symbol box then spans 1295 to
    // 1445 across and 120 to 240 down, one row above the pointer's row.
    const int columnLeft = int(wholeX - wholeX % ColumnTwips);
    const int rowTop = int(wholeY - wholeY % RowTwips);

    state.SymbolBoxX1 = columnLeft + 480 - 25;
    state.SymbolBoxY1 = rowTop - RowTwips;
    state.SymbolBoxX2 = state.SymbolBoxX1 + 150;
    state.SymbolBoxY2 = state.SymbolBoxY1 + RowTwips;
    state.CodeBoxX1 = state.SymbolBoxX1 - 460;
    state.CodeBoxY1 = state.SymbolBoxY1;
    state.CodeBoxX2 = state.CodeBoxX1 + 355;
    state.CodeBoxY2 = state.CodeBoxY1 + RowTwips;

    state.RowBase = rowTop / RowTwips * Columns;
    const int pointerX = int(std::floor(x));
    int& pointerVariable = picture == PictureId::Picture1 ? state.PointerX1 : state.PointerX2;
    pointerVariable = pointerX;

    HighlightResult result;
    if (state.RowBase != 0) {
        for (int column = 1; column <= Columns; ++column) {
            const int zoneLeft = ColumnTwips * (column - 1);
            // Both bounds are exclusive: column 2 is hit from 841 to 1439, and the rest of its 840
            // twips is a gap.
            if (!(zoneLeft < pointerX && pointerX < zoneLeft + ZoneTwips))
                continue;
            // For (900, 250), RowBase 10 and column 2 give cell 12, hence code 7 on the first
            // picture and 192 on the second.
            const int cellNumber = state.RowBase + column + codeOffset(picture);
            // Below the last row a held drag reaches cells that are no
            // characters: they count as gaps.
            if (cellNumber - Columns > HighestCode)
                break;
            state.CellNumber = cellNumber;
            result.boxesDrawn = true;
            break;
        }
    }
    // While no cell has been hit CellNumber is 0, and this test keeps the code from becoming -5.
    if (state.CellNumber > 4)
        state.HighlightCode = state.CellNumber - Columns;
    return result;
}

QRect outlinePixels(int x1, int y1, int x2, int y2)
{
    auto pixel = [](int twips) { return int(std::lround(double(twips) / TwipsPerPixel)); };
    // A QRect built from two points includes both: 1295 and 1445 become pixels 86 and 96, a width
    // of 11.
    return QRect(QPoint(pixel(x1), pixel(y1)), QPoint(pixel(x2), pixel(y2)));
}

PickEdit pickEdit(PickButton button, int selStartSaved, int selLengthSaved,
                  const QByteArray& character)
{
    PickEdit edit;
    const int s = selStartSaved;
    const int l = selLengthSaved;
    switch (button) {
    case PickButton::Left:
        // Without a selection the character goes in at s and the caret moves behind it. Otherwise
        // it replaces the selection and is itself selected, so the next left press replaces it
        // again.
        edit = {true, s, l, character, true, l == 0 ? s + 1 : s, l == 0 ? 0 : 1};
        break;
    case PickButton::Right:
        // Deletes the selection, or the byte before the caret. At position 0 with no selection the
        // edit stays at its defaults and changes nothing.
        if (l > 0)
            edit = {true, s, l, QByteArray(), true, s, 0};
        else if (s > 0)
            edit = {true, s - 1, 1, QByteArray(), true, s - 1, 0};
        break;
    case PickButton::Other:
        break;
    }
    return edit;
}
