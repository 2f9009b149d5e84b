/*
 * Converts between twips and pixels, and measures and moves windows by their outer rectangle. The
 * frame is read from the platform window, which is created on demand. The last margins that were
 * not null are kept in one static value shared by the windows, and stand in for a frame that is
 * not known yet.
 */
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
    // The four values are rounded one by one, so a left of 22 and a width of 22 give 1 and 1,
    // although 44 twips alone would give 3.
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

// The platform window of a top-level widget, created when needed, so that
// Qt places every window the same way: QWidget::move() then places the
// frame as far as the platform knows it.
QWindow* platformWindow(const QWidget* window)
{
    if (!window->isWindow())
        return nullptr;
    if (!window->testAttribute(Qt::WA_WState_Created))
        const_cast<QWidget*>(window)->winId();
    return window->windowHandle();
}

QMargins knownFrame(const QWidget* window)
{
    QWindow* handle = platformWindow(window);
    return handle ? handle->frameMargins() : QMargins();
}

QMargins frameMargins(const QWidget* window)
{
    const QMargins margins = knownFrame(window);
    if (!margins.isNull()) {
        lastSeenFrame() = margins;
        return margins;
    }
    return lastSeenFrame();
}

QRect outerRect(const QWidget* window)
{
    const QMargins known = knownFrame(window);
    const QMargins margins = frameMargins(window);
    const QRect inner = window->geometry();
    // The position uses only the frame the platform reports, while the size may use the remembered
    // one. An unframed window at pixel 100 starts at 1500 twips, yet a remembered border of 4
    // pixels on each side already adds 120 twips to its width.
    const QPoint topLeft = inner.topLeft() - QPoint(known.left(), known.top());
    const QSize size =
        inner.size() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    return QRect(fromPixels(topLeft.x()), fromPixels(topLeft.y()), fromPixels(size.width()),
                 fromPixels(size.height()));
}

void moveOuter(QWidget* window, double left, double top)
{
    // Called for its side effect: the native window must exist before the move.
    platformWindow(window);
    window->move(toPixels(left), toPixels(top));
}

void setOuterRect(QWidget* window, int left, int top, int width, int height)
{
    const QMargins margins = frameMargins(window);
    const int clientWidth = toPixels(width) - margins.left() - margins.right();
    const int clientHeight = toPixels(height) - margins.top() - margins.bottom();
    // A frame larger than the requested size would leave a negative client size, hence at least
    // one pixel.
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
