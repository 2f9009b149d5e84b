#include "platform/twips.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {

QMargins& lastSeenFrame()
{
    static QMargins margins;
    return margins;
}

} // namespace

namespace Twips {

int toPixels(double twips)
{
    return static_cast<int>(std::lround(twips / PerPixel));
}

QRect toPixels(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void place(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(toPixels(left, top, width, height));
}

QSize clientSize(const QWidget* window)
{
    QSize size = window->size();
    if (auto* main = qobject_cast<const QMainWindow*>(window); main && main->centralWidget())
        size = main->centralWidget()->size();
    return size * PerPixel;
}

QMargins frameMargins(const QWidget* window)
{
    if (QWindow* handle = window->windowHandle()) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull()) {
            lastSeenFrame() = margins;
            return margins;
        }
    }
    return lastSeenFrame();
}

QRect outerRect(const QWidget* window)
{
    const QMargins margins = frameMargins(window);
    const QRect inner = window->geometry();
    const QRect outer = inner.marginsAdded(margins);
    return QRect(fromPixels(outer.x()), fromPixels(outer.y()), fromPixels(outer.width()),
                 fromPixels(outer.height()));
}

void moveOuter(QWidget* window, double left, double top)
{
    // For a top-level window QWidget::move() places the frame; Qt keeps it
    // so when the window manager frames the window later.
    window->move(toPixels(left), toPixels(top));
}

void setOuterRect(QWidget* window, int left, int top, int width, int height)
{
    const QMargins margins = frameMargins(window);
    const int clientWidth = toPixels(width) - margins.left() - margins.right();
    const int clientHeight = toPixels(height) - margins.top() - margins.bottom();
    window->resize(qMax(1, clientWidth), qMax(1, clientHeight));
    moveOuter(window, left, top);
}

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize();
    return screen->geometry().size() * PerPixel;
}

} // namespace Twips
