/*
 * Runs the usage chooser through modal showings and checks which usage it reports. As ask()
 * returns once the window is hidden or destroyed, ModalScript steps queued beforehand press the
 * buttons from inside the call. A choice arrives through the usageChosen signal, while the return
 * value of ask() tells hiding (true) from destruction by the close box (false). Cancelling and
 * closing both leave the signal silent.
 */
#include "modalscript.h"
#include "namer/usagechooser.h"
#include "platform/twips.h"
#include "testutil.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class TestUsageChooser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }
    // Its close box destroys the chooser.
    void init() { m_chooser = new UsageChooser; }
    // Null after the close box test, where the delete then does nothing.
    void cleanup() { delete m_chooser.data(); }

    void window() { TestUtil::verifyFixedDialog(m_chooser, "Form2", "Vusk", QSize(2775, 1455)); }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Label1") << "Label1"
                                << "Select a frame usage:" << QRect(120, 120, 2535, 255);
        // The two choices stand side by side above Cancel and share its edges: Command2 ends at
        // 1440 + 1215 = 2655, the same as 120 + 2535 for Command3.
        QTest::newRow("Command1") << "Command1"
                                  << "Name Animation" << QRect(120, 480, 1215, 495);
        QTest::newRow("Command2") << "Command2"
                                  << "Flood Sign" << QRect(1440, 480, 1215, 495);
        QTest::newRow("Command3") << "Command3"
                                  << "Cancel" << QRect(120, 1080, 2535, 255);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        TestUtil::verifyControl(m_chooser, name, caption, twips);
    }

    void focusOrderAndNoDefaultButton()
    {
        QStringList order;
        QWidget* widget = m_chooser->findChild<QWidget*>(QStringLiteral("Command1"));
        // One round more than there are buttons, to show that Tab leads from Cancel back to the
        // first.
        for (int i = 0; i < 4; ++i) {
            order << widget->objectName();
            do
                widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus));
        }
        QCOMPARE(order, (QStringList{"Command1", "Command2", "Command3", "Command1"}));
        // An auto-default button would be pressed by Enter, which enterAndEscapePressNothing()
        // rules out.
        for (QPushButton* button : m_chooser->findChildren<QPushButton*>()) {
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<QByteArray>>("usages");
        QTest::newRow("Name Animation") << "Command1" << QList<QByteArray>{"name "};
        QTest::newRow("Flood Sign") << "Command2" << QList<QByteArray>{"say "};
        // Cancel is told by the absence of a signal, not by an empty usage.
        QTest::newRow("Cancel") << "Command3" << QList<QByteArray>{};
    }
    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(QList<QByteArray>, usages);
        QSignalSpy chosen(m_chooser.data(), &UsageChooser::usageChosen);
        bool topmost = false;
        ModalScript script({[&](QWidget* modal, QStringList& log) {
            // Read while the window is shown, from the native window, which exists by then.
            topmost = modal->windowHandle()->flags() & Qt::WindowStaysOnTopHint;
            ModalScript::press(button)(modal, log);
        }});
        const bool hidden = m_chooser->ask();
        QVERIFY(topmost);
        QVERIFY(!m_chooser->isVisible());
        QVERIFY(hidden);
        QList<QByteArray> reported;
        for (const QList<QVariant>& arguments : chosen)
            reported << arguments.at(0).toByteArray();
        // Comparing whole lists also catches a choice that is reported twice.
        QCOMPARE(reported, usages);
        // A single log entry: one window was handled and no message box followed.
        QCOMPARE(script.log(), QStringList{QStringLiteral("Form2 Vusk")});
    }

    void enterAndEscapePressNothing()
    {
        QSignalSpy chosen(m_chooser.data(), &UsageChooser::usageChosen);
        bool stillShown = false;
        ModalScript script({[&](QWidget* modal, QStringList&) {
                                // Null when the application has no active window, as can happen
                                // without a window manager; the keys then go to the chooser
                                // itself.
                                QWidget* focus = QApplication::focusWidget();
                                for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                                    QTest::keyClick(focus ? focus : modal, key);
                                // Noted before the second step, which hides the chooser through
                                // Cancel.
                                stillShown = modal->isVisible();
                            },
                            ModalScript::press(QStringLiteral("Command3"))});
        m_chooser->ask();
        QVERIFY(stillShown);
        QCOMPARE(chosen.count(), 0);
        // Confirms that the script got through its Cancel step too, so the keys had not ended the
        // showing early.
        QVERIFY(script.finished());
    }

    void closeBoxChoosesNothing()
    {
        QSignalSpy chosen(m_chooser.data(), &UsageChooser::usageChosen);
        ModalScript script({ModalScript::closeBox()});
        // Closing hands control back with false; the pointer held here has been cleared by then.
        const bool hidden = m_chooser->ask();
        // Destroyed, and so no longer shown.
        QVERIFY(m_chooser.isNull());
        QVERIFY(!hidden);
        QCOMPARE(chosen.count(), 0);
    }

private:
    // Clears itself when the chooser is destroyed, so that tests and cleanup() can tell.
    QPointer<UsageChooser> m_chooser;
};

QTEST_MAIN(TestUsageChooser)
#include "tst_usagechooser.moc"
