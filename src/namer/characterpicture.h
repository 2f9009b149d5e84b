#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>

// A picture box that shows one of the two character pictures, unscaled
// from the top-left corner of its client area, in a thin sunken border.
// It reports the pointer in twips from its client area's top-left; a press
// keeps every move coming here until the release, also outside the box.
// Outlines drawn on it stay until they are cleared.
class CharacterPicture : public QFrame
{
    Q_OBJECT

public:
    struct Outline
    {
        QRect pixels; // both corners on the outline
        QColor colour;
    };

    explicit CharacterPicture(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

    // A one-pixel outline of the rectangle from corner (x1, y1) to corner
    // (x2, y2) in twips, not filled.
    void drawOutline(int x1, int y1, int x2, int y2, const QColor& colour);
    void clearDrawings();
    const QList<Outline>& drawings() const { return m_drawings; }

signals:
    void pointerMoved(QPointF twips);
    void buttonPressed(Qt::MouseButton button);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage m_image;
    QList<Outline> m_drawings;
};
