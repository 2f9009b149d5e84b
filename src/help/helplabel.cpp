/*
 * Turns a label's mouse events into signals and accepts them, so that they do not travel on to the
 * parent widget.
 */
#include "help/helplabel.h"

#include <QMouseEvent>

HelpLabel::HelpLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Needed for hover: moves must arrive with no button held.
    setMouseTracking(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void HelpLabel::setTextColour(const QColor& colour)
{
    QPalette coloured = palette();
    coloured.setColor(QPalette::WindowText, colour);
    setPalette(coloured);
}

QColor HelpLabel::textColour() const
{
    return palette().color(QPalette::WindowText);
}

void HelpLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mousePressed(event->position().toPoint());
}

void HelpLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void HelpLabel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
}

void HelpLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseReleased();
    // A release outside the label still emits mouseReleased but is no click. Listeners hear of the
    // release before the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
