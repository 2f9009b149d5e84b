/*
 * Converts two twip end points to parent pixels once, sizes the widget to the box that encloses
 * them, and later paints the line inside that box.
 */
#include "help/linecontrol.h"

#include "platform/twips.h"

#include <QPainter>

LineControl::LineControl(int x1, int y1, int x2, int y2, const QColor& colour, QWidget* parent)
    : QWidget(parent), m_start(Twips::toPixels(x1), Twips::toPixels(y1)),
      m_end(Twips::toPixels(x2), Twips::toPixels(y2)), m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int left = qMin(m_start.x(), m_end.x());
    const int top = qMin(m_start.y(), m_end.y());
    // The extra pixel counts both ends: an upright line has an x difference of 0 but still needs a
    // width of 1 to be visible.
    setGeometry(left, top, qAbs(m_end.x() - m_start.x()) + 1, qAbs(m_end.y() - m_start.y()) + 1);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, 1, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(m_start - pos(), m_end - pos());
}
