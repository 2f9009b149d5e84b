#include "namer/characterpicture.h"

#include <QPainter>

CharacterPicture::CharacterPicture(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(24, 20, 16));
    setPalette(dark);
}

void CharacterPicture::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void CharacterPicture::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect client = contentsRect();
    painter.setClipRect(client);
    painter.drawImage(client.topLeft(), m_image);
}
