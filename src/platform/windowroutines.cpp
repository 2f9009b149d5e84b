/*
 * Places windows by their outer rectangles, keeps them on top, picks a parent for dialogs and
 * delays work until a window has its frame. For the delay, WhenFramed() attaches a FrameWatcher
 * that filters the window's events, queues the routine once when the margins are known, and then
 * deletes itself.
 */
#include "platform/windowroutines.h"

#include "platform/twips.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void MakeTopmost(QWidget* window)
{
    if (!window)
        return;
    if (!window->windowHandle())
        window->winId(); // creates the native window without showing it
    // The flag is set on the handle because QWidget::setWindowFlag() would hide a window that is
    // showing.
    if (QWindow* handle = window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, true);
}

void CenterOnScreen(QWidget* window)
{
    const QSize screen = Twips::screenSize();
    const QRect outer = Twips::outerRect(window);
    // Dividing by 2.0 keeps half twips until moveOuter() rounds. A window larger than the screen
    // gets negative coordinates.
    Twips::moveOuter(window, (screen.width() - outer.width()) / 2.0,
                     (screen.height() - outer.height()) / 2.0);
}

void CenterOverMain(QWidget* window, const QWidget* mainWindow)
{
    const QRect main = Twips::outerRect(mainWindow);
    const QRect outer = Twips::outerRect(window);
    Twips::moveOuter(window, main.left() + (main.width() - outer.width()) / 2.0,
                     main.top() + (main.height() - outer.height()) / 2.0);
}

QWidget* ActiveWindowOr(QWidget* fallback)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return fallback;
}

namespace {

class FrameWatcher : public QObject
{
public:
    // The window is the watcher's parent, so a window that is never framed takes its watcher with
    // it.
    FrameWatcher(QWidget* window, std::function<void()> routine)
        : QObject(window), m_window(window), m_routine(std::move(routine))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && !m_done) {
            const auto type = event->type();
            if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                type == QEvent::WindowActivate)
                check();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void check()
    {
        QWindow* handle = m_window->windowHandle();
        // Null margins mean no frame yet; the filter stays and looks again at the next event.
        if (!handle || handle->frameMargins().isNull())
            return;
        m_done = true;
        m_window->removeEventFilter(this);
        // Let the event that told us finish before the routine moves the window.
        QTimer::singleShot(0, m_window, [routine = m_routine] { routine(); });
        // The watcher is still inside its own event filter, so it cannot be deleted at once. The
        // queued call has its own copy of the routine.
        deleteLater();
    }

    QPointer<QWidget> m_window;
    std::function<void()> m_routine;
    bool m_done = false;
};

} // namespace

void WhenFramed(QWidget* window, std::function<void()> routine)
{
    new FrameWatcher(window, std::move(routine));
}
