/*
 * Paints a bitmap unscaled on a white ground and turns pointer moves into a signal.
 */
#include "help/atlaspicture.h"

#include <QMouseEvent>
#include <QPainter>

AtlasPicture::AtlasPicture(const QPixmap& bitmap, QWidget* parent)
    : QWidget(parent), m_bitmap(bitmap)
{
    // Without tracking, Qt delivers moves just while a mouse button is held.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void AtlasPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_bitmap);
}

void AtlasPicture::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
}
