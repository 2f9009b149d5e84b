/*
 * Runs the key prompt through modal showings and checks what it shows, reports and leaves behind.
 * init() creates a new prompt before a test. ask() returns when the prompt has been hidden or
 * destroyed, so a test that shows it first queues ModalScript steps, which act on the window from
 * inside that call. The outcome comes back in two ways: the answered signal carries a command and
 * a key text, and the return value of ask() is true if the prompt was hidden and false if it was
 * destroyed.
 */
#include "modalscript.h"
#include "namer/keyprompt.h"
#include "platform/bytelineedit.h"
#include "platform/twips.h"
#include "testutil.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

// The control that takes the keyboard focus when the window is active:
// its focus child. (A window shown again is not always activated again on
// a desktop without a window manager; the focus child is what the prompt
// sets.)
QString focusChild(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// Presses a button as a mouse click does: it takes the focus first.
void clickButton(QWidget* modal, const QString& name, QStringList& log)
{
    // A programmatic click does not move the focus by itself. Without this step the key box would
    // keep the focus throughout, and a check that the prompt puts it back there would prove
    // nothing.
    if (auto* button = modal->findChild<QWidget*>(name))
        button->setFocus(Qt::MouseFocusReason);
    // press(name) builds a script step; it is called on the spot with the current window and log.
    ModalScript::press(name)(modal, log);
}

using Answer = QPair<QByteArray, QByteArray>;

// Turns the recorded signals into pairs of command and key, in the order of emission, so that one
// comparison checks the values and the number of signals together.
QList<Answer> reported(const QSignalSpy& spy)
{
    QList<Answer> list;
    for (const QList<QVariant>& arguments : spy)
        list << Answer(arguments.at(0).toByteArray(), arguments.at(1).toByteArray());
    return list;
}

} // namespace

class TestKeyPrompt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }
    // Its close box destroys the prompt.
    void init() { m_prompt = new KeyPrompt; }
    // data() is null if a test closed the prompt by its close box, and deleting a null pointer
    // does nothing.
    void cleanup() { delete m_prompt.data(); }

    void window() { TestUtil::verifyFixedDialog(m_prompt, "Form3", "Vusk", QSize(2775, 1215)); }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Label1") << "Label1"
                                << "" << QRect(120, 120, 2535, 255);
        QTest::newRow("Text1") << "Text1"
                               << "" << QRect(120, 480, 2535, 285);
        // The buttons overlap by 15 twips: Command1 ends at 120 + 855 = 975 and Command2 begins at
        // 960, just as Command2 ends at 1815 and Command3 begins at 1800.
        QTest::newRow("Command1") << "Command1"
                                  << "Bind" << QRect(120, 840, 855, 255);
        QTest::newRow("Command2") << "Command2"
                                  << "Alias" << QRect(960, 840, 855, 255);
        QTest::newRow("Command3") << "Command3"
                                  << "Cancel" << QRect(1800, 840, 855, 255);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        TestUtil::verifyControl(m_prompt, name, caption, twips);
    }

    void focusOrderAndNoDefaultButton()
    {
        QStringList order;
        QWidget* widget = m_prompt->Text1();
        // Four controls take five rounds, so that the last entry shows the chain leading back to
        // Text1.
        for (int i = 0; i < 5; ++i) {
            order << widget->objectName();
            // The focus chain is a ring that also holds widgets the Tab key passes over, such as
            // labels; the loop moves on at least once and then skips those.
            do
                widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus));
        }
        QCOMPARE(order, (QStringList{"Text1", "Command1", "Command2", "Command3", "Text1"}));
        // Qt makes push buttons inside a QDialog auto-default unless told otherwise, and Enter in
        // the key box would then press one.
        for (QPushButton* button : m_prompt->findChildren<QPushButton*>()) {
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
    }

    // Every showing: topmost, the label of the usage, an empty key box
    // with the focus.
    void everyShowingIsPrepared_data()
    {
        QTest::addColumn<QByteArray>("usage");
        QTest::addColumn<QString>("label");
        // The usage ends in a blank because it is the start of a command; the label depends on
        // which usage is passed.
        QTest::newRow("name animation") << QByteArray("name ") << "Attach name animation to key:";
        QTest::newRow("flood sign") << QByteArray("say ") << "Attach flood sign to key:";
    }
    void everyShowingIsPrepared()
    {
        QFETCH(QByteArray, usage);
        QFETCH(QString, label);
        QStringList seen;
        auto look = [&](QWidget* modal, QStringList& log) {
            // Packs label, key text, focus child and topmost flag into one string with bars
            // between them. The empty key box therefore shows up as the two adjacent bars in
            // "||Text1|1".
            seen << m_prompt->Label1()->text() + u'|' + m_prompt->Text1()->text() + u'|' +
                        focusChild(modal) + u'|' +
                        QString::number(
                            bool(modal->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
            // Leaves a text in the box, and the next call leaves the focus on a button, so that
            // the second showing has something to reset.
            QTest::keyClicks(m_prompt->Text1(), QStringLiteral("old key"));
            clickButton(modal, QStringLiteral("Command1"), log);
        };
        // One step for each of the two ask() calls below, run on the same prompt object.
        ModalScript script({look, look});
        m_prompt->ask(usage);
        m_prompt->ask(usage);
        const QString expected = label + QStringLiteral("||Text1|1");
        QCOMPARE(seen, (QStringList{expected, expected}));
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Answer>("answer");
        // Both parts end in a blank ready for joining: the typed "j" is reported as "j " after the
        // command "bind ".
        QTest::newRow("bind") << QByteArray("j") << "Command1" << Answer("bind ", "j ");
        QTest::newRow("alias") << QByteArray("k") << "Command2" << Answer("alias ", "k ");
        QTest::newRow("blanks stay, case stays")
            << QByteArray("  My Key ") << "Command1" << Answer("bind ", "  My Key  ");
        // A blank counts as a key, unlike an empty box: the typed one and the added one make two.
        QTest::newRow("a blank is a key")
            << QByteArray(" ") << "Command2" << Answer("alias ", "  ");
        QTest::newRow("8-bit codes")
            << QByteArray("\x80\xff") << "Command1" << Answer("bind ", "\x80\xff ");
        // Cancel still emits the signal, with both parts empty, and drops the typed key.
        QTest::newRow("cancel") << QByteArray("j") << "Command3" << Answer("", "");
    }
    void answers()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QString, button);
        QFETCH(Answer, answer);
        // The spy has to exist before ask(), since it records just the signals emitted after its
        // own creation.
        QSignalSpy answered(m_prompt.data(), &KeyPrompt::answered);
        ModalScript script({[&](QWidget* modal, QStringList& log) {
            // Sets the bytes directly, because a row may hold codes such as 0x80 that are awkward
            // to send as key presses.
            m_prompt->Text1()->setBytes(typed);
            ModalScript::press(button)(modal, log);
        }});
        const bool hidden = m_prompt->ask("name ");
        QVERIFY(!m_prompt->isVisible());
        QVERIFY(hidden);
        QCOMPARE(reported(answered), QList<Answer>{answer});
    }

    void typedKeyIsKeptAsTyped()
    {
        QSignalSpy answered(m_prompt.data(), &KeyPrompt::answered);
        ModalScript script({[&](QWidget* modal, QStringList& log) {
            // Goes through real key events, unlike answers(). The blanks on both sides stay and
            // one more is added, so " mouse2 " comes back with two at the end.
            QTest::keyClicks(m_prompt->Text1(), QStringLiteral(" mouse2 "));
            ModalScript::press(QStringLiteral("Command2"))(modal, log);
        }});
        m_prompt->ask("say ");
        QCOMPARE(reported(answered), QList<Answer>{Answer("alias ", " mouse2  ")});
    }

    void emptyKeyIsRefused_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Bind") << "Command1";
        QTest::newRow("Alias") << "Command2";
    }
    void emptyKeyIsRefused()
    {
        QFETCH(QString, button);
        QSignalSpy answered(m_prompt.data(), &KeyPrompt::answered);
        QString afterMessage;
        // One ask() call uses three steps: the button press, the message box it raises, and the
        // prompt again once the box is gone.
        ModalScript script(
            {[&](QWidget* modal, QStringList& log) { clickButton(modal, button, log); },
             ModalScript::pressOk(),
             [&](QWidget* modal, QStringList& log) {
                 // Taken while the prompt is still up: visible, the focus moved back from the
                 // button to the key box, and no answer sent so far, which gives "1|Text1|0".
                 afterMessage = QString::number(modal->isVisible()) + u'|' + focusChild(modal) +
                                u'|' + QString::number(answered.count());
                 // The refusal keeps the prompt open, so Cancel is needed to let ask() return; the
                 // one empty answer checked below comes from it.
                 ModalScript::press(QStringLiteral("Command3"))(modal, log);
             }});
        m_prompt->ask("name ");
        QCOMPARE(script.log(),
                 (QStringList{"Form3 Vusk", "MessageBox warning Vusk: Must have a key to attach!",
                              "Form3 Vusk"}));
        QCOMPARE(afterMessage, QStringLiteral("1|Text1|0"));
        QCOMPARE(reported(answered), QList<Answer>{Answer("", "")});
    }

    void closeBoxLeavesWithoutAnAnswer()
    {
        QSignalSpy answered(m_prompt.data(), &KeyPrompt::answered);
        ModalScript script({[&](QWidget* modal, QStringList& log) {
            // A key is waiting in the box, so an empty answer shows that closing discards it.
            QTest::keyClicks(m_prompt->Text1(), QStringLiteral("j"));
            ModalScript::closeBox()(modal, log);
        }});
        const bool hidden = m_prompt->ask("name ");
        // Destroyed, and so no longer shown.
        QVERIFY(m_prompt.isNull());
        QVERIFY(!hidden);
        QCOMPARE(reported(answered), QList<Answer>{Answer("", "")});
    }

    void enterAndEscapePressNothing()
    {
        QSignalSpy answered(m_prompt.data(), &KeyPrompt::answered);
        bool stillShown = false;
        // Both steps belong to a single showing: the first leaves the prompt open, and the second
        // ends it with Cancel.
        ModalScript script({[&](QWidget* modal, QStringList&) {
                                QTest::keyClicks(m_prompt->Text1(), QStringLiteral("j"));
                                for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                                    QTest::keyClick(m_prompt->Text1(), key);
                                // Escape goes to the window as well as to the key box, since a
                                // plain QDialog would close on it.
                                QTest::keyClick(modal, Qt::Key_Escape);
                                stillShown = modal->isVisible();
                            },
                            ModalScript::press(QStringLiteral("Command3"))});
        m_prompt->ask("name ");
        QVERIFY(stillShown);
        // Exactly one answer, the empty one of Cancel, so the keys before it reported nothing.
        QCOMPARE(reported(answered), QList<Answer>{Answer("", "")});
    }

private:
    // Becomes null by itself when the close box destroys the prompt; cleanup() and the close box
    // test depend on that.
    QPointer<KeyPrompt> m_prompt;
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(TestKeyPrompt)
#include "tst_keyprompt.moc"
