/*
 * Computes the places of the description box and its shadow by plain addition.
 */
#include "help/atlasplacement.h"

namespace Atlas {

namespace {

constexpr int ShadowOffset = 120;

} // namespace

QPoint DescriptionBoxPlace(QPoint picture, QPoint label, QPoint press, QSize box,
                           PlacementCorner corner)
{
    // Each point is relative to the one before, so the sum is relative to the window.
    QPoint place = picture + label + press;
    if (corner.horizontal == Horizontal::Left)
        place.rx() -= box.width();
    if (corner.vertical == Vertical::Above)
        place.ry() -= box.height();
    return place;
}

QPoint DescriptionShadowPlace(QPoint box)
{
    return box + QPoint(ShadowOffset, ShadowOffset);
}

} // namespace Atlas
