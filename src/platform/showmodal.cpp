#include "platform/showmodal.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Ends the modal loop when the window hides.
class HideWatcher : public QObject
{
public:
    HideWatcher(QWidget* window, QEventLoop* loop) : m_loop(loop)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            m_loop->quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop* m_loop;
};

} // namespace

bool ShowModal(QWidget* window, QWidget* owner)
{
    QPointer<QWidget> guard(window);
    const bool deleteOnClose = window->testAttribute(Qt::WA_DeleteOnClose);
    window->winId(); // the native window, so that it can be stacked over the owner
    if (owner && owner->window()->windowHandle())
        window->windowHandle()->setTransientParent(owner->window()->windowHandle());
    window->setWindowModality(Qt::ApplicationModal);
    window->show();

    QEventLoop loop;
    HideWatcher watcher(window, &loop);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (window->isVisible())
        loop.exec(QEventLoop::DialogExec);

    if (!guard)
        return false;
    // Closing a WA_DeleteOnClose window takes the attribute away as it
    // schedules the deletion; a window that only hid itself keeps it. The
    // deletion is done here and now: a later turn of the event loop could
    // come after the caller has shown the dying window again.
    if (deleteOnClose && !guard->testAttribute(Qt::WA_DeleteOnClose)) {
        delete guard.data();
        return false;
    }
    return !guard->isVisible();
}
