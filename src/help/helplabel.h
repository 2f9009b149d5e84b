#pragma once

#include <QLabel>

// A label of the help window that handles the mouse itself: the picture
// selectors and the atlas labels. It has no child widgets, so a press on it
// makes it the receiver of every move and release until the last button is
// released, wherever the pointer goes.
class HelpLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HelpLabel(const QString& caption, QWidget* parent = nullptr);

    void setTextColour(const QColor& colour);
    QColor textColour() const;

signals:
    // Positions are in pixels from the label's top-left corner; every
    // button acts alike.
    void mousePressed(QPoint position);
    void mouseMoved();
    void mouseReleased();
    // A left press and release over the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
