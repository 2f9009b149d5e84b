#include "editor/editorimages.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QTransform>

namespace {

// The sixteen-colour palette that the pictures use.
const QColor Black(0, 0, 0);
const QColor DarkGrey(128, 128, 128);
const QColor Grey(192, 192, 192);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);
const QColor DarkRed(128, 0, 0);

QImage blankImage()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Turns a shape drawn pointing up so that it points the arrow's way; the
// pictures are symmetric about the middle of the 32-pixel square.
QPolygon pointing(Arrow arrow, const QPolygon& up)
{
    int degrees = 0;
    switch (arrow) {
    case Arrow::Up:
        degrees = 0;
        break;
    case Arrow::Right:
        degrees = 90;
        break;
    case Arrow::Down:
        degrees = 180;
        break;
    case Arrow::Left:
        degrees = 270;
        break;
    }
    const QTransform turn =
        QTransform().translate(15.5, 15.5).rotate(degrees).translate(-15.5, -15.5);
    QPolygon turned;
    for (const QPoint& point : up) {
        const QPointF mapped = turn.map(QPointF(point));
        turned << QPoint(qRound(mapped.x()), qRound(mapped.y()));
    }
    return turned;
}

void line(QPainter& painter, const QColor& colour, int x1, int y1, int x2, int y2)
{
    painter.setPen(colour);
    painter.drawLine(x1, y1, x2, y2);
}

// A raised button face: light along the upper and left sides, dark along
// the lower and right sides.
void drawRaisedFace(QPainter& painter, const QRect& face)
{
    painter.fillRect(face, Grey);
    const int l = face.left(), t = face.top(), r = face.right(), b = face.bottom();
    line(painter, White, l, t, r - 1, t);
    line(painter, White, l, t, l, b - 1);
    line(painter, Black, l, b, r, b);
    line(painter, Black, r, t, r, b);
    line(painter, DarkGrey, l + 1, b - 1, r - 1, b - 1);
    line(painter, DarkGrey, r - 1, t + 1, r - 1, b - 1);
}

} // namespace

namespace EditorImages {

QImage arrowOff(Arrow arrow)
{
    QImage image = blankImage();
    QPainter painter(&image);
    drawRaisedFace(painter, QRect(0, 0, 32, 32));
    const QPolygon triangle =
        pointing(arrow, QPolygon({QPoint(15, 7), QPoint(16, 7), QPoint(24, 23), QPoint(7, 23)}));
    // Etched: a light line just below and right of a dark one.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(White);
    painter.drawPolygon(triangle.translated(1, 1));
    painter.setPen(DarkGrey);
    painter.drawPolygon(triangle);
    return image;
}

QImage arrowOn(Arrow arrow)
{
    QImage image = blankImage();
    QPainter painter(&image);
    const QPolygon diamond({QPoint(15, 0), QPoint(16, 0), QPoint(31, 15), QPoint(31, 16),
                            QPoint(16, 31), QPoint(15, 31), QPoint(0, 16), QPoint(0, 15)});
    painter.setPen(Black);
    painter.setBrush(Yellow);
    painter.drawPolygon(diamond);
    const QPolygon shape =
        pointing(arrow, QPolygon({QPoint(15, 5), QPoint(16, 5), QPoint(25, 14), QPoint(19, 14),
                                  QPoint(19, 25), QPoint(12, 25), QPoint(12, 14), QPoint(6, 14)}));
    painter.setBrush(Black);
    painter.drawPolygon(shape);
    return image;
}

QImage noEntry()
{
    QImage image = blankImage();
    QPainter painter(&image);
    painter.setPen(DarkRed);
    painter.setBrush(Red);
    painter.drawEllipse(QRect(0, 0, 31, 31));
    painter.setPen(White);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(3, 3, 25, 25));
    painter.fillRect(QRect(6, 12, 20, 8), White);
    return image;
}

QImage dragIcon()
{
    QImage image = blankImage();
    QPainter painter(&image);
    painter.setPen(Black);
    painter.setBrush(White);
    for (int offset : {1, 4, 7})
        painter.drawRect(QRect(offset, offset, 15, 18));
    // The pointer's tip lies over the lower right corner of the stack.
    const QPoint tip = DragIconHotSpot;
    const QPolygon pointer({QPoint(0, 0), QPoint(0, 12), QPoint(3, 9), QPoint(6, 14), QPoint(8, 13),
                            QPoint(5, 8), QPoint(9, 8)});
    painter.drawPolygon(pointer.translated(tip));
    return image;
}

QImage handPressingButton()
{
    QImage image = blankImage();
    QPainter painter(&image);
    // The button, seen from the front, its top pressed by the finger tip.
    drawRaisedFace(painter, QRect(1, 23, 24, 8));
    painter.setPen(Black);
    // The cuff at the wrist, where the hand comes in from the upper right.
    painter.setBrush(Red);
    painter.drawPolygon(
        QPolygon({QPoint(19, 6), QPoint(26, 0), QPoint(31, 0), QPoint(31, 9), QPoint(24, 16)}));
    // The glove: a fist with the thumb over it and the index finger
    // pointing down at the button.
    painter.setBrush(White);
    painter.drawRoundedRect(QRect(10, 6, 12, 12), 3, 3);
    painter.drawRoundedRect(QRect(7, 9, 5, 14), 2, 2);
    painter.drawRoundedRect(QRect(11, 4, 9, 4), 2, 2);
    // The folded fingers.
    painter.drawLine(13, 11, 21, 11);
    painter.drawLine(13, 14, 21, 14);
    painter.drawLine(12, 17, 20, 17);
    return image;
}

QIcon dialogIcon()
{
    return QIcon(QPixmap::fromImage(handPressingButton()));
}

} // namespace EditorImages
