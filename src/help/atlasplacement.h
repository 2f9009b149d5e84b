#pragma once

#include <QPoint>
#include <QSize>

// Where the Atlas page's description box and its shadow open, in twips.
namespace Atlas {

// The side of the pointer on which the description box opens: Left puts
// the box's right edge at the pointer, Right its left edge; Above puts its
// bottom edge at the pointer, Below its top edge.
enum class Horizontal { Left, Right };
enum class Vertical { Above, Below };

struct PlacementCorner
{
    Horizontal horizontal;
    Vertical vertical;
};

// The box's top-left corner for a press at `press` within a label whose
// top-left corner is `label` within a picture whose top-left corner is
// `picture` on the window. Nothing keeps the box within the window.
QPoint DescriptionBoxPlace(QPoint picture, QPoint label, QPoint press, QSize box,
                           PlacementCorner corner);

// The shadow's top-left corner: 120 twips right of and below the box's.
QPoint DescriptionShadowPlace(QPoint box);

} // namespace Atlas
