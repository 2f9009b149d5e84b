#pragma once

#include <QPixmap>
#include <QWidget>

// An atlas picture box: a screenshot at its top-left corner at its own
// size on white, with the atlas labels, pointer lines and editor note as
// children. It reports every pointer move over its free area.
class AtlasPicture : public QWidget
{
    Q_OBJECT

public:
    explicit AtlasPicture(const QPixmap& bitmap, QWidget* parent = nullptr);

    const QPixmap& bitmap() const { return m_bitmap; }

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap m_bitmap;
};
