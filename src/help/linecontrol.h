#pragma once

#include <QColor>
#include <QWidget>

// A straight line one pixel wide between two end points given in twips
// from the parent's top-left corner. It takes no mouse events: the parent
// gets them.
class LineControl : public QWidget
{
    Q_OBJECT

public:
    LineControl(int x1, int y1, int x2, int y2, const QColor& colour, QWidget* parent);

    QPoint start() const { return m_start; }
    QPoint end() const { return m_end; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_start; // pixels, in the parent
    QPoint m_end;
    QColor m_colour;
};
