#pragma once

#include "help/atlasplacement.h"

#include <QByteArray>

#include <array>

// What the Atlas page shows: its labels with their places and descriptions,
// the pointer lines that join each label to its area, and the editor note.
// Places and sizes are in twips from the top-left corner of the label's
// atlas picture.
namespace Atlas {

enum class Picture { MainWindow, ScriptEditor };

struct LabelSpec
{
    const char* name;
    const char* caption;
    Picture picture;
    int left;
    int top;
    int width;
    PlacementCorner corner;
    const char* description;
};

struct LineSpec
{
    const char* name;
    int label; // the number N of the label tN that the line belongs to
    int x1;
    int y1;
    int x2;
    int y2;
};

inline constexpr int LabelCount = 18;
inline constexpr int LabelHeight = 255;
inline constexpr QSize DescriptionBoxSize(2415, 1455);

// Label tN is labels()[N - 1].
const std::array<LabelSpec, LabelCount>& labels();
const std::array<LineSpec, 38>& pointerLines();

// Description text N, 1 to 18.
QByteArray descriptionText(int n);

// The thirteen lines of the editor note, each followed by CR LF.
QByteArray editorNote();

} // namespace Atlas
