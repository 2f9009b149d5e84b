/*
 * Draws the program icon at run time, once for each of three pixel sizes, and collects the pixmaps
 * in one QIcon. All measures are fractions of the size, so the same drawing serves each.
 */
#include "app/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap programPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.setPen(QPen(QColor(40, 24, 8), s / 16));
    painter.setBrush(QColor(120, 72, 28));
    // The inset of s / 32 is half the pen's width, which keeps the outline inside the pixmap: at
    // 32 pixels, a 2-pixel pen and a 1-pixel inset.
    painter.drawRoundedRect(QRectF(s / 32, s / 32, s - s / 16, s - s / 16), s / 6, s / 6);
    QPainterPath v;
    v.moveTo(s * 0.18, s * 0.2);
    v.lineTo(s * 0.38, s * 0.2);
    v.lineTo(s * 0.5, s * 0.58);
    v.lineTo(s * 0.62, s * 0.2);
    v.lineTo(s * 0.82, s * 0.2);
    v.lineTo(s * 0.58, s * 0.82);
    v.lineTo(s * 0.42, s * 0.82);
    v.closeSubpath();
    painter.setPen(QPen(QColor(90, 50, 10), s / 40));
    painter.setBrush(QColor(235, 190, 60));
    painter.drawPath(v);
    return pixmap;
}

} // namespace

namespace Icons {

QIcon program()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(programPixmap(size));
    return icon;
}

} // namespace Icons
