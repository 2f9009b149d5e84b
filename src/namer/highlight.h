#pragma once

#include <QByteArray>
#include <QRect>

// The arithmetic of the character picker: which cell of a character
// picture the pointer highlights, where the two boxes go, and how a mouse
// button edits the current selection. Positions are twips in the picture's
// client area, 15 twips a pixel.

enum class PictureId { Picture1, Picture2 };

// 0 on the first picture, 185 on the second.
int codeOffset(PictureId picture);

struct PickerState
{
    int PointerX1 = 0;
    int PointerX2 = 0;
    int RowBase = 0;
    int CellNumber = 0;
    int HighlightCode = 0;
    int SymbolBoxX1 = 0;
    int SymbolBoxY1 = 0;
    int SymbolBoxX2 = 0;
    int SymbolBoxY2 = 0;
    int CodeBoxX1 = 0;
    int CodeBoxY1 = 0;
    int CodeBoxX2 = 0;
    int CodeBoxY2 = 0;
};

struct HighlightResult
{
    // A column zone was hit: this picture's drawings are cleared and the
    // symbol box and the code box are drawn at the corners in the state.
    bool boxesDrawn = false;
};

// The pointer at (x, y) twips over a picture. The caller then shows
// HighlightCode when it is not 0 and clears the other picture's drawings.
HighlightResult HighlightCell(PickerState& state, PictureId picture, double x, double y);

// The pixels of an outline from corner (x1, y1) to corner (x2, y2) in
// twips, both corners on the outline; each corner goes to the nearest pixel.
QRect outlinePixels(int x1, int y1, int x2, int y2);

enum class PickButton { Left, Right, Other };

// What a press of a mouse button does to the current selection box.
struct PickEdit
{
    // The bytes [start, start + length) become `text`...
    bool replaces = false;
    int start = 0;
    int length = 0;
    QByteArray text;
    // ...then the selection is set, counted from the position saved before.
    bool setsSelection = false;
    int selStart = 0;
    int selLength = 0;
};

// `selStartSaved` and `selLengthSaved` are the box's selection at the
// press; `character` is the highlighted character, empty while nothing has
// been highlighted.
PickEdit pickEdit(PickButton button, int selStartSaved, int selLengthSaved,
                  const QByteArray& character);
