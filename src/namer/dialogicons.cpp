#include "namer/dialogicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>

#include <functional>

namespace {

// Colours of the sixteen-colour palette that the icons use.
const QColor Black(0, 0, 0);
const QColor DarkGrey(128, 128, 128);
const QColor LightGrey(192, 192, 192);
const QColor White(255, 255, 255);
const QColor Navy(0, 0, 128);

// The icons are drawn on a 16-unit grid; at 32 pixels a unit is 2 pixels,
// so that every edge stays on whole pixels.
using Drawing = std::function<void(QPainter&, int unit)>;

QIcon makeIcon(const Drawing& draw)
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, false);
        draw(painter, size / 16);
        icon.addPixmap(pixmap);
    }
    return icon;
}

void fill(QPainter& painter, int unit, int left, int top, int width, int height,
          const QColor& colour)
{
    painter.fillRect(left * unit, top * unit, width * unit, height * unit, colour);
}

// One drawer of the cabinet, its face `top` to `top + 4`.
void drawDrawer(QPainter& painter, int unit, int top)
{
    fill(painter, unit, 4, top, 7, 1, White);        // lit upper edge
    fill(painter, unit, 4, top + 4, 8, 1, DarkGrey); // shadow below
    fill(painter, unit, 11, top, 1, 5, DarkGrey);    // shadow right
    fill(painter, unit, 6, top + 1, 4, 1, White);    // label card
    fill(painter, unit, 6, top + 2, 4, 1, DarkGrey); // its holder
    fill(painter, unit, 6, top + 3, 4, 1, Black);    // handle
}

void drawFilingCabinet(QPainter& painter, int unit)
{
    fill(painter, unit, 3, 1, 10, 13, Black);    // outline
    fill(painter, unit, 4, 2, 8, 11, LightGrey); // body
    fill(painter, unit, 3, 7, 10, 1, Black);     // gap between the drawers
    drawDrawer(painter, unit, 2);
    drawDrawer(painter, unit, 8);
    fill(painter, unit, 4, 14, 2, 1, Black); // feet
    fill(painter, unit, 10, 14, 2, 1, Black);
    if (unit > 1) {
        // At the larger size the handles get their grip hollow.
        painter.fillRect(7 * unit, 5 * unit, 2 * unit, 1, DarkGrey);
        painter.fillRect(7 * unit, 11 * unit, 2 * unit, 1, DarkGrey);
    }
}

void drawPaperClipOnSheet(QPainter& painter, int unit)
{
    // The sheet, its top right corner folded over.
    fill(painter, unit, 3, 2, 8, 13, Black);
    fill(painter, unit, 4, 3, 7, 11, White);
    fill(painter, unit, 11, 5, 2, 10, Black);
    fill(painter, unit, 11, 5, 1, 9, White);
    fill(painter, unit, 10, 2, 1, 1, White);
    fill(painter, unit, 11, 3, 1, 1, Black);
    fill(painter, unit, 12, 4, 1, 1, Black);
    fill(painter, unit, 10, 3, 1, 2, LightGrey);
    fill(painter, unit, 11, 4, 1, 1, LightGrey);
    fill(painter, unit, 10, 5, 1, 1, Black);
    // The ruled lines.
    for (int row = 6; row <= 12; row += 2)
        fill(painter, unit, 5, row, 6, 1, Navy);

    // The clip, a wire bent into an inner and an outer loop, held over the
    // sheet's top edge; its path is laid out on a grid of 32 units.
    QPainterPath wire;
    wire.moveTo(10, 19);
    wire.lineTo(10, 8);
    wire.arcTo(10, 6, 4, 4, 180, -180);
    wire.lineTo(14, 21);
    wire.arcTo(6, 17, 8, 8, 0, -180);
    wire.lineTo(6, 6);
    wire.arcTo(6, 1, 12, 10, 180, -180);
    wire.lineTo(18, 17);
    wire = QTransform::fromTranslate(1, 0).scale(0.85, 0.85).map(wire);
    painter.save();
    painter.scale(unit / 2.0, unit / 2.0);
    QPen metal(DarkGrey, 2);
    metal.setCapStyle(Qt::FlatCap);
    painter.setPen(metal);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wire);
    painter.restore();
    if (unit > 1) {
        // At the larger size the wire catches the light along one side.
        painter.setPen(QPen(LightGrey, 1));
        painter.drawPath(wire.translated(-0.5, -0.5));
    }
}

} // namespace

namespace DialogIcons {

QIcon filingCabinet()
{
    return makeIcon(drawFilingCabinet);
}

QIcon paperClipOnSheet()
{
    return makeIcon(drawPaperClipOnSheet);
}

} // namespace DialogIcons
