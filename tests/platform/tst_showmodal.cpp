#include "platform/showmodal.h"
#include "platform/windowholder.h"
#include "testutil.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// A dialog as the program's dialogs are: its button hides it, its close
// box destroys it.
QDialog* makeDialog()
{
    auto* dialog = new QDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* hide = new QPushButton(QStringLiteral("Hide"), dialog);
    hide->setObjectName(QStringLiteral("Hide"));
    QObject::connect(hide, &QPushButton::clicked, dialog, &QWidget::hide);
    return dialog;
}

} // namespace

class TestShowModal : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_owner = std::make_unique<QWidget>();
        m_owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    }
    void cleanup() { m_owner.reset(); }

    // Hidden by its button, the window stays alive for the next showing,
    // and it was shown application-modal over its owner.
    void hidingKeepsTheWindow()
    {
        WindowHolder<QDialog> holder(makeDialog);
        QPointer<QDialog> first = holder.get();
        bool modalOverOwner = false;
        TestUtil::whenModal([&](QWidget* modal) {
            modalOverOwner = modal == first && modal->windowModality() == Qt::ApplicationModal &&
                             modal->windowHandle()->transientParent() == m_owner->windowHandle();
            modal->findChild<QPushButton*>(QStringLiteral("Hide"))->click();
        });
        QVERIFY(ShowModal(holder.get(), m_owner.get()));
        QVERIFY(modalOverOwner);
        QVERIFY(first);
        QVERIFY(!first->isVisible());
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(holder.get(), first.data());
        delete first;
    }

    // Closed by its close box, the window is gone as soon as ShowModal
    // returns, so that the next use, even in the same routine, creates it
    // afresh; one that is destroyed while shown ends the showing too.
    void closingDestroysTheWindowAtOnce_data()
    {
        QTest::addColumn<bool>("destroyedWhileShown");
        QTest::newRow("close box") << false;
        QTest::newRow("destroyed while shown") << true;
    }
    void closingDestroysTheWindowAtOnce()
    {
        QFETCH(bool, destroyedWhileShown);
        WindowHolder<QDialog> holder(makeDialog);
        QPointer<QDialog> first = holder.get();
        TestUtil::whenModal([&](QWidget* modal) {
            if (destroyedWhileShown)
                delete modal;
            else
                modal->windowHandle()->close();
        });
        QVERIFY(!ShowModal(holder.get(), m_owner.get()));
        QVERIFY(first.isNull());

        QDialog* next = holder.get();
        TestUtil::whenModal([](QWidget* modal) {
            modal->findChild<QPushButton*>(QStringLiteral("Hide"))->click();
        });
        QVERIFY(ShowModal(next, m_owner.get()));
        delete next;
    }

private:
    std::unique_ptr<QWidget> m_owner;
};

QTEST_MAIN(TestShowModal)
#include "tst_showmodal.moc"
