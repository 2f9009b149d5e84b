/*
 * Presses the command buttons of a real, shown editor and compares the bytes, caret and selection
 * they leave in its text box. Buttons that ask a question open a modal input box, so the answer
 * has to be arranged before the click, which does not return until the box is closed. Other slots
 * cover the sign boxes, which decide between + and - for the next insertion, and pasting from the
 * clipboard. A new editor is made for each slot and data row, so no text or sign carries over.
 */
#include "editor/scripteditor.h"
#include "platform/bytelineedit.h"
#include "platform/bytetextedit.h"
#include "platform/clipboard.h"
#include "platform/inputbox.h"
#include "testutil.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// What the input box looked like when it was answered. The defaults stand until then, so `seen`
// tells whether the box came up at all.
struct SeenInputBox
{
    bool seen = false;
    QString title;
    QString prompt;
    QByteArray initialText;
    // Kept for comparing addresses; the editor under test owns the widget.
    QWidget* parent = nullptr;
};

// Answers the next input box: types `answer` and presses OK, or presses
// Cancel when `cancel` is set.
std::shared_ptr<SeenInputBox> answerInputBox(const QByteArray& answer, bool cancel = false)
{
    auto seen = std::make_shared<SeenInputBox>();
    // Capturing by value matters because the function has returned by the time this runs. The
    // copied shared pointer keeps the record alive and shared with the caller, even if the caller
    // drops its own.
    TestUtil::whenModal([=](QWidget* modal) {
        auto* box = qobject_cast<InputBox*>(modal);
        // Some other dialog is closed so that the click that opened it can return. `seen` stays
        // false, and the caller's check on it reports the mistake.
        if (!box) {
            modal->close();
            return;
        }
        auto* field = box->findChild<ByteLineEdit*>(QStringLiteral("Text1"));
        seen->seen = true;
        seen->title = box->windowTitle();
        seen->prompt = box->findChild<QLabel*>(QStringLiteral("Prompt"))->text();
        // Has to be read before setBytes below replaces it, or a text left from an earlier
        // question would go unnoticed.
        seen->initialText = field->bytes();
        seen->parent = box->parentWidget();
        field->setBytes(answer);
        // The click ends the modal loop, so everything worth recording is taken before it.
        box->findChild<QPushButton*>(cancel ? QStringLiteral("Cancel") : QStringLiteral("OK"))
            ->click();
    });
    return seen;
}

} // namespace

class TestToolCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    // Qt Test runs this before each slot and each data row. The wait for activation is needed
    // because QApplication::focusWidget(), checked further down, is null while no window of the
    // program is active.
    void init()
    {
        m_editor = std::make_unique<ScriptEditor>();
        m_editor->show();
        m_editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    }
    void cleanup() { m_editor.reset(); }

    // A ; goes in before the command unless the caret is at 0 or 1, or right after a ; or a double
    // quote. A line feed is no exception, so after "ab\r\n" the ; opens the second line. With
    // "ab", caret 2 and the answer k, the text grows to "ab;" (3), then "bind k " (10), then the
    // opening quote, which leaves the caret at 11, between the quotes.
    void promptedCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selection");

        // "B" and "A": the separator comes before the question and stays.
        QTest::newRow("B one-letter key") << "Command1" << QByteArray() << 0 << 0 << QByteArray("x")
                                          << false << QByteArray("bind x \"\"") << 8 << 0;
        QTest::newRow("A four-letter name")
            << "Command2" << QByteArray() << 0 << 0 << QByteArray("jump") << false
            << QByteArray("alias jump \"\"") << 12 << 0;
        QTest::newRow("B after a letter")
            << "Command1" << QByteArray("ab") << 2 << 0 << QByteArray("k") << false
            << QByteArray("ab;bind k \"\"") << 11 << 0;
        QTest::newRow("B after ;") << "Command1" << QByteArray("ab;") << 3 << 0 << QByteArray("k")
                                   << false << QByteArray("ab;bind k \"\"") << 11 << 0;
        QTest::newRow("B cancelled after a letter keeps the ;")
            << "Command1" << QByteArray("ab") << 2 << 0 << QByteArray() << true << QByteArray("ab;")
            << 3 << 0;
        // An empty answer counts as no answer, whether it came from OK or Cancel.
        QTest::newRow("A with OK on an empty box keeps the ;")
            << "Command2" << QByteArray("ab") << 2 << 0 << QByteArray() << false
            << QByteArray("ab;") << 3 << 0;
        // Inserting the ; replaces the selected "cd" before the question is asked, so cancelling
        // does not bring it back.
        QTest::newRow("B cancelled drops the selection for the ;")
            << "Command1" << QByteArray("abcdef") << 2 << 2 << QByteArray() << true
            << QByteArray("ab;ef") << 3 << 0;
        // At caret 1 no separator is due, so cancelling leaves the text as it was.
        QTest::newRow("B cancelled at caret 1")
            << "Command1" << QByteArray("a") << 1 << 0 << QByteArray() << true << QByteArray("a")
            << 1 << 0;
        QTest::newRow("A at the start of a second line")
            << "Command2" << QByteArray("ab\r\n") << 4 << 0 << QByteArray("f") << false
            << QByteArray("ab\r\n;alias f \"\"") << 14 << 0;

        // The other five ask first; no answer changes nothing.
        QTest::newRow("Say cancelled changes nothing")
            << "Command10" << QByteArray("ab") << 2 << 0 << QByteArray() << true << QByteArray("ab")
            << 2 << 0;
        QTest::newRow("Say cancelled keeps the selection")
            << "Command10" << QByteArray("abcdef") << 2 << 2 << QByteArray() << true
            << QByteArray("abcdef") << 2 << 2;
        QTest::newRow("Say two-letter word after a letter")
            << "Command10" << QByteArray("ab") << 2 << 0 << QByteArray("hi") << false
            << QByteArray("ab;say hi") << 9 << 0;
        // The character before the selection decides about the separator. Here it is b, so "cd"
        // gives way to ";say hi" and the caret lands at 2 + 7 = 9; in the next row it is a ; and
        // none is added.
        QTest::newRow("Say over a selection after a letter")
            << "Command10" << QByteArray("abcdef") << 2 << 2 << QByteArray("hi") << false
            << QByteArray("ab;say hief") << 9 << 0;
        QTest::newRow("Say over a selection after ;")
            << "Command10" << QByteArray("a;cdef") << 2 << 2 << QByteArray("hi") << false
            << QByteArray("a;say hief") << 8 << 0;
        // Blanks are an answer, not an empty one: "say " and three blanks make 7 bytes.
        QTest::newRow("Say three blanks")
            << "Command10" << QByteArray() << 0 << 0 << QByteArray("   ") << false
            << QByteArray("say    ") << 7 << 0;
        // The answer goes in as typed, without a check that it is a number.
        QTest::newRow("Impulse not a number")
            << "Command18" << QByteArray() << 0 << 0 << QByteArray("ten") << false
            << QByteArray("impulse ten") << 11 << 0;
        QTest::newRow("Echo after a double quote")
            << "Command12" << QByteArray("say \"") << 5 << 0 << QByteArray("x") << false
            << QByteArray("say \"echo x") << 11 << 0;
        QTest::newRow("Echo special characters")
            << "Command12" << QByteArray() << 0 << 0 << QByteArray("\xe1\x90\xff") << false
            << QByteArray("echo \xe1\x90\xff") << 8 << 0;
        QTest::newRow("Sound path with blanks")
            << "Command13" << QByteArray("ab") << 2 << 0 << QByteArray("misc/my sound.wav") << false
            << QByteArray("ab;play misc/my sound.wav") << 25 << 0;
        // Quotes and semicolons in the answer are not escaped or removed either.
        QTest::newRow("Name with a quote and ;")
            << "Command14" << QByteArray("x") << 1 << 0 << QByteArray("a\"b;c") << false
            << QByteArray("xname a\"b;c") << 11 << 0;
    }
    void promptedCommands()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QByteArray, answer);
        QFETCH(bool, cancel);
        QFETCH(QByteArray, expected);
        QFETCH(int, caret);
        QFETCH(int, selection);

        ByteTextEdit* box = m_editor->text();
        box->setBytes(text);
        box->setSelection(selStart, selLength);
        // Must come before the click, which blocks while the box is open.
        std::shared_ptr<SeenInputBox> seen = answerInputBox(answer, cancel);
        m_editor->button(qPrintable(button))->click();

        // Without this, a button that asks nothing would pass the rows where cancelling changes
        // nothing.
        QVERIFY(seen->seen);
        QCOMPARE(box->bytes(), expected);
        QCOMPARE(box->selStart(), caret);
        QCOMPARE(box->selLength(), selection);
        // The editor takes the focus back as the box closes.
        QCOMPARE(m_editor->focusWidget(), box);
    }

    // The string literals end up as QString, matching the column type; QFETCH needs the same name
    // and type as the column.
    void inputBoxAsksWithThePromptOverTheEditor_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("B") << "Command1"
                           << "Enter a key to bind:";
        QTest::newRow("A") << "Command2"
                           << "Enter a function to alias:";
        QTest::newRow("Say") << "Command10"
                             << "Enter what you want to say:";
        QTest::newRow("Impulse") << "Command18"
                                 << "Enter an impulse number you want to initiate:";
        QTest::newRow("Echo") << "Command12"
                              << "Enter what you want to echo:";
        QTest::newRow("Sound") << "Command13"
                               << "Enter path for sound to play:";
        QTest::newRow("Name") << "Command14"
                              << "Enter your name:";
    }
    void inputBoxAsksWithThePromptOverTheEditor()
    {
        QFETCH(QString, button);
        QFETCH(QString, prompt);
        // A real answer first, so that "one" would turn up in the second box if the field kept its
        // text.
        std::shared_ptr<SeenInputBox> first = answerInputBox("one");
        m_editor->button(qPrintable(button))->click();
        // The second question starts empty again.
        std::shared_ptr<SeenInputBox> seen = answerInputBox(QByteArray(), true);
        m_editor->button(qPrintable(button))->click();

        QVERIFY(first->seen);
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Vusk"));
        QCOMPARE(seen->prompt, prompt);
        QCOMPARE(seen->initialText, QByteArray());
        QCOMPARE(seen->parent, m_editor.get());
    }

    // Uses key presses instead of setBytes, so the field's own handling of typing, Return and
    // Escape is covered too.
    void inputBoxKeepsTypedBlanks()
    {
        auto answer = std::make_shared<QByteArray>("unset");
        TestUtil::whenModal([answer](QWidget* modal) {
            auto* field = modal->findChild<ByteLineEdit*>(QStringLiteral("Text1"));
            QTest::keyClicks(field, QStringLiteral("  "));
            QTest::keyClick(field, Qt::Key_Return);
        });
        *answer = InputBox::Ask(m_editor.get(), QStringLiteral("Vusk"), QStringLiteral("?"));
        // Return accepts the box, and the two blanks come back untrimmed.
        QCOMPARE(*answer, QByteArray("  "));

        TestUtil::whenModal([](QWidget* modal) {
            auto* field = modal->findChild<ByteLineEdit*>(QStringLiteral("Text1"));
            QTest::keyClicks(field, QStringLiteral("typed"));
            QTest::keyClick(field, Qt::Key_Escape);
        });
        *answer = InputBox::Ask(m_editor.get(), QStringLiteral("Vusk"), QStringLiteral("?"));
        // Escape discards "typed" and gives an empty result, the same as OK on an empty field, so
        // a caller of Ask cannot tell the two apart.
        QCOMPARE(*answer, QByteArray());
    }

    // These buttons insert at once, under the same separator rule as the prompted ones. "ab\r\ncd"
    // with caret 4 gets ";wait", 5 bytes, so the caret ends at 9.
    void directCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("caret");
        QTest::newRow("Wait on an empty text")
            << "Command23" << QByteArray() << 0 << 0 << QByteArray("wait") << 4;
        QTest::newRow("Wait at caret 1")
            << "Command23" << QByteArray("x") << 1 << 0 << QByteArray("xwait") << 5;
        QTest::newRow("Flash after a letter")
            << "Command11" << QByteArray("ab") << 2 << 0 << QByteArray("ab;bf") << 5;
        QTest::newRow("Wait at the start of a second line")
            << "Command23" << QByteArray("ab\r\ncd") << 4 << 0 << QByteArray("ab\r\n;waitcd") << 9;
        QTest::newRow("Wait over a selection after a letter")
            << "Command23" << QByteArray("abcdef") << 2 << 2 << QByteArray("ab;waitef") << 7;
        QTest::newRow("Wait over a selection after ;")
            << "Command23" << QByteArray("a;cdef") << 2 << 2 << QByteArray("a;waitef") << 6;
        QTest::newRow("Attack after a double quote")
            << "Command9" << QByteArray("x\"") << 2 << 0 << QByteArray("x\"+attack") << 9;
        QTest::newRow("Jump after ;")
            << "Command8" << QByteArray("ab;") << 3 << 0 << QByteArray("ab;+jump") << 8;
        QTest::newRow("Run at caret 0")
            << "Command7" << QByteArray("ab") << 0 << 0 << QByteArray("+speedab") << 6;
        // The ; and quote buttons insert their bare character with no separator. Otherwise this
        // row would give "ab;;ef".
        QTest::newRow("; over a selection")
            << "Command17" << QByteArray("abcdef") << 2 << 2 << QByteArray("ab;ef") << 3;
        QTest::newRow("; after ;")
            << "Command17" << QByteArray("a;") << 2 << 0 << QByteArray("a;;") << 3;
        QTest::newRow("quote after a letter")
            << "Command16" << QByteArray("ab") << 2 << 0 << QByteArray("ab\"") << 3;
        QTest::newRow("Wait after special characters")
            << "Command23" << QByteArray("\xe1\xe2") << 2 << 0 << QByteArray("\xe1\xe2;wait") << 7;
    }
    void directCommands()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QByteArray, expected);
        QFETCH(int, caret);

        ByteTextEdit* box = m_editor->text();
        box->setBytes(text);
        box->setSelection(selStart, selLength);
        // No answer is arranged, since these buttons open no box.
        m_editor->button(qPrintable(button))->click();
        QCOMPARE(box->bytes(), expected);
        QCOMPARE(box->selStart(), caret);
        QCOMPARE(box->selLength(), 0);
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // Binding leaves the caret at 8, right after the opening quote. A quote before the caret
    // suppresses the separator, so "wait" lands inside the quotes and the caret moves to 8 + 4 =
    // 12.
    void bindingThenWaitGoesBetweenTheQuotes()
    {
        answerInputBox("x");
        m_editor->button("Command1")->click();
        m_editor->button("Command23")->click();
        QCOMPARE(m_editor->text()->bytes(), QByteArray("bind x \"wait\""));
        QCOMPARE(m_editor->text()->selStart(), 12);
    }

    // A press inserts the sign shown at that moment and then flips the box, so a box shows what
    // comes next, not what was last inserted. Command7 works with Text2 and Command8 with Text3;
    // the two signs change independently.
    void signBoxesFlipAtEveryPress()
    {
        QCOMPARE(sign("Text2"), QByteArray("+"));
        QCOMPARE(sign("Text3"), QByteArray("+"));
        QCOMPARE(sign("Text4"), QByteArray("+"));
        QVERIFY(m_editor->signBox("Text2")->isReadOnly());

        click("Command7");
        QCOMPARE(m_editor->text()->bytes(), QByteArray("+speed"));
        QCOMPARE(sign("Text2"), QByteArray("-"));
        click("Command7");
        QCOMPARE(m_editor->text()->bytes(), QByteArray("+speed;-speed"));
        QCOMPARE(sign("Text2"), QByteArray("+"));
        click("Command8");
        QCOMPARE(m_editor->text()->bytes(), QByteArray("+speed;-speed;+jump"));
        QCOMPARE(sign("Text3"), QByteArray("-"));
        click("Command7");
        QCOMPARE(m_editor->text()->bytes(), QByteArray("+speed;-speed;+jump;+speed"));
        // The caret follows the last insertion: 6 + 1 + 6 + 1 + 5 + 1 + 6 = 26.
        QCOMPARE(m_editor->text()->selStart(), 26);
        QCOMPARE(sign("Text2"), QByteArray("-"));
        QCOMPARE(sign("Text3"), QByteArray("-"));
        QCOMPARE(sign("Text4"), QByteArray("+"));

        // Nothing ties a box to the text.
        m_editor->text()->setBytes(QByteArray());
        // Emptying the text did not reset Text3, which still shows the - left by the earlier
        // press, so "-jump" comes out with no "+jump" before it.
        click("Command8");
        QCOMPARE(m_editor->text()->bytes(), QByteArray("-jump"));
        QCOMPARE(sign("Text3"), QByteArray("+"));
    }

    void pasteInsertsTheBindingLinesOfAnExport()
    {
        // Takes in all byte values from 128 to 255, so a loss in the conversion to the clipboard
        // and back would show.
        QByteArray lines = "bind 1 \"exec \xe1\xec\xe9\"\r\nbind 2 \"exec ";
        for (int code = 128; code < 256; ++code)
            lines += char(code);
        lines += "\"\r\n";
        QVERIFY(Clipboard::setText(lines));

        ByteTextEdit* box = m_editor->text();
        box->setBytes("ab\r\ncd");
        // Caret 4 is where a command would get a ; in front. Paste adds none, and the caret ends
        // behind the pasted bytes.
        box->setSelStart(4);
        click("Command19");
        QCOMPARE(box->bytes(), QByteArray("ab\r\n") + lines + "cd");
        QCOMPARE(box->selStart(), 4 + int(lines.size()));
        QCOMPARE(QApplication::focusWidget(), box);
    }

    void pasteReplacesTheSelection()
    {
        QVERIFY(Clipboard::setText("XY"));
        ByteTextEdit* box = m_editor->text();
        box->setBytes("abcdef");
        box->setSelection(2, 2);
        click("Command19");
        QCOMPARE(box->bytes(), QByteArray("abXYef"));
        QCOMPARE(box->selStart(), 4);
    }

    // A clipboard without text pastes as an empty text: the selected "cd" goes and the caret stays
    // at 2. A picture alone is treated the same way.
    void pasteWithoutTextRemovesTheSelection_data()
    {
        QTest::addColumn<bool>("image");
        QTest::newRow("empty clipboard") << false;
        QTest::newRow("picture only") << true;
    }
    void pasteWithoutTextRemovesTheSelection()
    {
        QFETCH(bool, image);
        // Clipboard contents outlive the editor, so what an earlier slot put there has to go
        // first.
        QApplication::clipboard()->clear();
        if (image) {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QApplication::clipboard()->setImage(picture);
        }
        ByteTextEdit* box = m_editor->text();
        box->setBytes("abcdef");
        box->setSelection(2, 2);
        click("Command19");
        QCOMPARE(box->bytes(), QByteArray("abef"));
        QCOMPARE(box->selStart(), 2);
        QCOMPARE(box->selLength(), 0);
    }

    void caretsBeyondTheSixteenBitRangeWork()
    {
        // A script longer than 32767 bytes, the caret near its end.
        QByteArray text = QByteArray("bind x y\r\n").repeated(5000);
        ByteTextEdit* box = m_editor->text();
        box->setBytes(text);
        // 5000 lines of 10 bytes make 50000, and the caret goes to 49998, just before the last CR
        // LF. ";wait" moves it by 5 to 50003, which is size + 3; ";say hi" adds 7 more for size +
        // 10.
        box->setSelStart(int(text.size()) - 2);
        click("Command23");
        QCOMPARE(box->bytes(), text.left(text.size() - 2) + ";wait\r\n");
        QCOMPARE(box->selStart(), int(text.size()) + 3);

        answerInputBox("hi");
        click("Command10");
        QCOMPARE(box->bytes(), text.left(text.size() - 2) + ";wait;say hi\r\n");
        QCOMPARE(box->selStart(), int(text.size()) + 10);
    }

private:
    // For a button that asks a question, answerInputBox has to be called first.
    void click(const char* name) { m_editor->button(name)->click(); }
    // The cast is needed to reach bytes(), so the name has to belong to a ByteLineEdit.
    QByteArray sign(const char* name)
    {
        return qobject_cast<ByteLineEdit*>(m_editor->signBox(name))->bytes();
    }

    // Made in init() and destroyed in cleanup(), so pointers taken from it are valid within one
    // slot run.
    std::unique_ptr<ScriptEditor> m_editor;
};

// Widgets and the clipboard need a full QApplication, which this macro creates.
QTEST_MAIN(TestToolCommands)
#include "tst_toolcommands.moc"
