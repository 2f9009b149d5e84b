/*
 * Paints a notepad at a given pixel size and gathers three sizes into one icon. Coordinates are
 * fractions of the size, and later shapes cover earlier ones, so shadow, sheet, band, lines and
 * rings must be painted in that order.
 */
#include "editor/notepadicon.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap notepadPixmap(int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // As a qreal it keeps the divisions below from truncating: s / 32 at size 16 is 0.5, which
    // qMax then raises to a pen one pixel wide.
    const qreal s = size;

    // The sheet, with a shadow to its lower right.
    const QRectF sheet(s * 0.16, s * 0.14, s * 0.66, s * 0.80);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRect(sheet.translated(s * 0.05, s * 0.04));
    painter.setPen(QPen(QColor(70, 70, 90), qMax(1.0, s / 32)));
    painter.setBrush(QColor(255, 255, 240));
    painter.drawRect(sheet);

    // A blue band along the top, where the sheets are bound.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 80, 170));
    painter.drawRect(QRectF(sheet.left(), sheet.top(), sheet.width(), s * 0.12));

    // Ruled lines.
    painter.setPen(QPen(QColor(110, 140, 210), qMax(1.0, s / 40)));
    for (qreal y = sheet.top() + s * 0.26; y < sheet.bottom() - s * 0.06; y += s * 0.12)
        painter.drawLine(QPointF(sheet.left() + s * 0.08, y), QPointF(sheet.right() - s * 0.08, y));

    // The spiral's rings over the band.
    painter.setPen(QPen(QColor(60, 60, 60), qMax(1.0, s / 24)));
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 4; ++ring) {
        // The four rings stand at 1/8, 3/8, 5/8 and 7/8 of the sheet's width.
        const qreal x = sheet.left() + sheet.width() * (ring + 0.5) / 4;
        painter.drawLine(QPointF(x, s * 0.06), QPointF(x, sheet.top() + s * 0.09));
    }
    return pixmap;
}

} // namespace

QIcon NotepadIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(notepadPixmap(size));
    return icon;
}
