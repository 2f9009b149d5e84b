#include "namer/namericons.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <functional>

namespace {

// The 16-colour palette that the pictures keep to.
const QColor Black(0, 0, 0);
const QColor DarkGrey(128, 128, 128);
const QColor LightGrey(192, 192, 192);
const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);
const QColor DarkRed(128, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor DarkYellow(128, 128, 0);
const QColor Blue(0, 0, 255);
const QColor DarkBlue(0, 0, 128);

// A cosmetic pen: one pixel wide at every size.
QPen outline(const QColor& colour)
{
    QPen pen(colour);
    pen.setWidth(0);
    return pen;
}

// Draws a picture given on a 32 x 32 grid at `size` pixels, without
// smoothing, so that no colour outside the palette appears.
QPixmap drawOnGrid(int size, const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(size / 32.0, size / 32.0);
    draw(painter);
    return pixmap;
}

QIcon iconOnGrid(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(drawOnGrid(size, draw));
    return icon;
}

void drawPushButton(QPainter& painter)
{
    // The base plate, lit from the top left.
    painter.setPen(outline(Black));
    painter.setBrush(LightGrey);
    painter.drawRect(2, 22, 27, 8);
    painter.setPen(outline(White));
    painter.drawLine(3, 23, 28, 23);
    painter.setPen(outline(DarkGrey));
    painter.drawLine(3, 29, 28, 29);
    // The red button, half pressed down into the plate.
    painter.setPen(outline(Black));
    painter.setBrush(DarkRed);
    painter.drawRect(7, 19, 17, 5);
    painter.setBrush(Red);
    painter.drawRect(7, 18, 17, 3);
}

void drawPressingHand(QPainter& painter)
{
    painter.setPen(outline(Black));
    painter.setBrush(White);
    // The fist above, then the index finger pointing down onto the button.
    painter.drawRoundedRect(QRectF(11, 3, 14, 9), 2, 2);
    painter.drawRoundedRect(QRectF(12, 9, 5, 10), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.drawRect(13, 9, 3, 3);
    painter.setPen(outline(Black));
    // The knuckles of the folded fingers.
    painter.drawLine(19, 6, 19, 11);
    painter.drawLine(22, 6, 22, 11);
    // The sleeve going out of the picture.
    painter.setBrush(Blue);
    painter.drawRect(13, 0, 11, 3);
    painter.setPen(outline(DarkBlue));
    painter.drawLine(14, 2, 23, 2);
}

void drawNotepad(QPainter& painter)
{
    // The sheet with its ruled lines.
    painter.setPen(outline(Black));
    painter.setBrush(White);
    painter.drawRect(3, 5, 20, 25);
    painter.setPen(outline(Blue));
    for (int y = 12; y <= 27; y += 3)
        painter.drawLine(6, y, 20, y);
    painter.setPen(outline(Red));
    painter.drawLine(7, 9, 7, 29);
    // The binding along the top, with its rings.
    painter.setPen(outline(Black));
    painter.setBrush(DarkGrey);
    painter.drawRect(3, 3, 20, 4);
    painter.setBrush(LightGrey);
    for (int x = 5; x <= 19; x += 4)
        painter.drawRect(x, 1, 2, 4);
}

void drawPencil(QPainter& painter)
{
    // A pencil lying from the top right down to its point at the lower
    // left, over the sheet.
    painter.save();
    painter.translate(14, 25);
    painter.rotate(-45);
    painter.setPen(outline(Black));
    // The point: wood, then graphite.
    painter.setBrush(DarkYellow);
    painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(6, -3), QPointF(6, 3)}));
    painter.setBrush(Black);
    painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(2, -1), QPointF(2, 1)}));
    // The body, the ferrule and the eraser.
    painter.setBrush(Yellow);
    painter.drawRect(QRectF(6, -3, 14, 6));
    painter.setPen(outline(DarkYellow));
    painter.drawLine(QPointF(7, 0), QPointF(19, 0));
    painter.setPen(outline(Black));
    painter.setBrush(LightGrey);
    painter.drawRect(QRectF(20, -3, 2, 6));
    painter.setBrush(Red);
    painter.drawRect(QRectF(22, -3, 3, 6));
    painter.restore();
}

} // namespace

namespace NamerIcons {

QIcon usageChooser()
{
    return iconOnGrid([](QPainter& painter) {
        drawPushButton(painter);
        drawPressingHand(painter);
    });
}

QIcon keyPrompt()
{
    return iconOnGrid([](QPainter& painter) {
        drawNotepad(painter);
        drawPencil(painter);
    });
}

} // namespace NamerIcons
