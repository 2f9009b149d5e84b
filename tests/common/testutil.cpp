/*
 * Gives the form tests their look, a way to act on a modal dialog, and checks of dialogs and
 * controls measured in twips. whenModal() must be called before the dialog is opened, because the
 * opener blocks and only the event loop still runs the timer. The verify functions use the Qt Test
 * macros, which normally record a failure and return from the helper alone, so the calling test
 * goes on after it.
 */
#include "testutil.h"

#include "platform/look.h"
#include "platform/twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace TestUtil {

void applyLook()
{
    Look::apply(*qApp);
}

void whenModal(std::function<void(QWidget*)> action, int timeoutMs)
{
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, clock, action, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopped before the action runs: the action may spin the event loop, and a timer
            // still running could then call it a second time.
            poll->stop();
            poll->deleteLater();
            action(modal);
        } else if (clock->elapsed() > timeoutMs) {
            // No modal came in time: the timer removes itself and the action is never called,
            // without a failure being reported here.
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

void verifyFixedDialog(QWidget* dialog, const QString& name, const QString& caption,
                       QSize clientTwips)
{
    QCOMPARE(dialog->objectName(), name);
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->size(),
             QSize(Twips::toPixels(clientTwips.width()), Twips::toPixels(clientTwips.height())));
    // Equal minimum and maximum sizes are what keeps the user from resizing the dialog.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    const QList<QSize> sizes = dialog->windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
}

void verifyControl(QWidget* parent, const QString& name, const QString& caption, const QRect& twips)
{
    auto* control = parent->findChild<QWidget*>(name);
    QVERIFY(control);
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), caption);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        QCOMPARE(edit->text(), caption);
    else
        QCOMPARE(qobject_cast<QPushButton*>(control)->text(), caption);
    QCOMPARE(control->geometry(),
             Twips::toPixels(twips.left(), twips.top(), twips.width(), twips.height()));
    // The caption fits within the control's frame.
    QVERIFY(control->fontMetrics().horizontalAdvance(caption) <= control->width() - 4);
}

} // namespace TestUtil
