/*
 * Shows an image with a list of outlines over it and turns mouse events into signals. Outlines are
 * stored as pixel rectangles and redrawn at each paint event, so they survive a repaint until the
 * list is cleared. Painting and pointer reports both measure from the corner of contentsRect(),
 * which keeps the border out of the coordinates.
 */
#include "namer/characterpicture.h"

#include "namer/highlight.h"
#include "platform/twips.h"

#include <QMouseEvent>
#include <QPainter>

CharacterPicture::CharacterPicture(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(24, 20, 16));
    setPalette(dark);
    // Without tracking, Qt sends moves only while a button is held, and merely pointing at a
    // character would report nothing.
    setMouseTracking(true);
}

void CharacterPicture::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void CharacterPicture::drawOutline(int x1, int y1, int x2, int y2, const QColor& colour)
{
    m_drawings.append({outlinePixels(x1, y1, x2, y2), colour});
    update();
}

void CharacterPicture::clearDrawings()
{
    // The picker clears the other picture at every pointer move, so an empty list returns without
    // asking for a repaint.
    if (m_drawings.isEmpty())
        return;
    m_drawings.clear();
    update();
}

void CharacterPicture::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect client = contentsRect();
    painter.setClipRect(client);
    painter.drawImage(client.topLeft(), m_image);
    painter.translate(client.topLeft());
    for (const Outline& outline : m_drawings) {
        const QRect& r = outline.pixels;
        // Four filled strips form the edges. QRect's right() is left + width - 1, so left 8 and
        // width 8 put the right strip on pixel 15, inside the rectangle.
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), outline.colour);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), outline.colour);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), outline.colour);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), outline.colour);
    }
}

void CharacterPicture::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF client = event->position() - QPointF(contentsRect().topLeft());
    emit pointerMoved(client * Twips::PerPixel);
}

void CharacterPicture::mousePressEvent(QMouseEvent* event)
{
    emit buttonPressed(event->button());
}

void CharacterPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a quick pair as a double click. For buttons other than the left
    // it is passed on as a press, so that fast repeated clicks all count.
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    else
        emit buttonPressed(event->button());
}
