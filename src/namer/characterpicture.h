#pragma once

#include <QFrame>
#include <QImage>

// A picture box that shows one of the two character pictures, unscaled
// from the top-left corner of its client area, in a thin sunken border.
class CharacterPicture : public QFrame
{
    Q_OBJECT

public:
    explicit CharacterPicture(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
