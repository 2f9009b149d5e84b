#include "dialogtest.h"

#include "platform/bytelineedit.h"
#include "platform/bytetextedit.h"

#include <QPointer>
#include <QRadioButton>

using namespace DialogTest;

namespace {

ByteLineEdit* box(QWidget* dialog, const char* name)
{
    return static_cast<ByteLineEdit*>(control(dialog, name));
}

QRadioButton* option(QWidget* dialog, int number)
{
    return dialog->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(number));
}

// A click on the option's button, through the window.
void choose(QWidget* dialog, int number)
{
    QRadioButton* button = option(dialog, number);
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(dialog, QPoint(8, button->height() / 2)));
}

// What the dialog shows: the selected option, the ammunition and the amount.
QStringList shown(QWidget* dialog)
{
    QString selected;
    for (int number = 1; number <= 6; ++number) {
        if (option(dialog, number)->isChecked())
            selected = option(dialog, number)->objectName();
    }
    return {selected, QString::fromLatin1(box(dialog, "Text1")->bytes()),
            QString::fromLatin1(box(dialog, "Text2")->bytes())};
}

} // namespace

class TestWeaponDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    void init()
    {
        m_editor = startRun(m_dialogs, Extras::Shown);
        m_editor->show();
    }

    void cleanup() { endRun(m_dialogs, m_editor); }

    void okAtOnce()
    {
        QStringList state;
        QWidget* focus = nullptr;
        open(m_editor, "Command20", [&](QWidget* dialog) {
            state = shown(dialog);
            focus = dialog->focusWidget();
            click(dialog, "Command1");
        });
        QCOMPARE(state, (QStringList{"Option1", "Shells", "255"}));
        QCOMPARE(focus ? focus->objectName() : QString(), QStringLiteral("Option1"));
        QCOMPARE(m_editor->text()->bytes(), QByteArray("give 3;give s 255"));
        QCOMPARE(m_editor->text()->selStart(), 17);
        QCOMPARE(m_editor->text()->selLength(), 0);
        QTRY_COMPARE(QApplication::activeWindow(), m_editor);
    }

    void everyOption_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("ammunition");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("Double Barrelled Shotgun")
            << 1 << QByteArray("Shells") << QByteArray("give 3;give s 255");
        QTest::newRow("Nailgun") << 2 << QByteArray("Nails") << QByteArray("give 4;give n 255");
        QTest::newRow("Supernailgun")
            << 3 << QByteArray("Nails") << QByteArray("give 5;give n 255");
        QTest::newRow("Grenade Launcher")
            << 4 << QByteArray("Rckts") << QByteArray("give 6;give r 255");
        QTest::newRow("Rocket Launcher")
            << 5 << QByteArray("Rckts") << QByteArray("give 7;give r 255");
        QTest::newRow("Thunderbolt") << 6 << QByteArray("Cells") << QByteArray("give 8;give c 255");
    }
    void everyOption()
    {
        QFETCH(int, number);
        QFETCH(QByteArray, ammunition);
        QFETCH(QByteArray, expected);
        QByteArray shownAmmunition;
        open(m_editor, "Command20", [&](QWidget* dialog) {
            // Another weapon first, so that the option's own row is what counts.
            choose(dialog, number == 6 ? 5 : 6);
            choose(dialog, number);
            shownAmmunition = box(dialog, "Text1")->bytes();
            click(dialog, "Command1");
        });
        QCOMPARE(shownAmmunition, ammunition);
        QCOMPARE(m_editor->text()->bytes(), expected);
        QCOMPARE(m_editor->text()->selStart(), int(expected.size()));
    }

    void reopeningResets()
    {
        QStringList before, reopened, afterOk;
        open(m_editor, "Command20", [&](QWidget* dialog) {
            choose(dialog, 6);
            box(dialog, "Text2")->setBytes("100");
            before = shown(dialog);
            click(dialog, "Command2");
        });
        open(m_editor, "Command20", [&](QWidget* dialog) {
            reopened = shown(dialog);
            choose(dialog, 2);
            box(dialog, "Text2")->setBytes("50");
            click(dialog, "Command1");
        });
        open(m_editor, "Command20", [&](QWidget* dialog) {
            afterOk = shown(dialog);
            click(dialog, "Command2");
        });
        QCOMPARE(before, (QStringList{"Option6", "Cells", "100"}));
        QCOMPARE(reopened, (QStringList{"Option1", "Shells", "255"}));
        QCOMPARE(afterOk, (QStringList{"Option1", "Shells", "255"}));
        QCOMPARE(m_editor->text()->bytes(), QByteArray("give 4;give n 50"));
    }

    void clearedAmountBecomesZero()
    {
        QByteArray cleared, typed;
        int caret = -1;
        open(m_editor, "Command20", [&](QWidget* dialog) {
            ByteLineEdit* amount = box(dialog, "Text2");
            amount->selectAll();
            QTest::keyClick(amount, Qt::Key_Backspace);
            cleared = amount->bytes();
            caret = amount->selStart();
            QTest::keyClick(amount, Qt::Key_7);
            typed = amount->bytes();
            click(dialog, "Command1");
        });
        QCOMPARE(cleared, QByteArray("0"));
        QCOMPARE(caret, 1);
        QCOMPARE(typed, QByteArray("07"));
        QCOMPARE(m_editor->text()->bytes(), QByteArray("give 3;give s 07"));
        QCOMPARE(m_editor->text()->selStart(), 16);
    }

    void amountAsTyped()
    {
        open(m_editor, "Command20", [&](QWidget* dialog) {
            ByteLineEdit* amount = box(dialog, "Text2");
            amount->selectAll();
            QTest::keyClicks(amount, "1; x");
            click(dialog, "Command1");
        });
        QCOMPARE(m_editor->text()->bytes(), QByteArray("give 3;give s 1; x"));
        QCOMPARE(m_editor->text()->selStart(), 18);
    }

    void cancelAndCloseBoxInsertNothing()
    {
        m_editor->text()->setBytes("abcdef");
        m_editor->text()->setSelection(1, 3);
        open(m_editor, "Command20", [&](QWidget* dialog) {
            choose(dialog, 4);
            click(dialog, "Command2");
        });
        QPointer<QWidget> closed;
        open(m_editor, "Command20", [&](QWidget* dialog) {
            closed = dialog;
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTest::keyClick(box(dialog, "Text2"), Qt::Key_Return);
            closeBox(dialog);
        });
        QTRY_VERIFY(closed.isNull());
        QCOMPARE(m_editor->text()->bytes(), QByteArray("abcdef"));
        QCOMPARE(m_editor->text()->selStart(), 1);
        QCOMPARE(m_editor->text()->selLength(), 3);

        // Created again in its design state.
        QStringList state;
        open(m_editor, "Command20", [&](QWidget* dialog) {
            state = shown(dialog);
            click(dialog, "Command1");
        });
        QCOMPARE(state, (QStringList{"Option1", "Shells", "255"}));
        QCOMPARE(m_editor->text()->bytes(), QByteArray("agive 3;give s 255ef"));
        QCOMPARE(m_editor->text()->selStart(), 18);
    }

    void separatorAndSelection_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("caret");
        QTest::newRow("after a letter")
            << QByteArray("ab") << 2 << 0 << QByteArray("ab;give 3;give s 255") << 20;
        QTest::newRow("caret at 1")
            << QByteArray("ab") << 1 << 0 << QByteArray("agive 3;give s 255b") << 18;
        QTest::newRow("after a semicolon")
            << QByteArray("ab;") << 3 << 0 << QByteArray("ab;give 3;give s 255") << 20;
        QTest::newRow("after a quote")
            << QByteArray("ab\"") << 3 << 0 << QByteArray("ab\"give 3;give s 255") << 20;
        QTest::newRow("selection")
            << QByteArray("abcdef") << 2 << 2 << QByteArray("ab;give 3;give s 255ef") << 20;
        QTest::newRow("selection after a semicolon")
            << QByteArray("a;cdef") << 2 << 2 << QByteArray("a;give 3;give s 255ef") << 19;
    }
    void separatorAndSelection()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QByteArray, expected);
        QFETCH(int, caret);
        verifyInsertion(
            m_editor, text, selStart, selLength, "Command20",
            [](QWidget* dialog) { click(dialog, "Command1"); }, expected, caret);
    }

private:
    std::unique_ptr<EditorDialogs> m_dialogs;
    ScriptEditor* m_editor = nullptr;
};

QTEST_MAIN(TestWeaponDialog)
#include "tst_weapondialog.moc"
