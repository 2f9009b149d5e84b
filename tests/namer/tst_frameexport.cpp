/*
 * Drives the copy commands of a real main window from the click to the clipboard and checks what
 * comes out: the log of modals shown, the scripts in a temporary folder, the clipboard text and
 * the exporter's state afterwards. run() is the hub: it hands a list of steps to a ModalScript,
 * sets off a button or menu item and returns the log. The steps answer the modals in the order
 * these open, so a list must match the course of the export. setFrame() prepares the frames, and
 * init() supplies a new folder, window and clipboard text, which keeps the tests independent of
 * their order.
 */
#include "app/mainwindow.h"
#include "modalscript.h"
#include "namer/frameexport.h"
#include "namer/keyprompt.h"
#include "namer/usagechooser.h"
#include "platform/bytelineedit.h"
#include "platform/bytetextedit.h"
#include "platform/clipboard.h"
#include "testutil.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Step = ModalScript::Step;

// A marker that init() puts on the clipboard. Finding it again shows that the export wrote nothing
// there; an empty clipboard could not be told from one the export had cleared.
const QByteArray Untouched = "clipboard before the export";
const QString CopyComplete = QStringLiteral("MessageBox information Vusk: Copy complete!");
const QString NamePrompt = QStringLiteral("Attach name animation to key:");
const QString SignPrompt = QStringLiteral("Attach flood sign to key:");
constexpr char Q = '"';

QByteArray codes128To255()
{
    QByteArray codes;
    // The counter is an int because an 8-bit one could never reach 256, and the loop would not
    // end.
    for (int code = 128; code < 256; ++code)
        codes += char(code);
    return codes;
}

// A message box refusing to write a script, as the log shows it.
QString cannotWrite(const QString& path, const QString& reason)
{
    // Both values go in with one call, so a "%2" inside the path stays as it is instead of being
    // replaced by the reason.
    return QStringLiteral("MessageBox warning Vusk: Cannot write \"%1\": %2.").arg(path, reason);
}

// A line of the log for a key prompt as it stood when it showed.
QString promptLine(const QString& caption, const QString& label, int frame)
{
    // The frame is the number the main window's label showed at that moment; prompt() reads it
    // there and builds the same line, so the expected and the logged text cannot differ in form.
    return QStringLiteral("Form3 %1 | %2 | frame %3").arg(caption, label).arg(frame);
}

} // namespace

// The tests follow four roads through the export. A and B copy the current frame, C and D all
// frames. A and C write "name" scripts and put "exec" lines on the clipboard; B and D put one
// "say" line there and write no file. In the chooser, Command1 leads to A or C, Command2 to B or
// D, and Command3 leaves without an export.
class TestFrameExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    // Runs before each test function and again before each of its data rows, so a row does not see
    // the files or frames of the row before. If a check fails here, QtTest skips the test function
    // itself.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_main = std::make_unique<MainWindow>();
        m_main->show();
        m_main->move(40, 30);
        // show() merely asks for the window. The wait lets it reach the screen before a test types
        // into it or compares positions.
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        // The tests use exporter() without a null check, so its existence is settled here.
        QVERIFY(exporter());
        QVERIFY(Clipboard::setText(Untouched));
    }
    void cleanup()
    {
        // The window goes first, while its folder still exists; destroying the QTemporaryDir
        // removes the folder with the scripts in it.
        m_main.reset();
        m_dir.reset();
    }

    // Road A: frame 2 is current and holds Ann; ann.cfg is chosen; key j,
    // "Bind". The Edit menu's twin does the same as the button.
    void currentFrameAsNameAnimation_data()
    {
        // The column holds the object name of a button or of a menu action; run() accepts both.
        QTest::addColumn<QString>("control");
        QTest::newRow("Copy Cur.") << "Command2";
        QTest::newRow("Copy Current Frame To Clipboard") << "m_xcurrent";
    }
    void currentFrameAsNameAnimation()
    {
        QFETCH(QString, control);
        m_main->selectFrameOption(2);
        // Typed with key events instead of setFrame(), so that the way from the box into the
        // stored frame is covered as well.
        QTest::keyClicks(m_main->Text3(), QStringLiteral("Ann"));
        QString storedWhenAsked;
        const QStringList log =
            run(control, {[&](QWidget* modal, QStringList& log) {
                              // Reads the stored frame while the chooser is still open. A look
                              // after the run could not tell whether the text had been stored
                              // before the first dialog or later.
                              storedWhenAsked = QString::fromLatin1(m_main->FrameText(2));
                              ModalScript::press(QStringLiteral("Command1"))(modal, log);
                          },
                          saveAs("ann.cfg"), prompt("j", "Command1"), ModalScript::pressOk()});
        QCOMPARE(log, (QStringList{"Form2 Vusk", "CommonDialog1 save ",
                                   promptLine("ann - Vusk", NamePrompt, 2), CopyComplete}));
        QCOMPARE(storedWhenAsked, QStringLiteral("Ann"));
        QCOMPARE(files(), QStringList{"ann.cfg"});
        QCOMPARE(content("ann.cfg"), QByteArray("name ") + Q + "Ann" + Q + "\r\n");
        // The "exec" line names the script without folder and extension: the chosen path ends in
        // "ann.cfg", the clipboard says "exec ann".
        QCOMPARE(Clipboard::text(),
                 QByteArray("bind ") + "j" + ' ' + Q + "exec " + "ann" + Q + "\r\n");
        // The usage word is cleared after the export, while the answer of the key prompt stays.
        // Command and key are kept with a blank at the end, so "bind " + "j " + the quoted part
        // makes the finished line.
        QCOMPARE(exporter()->state().UsageCommand, QByteArray());
        QCOMPARE(exporter()->state().CopyAllFrames, false);
        QCOMPARE(exporter()->state().AttachCommand, QByteArray("bind "));
        QCOMPARE(exporter()->state().AttachKey, QByteArray("j "));
        QCOMPARE(m_main->currentFrame(), 2);
        // The key prompt keeps its caption; the dialog offers the path next.
        QCOMPARE(exporter()->keyPrompt()->windowTitle(), QStringLiteral("ann - Vusk"));
        QCOMPARE(m_main->commonDialog().fileName(), path("ann.cfg"));
    }

    // Road C: frames 1 and 3 hold Ann and Bob; anim.cfg is chosen; j with
    // "Bind", then k with "Alias".
    void allFramesAsNameAnimation()
    {
        // Frame 3 is filled first, so frame 1 is current when the command starts. That the window
        // ends on frame 3 is then the work of the export, not of this setup.
        setFrame(3, "Bob");
        setFrame(1, "Ann");
        const QStringList log =
            run(QStringLiteral("Command14"),
                {ModalScript::press(QStringLiteral("Command1")), saveAs("anim.cfg"),
                 prompt("j", "Command1"), prompt("k", "Command2"), ModalScript::pressOk()});
        QCOMPARE(log, (QStringList{"Form2 Vusk", "CommonDialog1 save ",
                                   promptLine("anim1 - Vusk", NamePrompt, 1),
                                   promptLine("anim3 - Vusk", NamePrompt, 3), CopyComplete}));
        // The number put before the extension is that of the frame, not a running count: Bob in
        // frame 3 goes to "anim3.cfg", although it is the second script.
        QCOMPARE(files(), (QStringList{"anim1.cfg", "anim3.cfg"}));
        QCOMPARE(content("anim1.cfg"), QByteArray("name ") + Q + "Ann" + Q + "\r\n");
        QCOMPARE(content("anim3.cfg"), QByteArray("name ") + Q + "Bob" + Q + "\r\n");
        // One line for each answered prompt, in the order of the frames. The button pressed
        // decides the first word of its line, and both lines end in CR LF.
        QCOMPARE(Clipboard::text(), QByteArray("bind ") + "j" + ' ' + Q + "exec " + "anim1" + Q +
                                        "\r\n" + "alias " + "k" + ' ' + Q + "exec " + "anim3" + Q +
                                        "\r\n");
        expectCurrentFrame(3, "Bob");
        QCOMPARE(exporter()->state().CopyAllFrames, true);
        QCOMPARE(exporter()->state().UsageCommand, QByteArray());
    }

    // Road B: the current frame holds L1; key j, "Bind".
    void currentFrameAsFloodSign()
    {
        // A hex escape takes in all hex digits that follow it. The blanks and backslashes here end
        // the escapes in time; a letter from a to f straight after one would become part of it.
        const QByteArray l1 = "\x01\x01 \x8b\x8b \x01";
        setFrame(4, l1);
        const QStringList log =
            run(QStringLiteral("Command2"), {ModalScript::press(QStringLiteral("Command2")),
                                             prompt("j", "Command1"), ModalScript::pressOk()});
        QCOMPARE(log, (QStringList{"Form2 Vusk", promptLine("Vusk", SignPrompt, 4), CopyComplete}));
        // The frame's text stands between two "V" in a single line. Unlike the "exec" lines of
        // roads A and C, it has no CR LF at its end.
        QCOMPARE(Clipboard::text(),
                 QByteArray("bind ") + "j" + ' ' + Q + "say " + "V" + l1 + "V" + Q);
        QCOMPARE(files(), QStringList());
        QCOMPARE(exporter()->state().UsageCommand, QByteArray());
    }

    // Road D: frames 1 to 4 hold L1 to L4; key j, "Bind".
    void allFramesAsFloodSign_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("Copy All") << "Command14";
        QTest::newRow("Copy All Frames To Clipboard") << "m_xall";
    }
    void allFramesAsFloodSign()
    {
        QFETCH(QString, control);
        const QList<QByteArray> lines = {"\x01\x01\x01", "\x01 \x01", "\x8b\x8b\x8b", "\x8b \x8b"};
        // Filling upwards leaves frame 4 current. The prompt line expected below says frame 4, as
        // road D asks for one key and leaves the selection alone.
        for (int k = 1; k <= 4; ++k)
            setFrame(k, lines[k - 1]);
        const QStringList log = run(control, {ModalScript::press(QStringLiteral("Command2")),
                                              prompt("j", "Command1"), ModalScript::pressOk()});
        QCOMPARE(log, (QStringList{"Form2 Vusk", promptLine("Vusk", SignPrompt, 4), CopyComplete}));
        // The ";" stands between the "say" parts and not after the last: four frames give three of
        // them, all within one pair of quotes.
        QCOMPARE(Clipboard::text(), QByteArray("bind ") + "j" + ' ' + Q + "say " + "V" + lines[0] +
                                        "V" + ";" + "say " + "V" + lines[1] + "V" + ";" + "say " +
                                        "V" + lines[2] + "V" + ";" + "say " + "V" + lines[3] + "V" +
                                        Q);
        QCOMPARE(files(), QStringList());
    }

    // "Cancel" or the close box of the chooser: nothing at all.
    void chooserLeftWithoutUsage_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("allFrames");
        QTest::newRow("Copy Cur., Cancel") << "Command2" << false << false;
        QTest::newRow("Copy All, Cancel") << "Command14" << false << true;
        QTest::newRow("menu, current, close box") << "m_xcurrent" << true << false;
        QTest::newRow("menu, all, close box") << "m_xall" << true << true;
    }
    void chooserLeftWithoutUsage()
    {
        QFETCH(QString, control);
        QFETCH(bool, closeBox);
        QFETCH(bool, allFrames);
        setFrame(1, "Ann");
        // A QPointer turns null when its object is deleted. Taken before the run, it shows below
        // that the close box destroys the chooser, while "Cancel" keeps it for the next command.
        const QPointer<UsageChooser> chooser = exporter()->usageChooser();
        const QStringList log =
            run(control, {closeBox ? ModalScript::closeBox() : ModalScript::press("Command3")});
        QCOMPARE(log, QStringList{"Form2 Vusk"});
        QCOMPARE(Clipboard::text(), Untouched);
        QCOMPARE(files(), QStringList());
        QCOMPARE(exporter()->state().UsageCommand, QByteArray());
        // The copy command itself sets this flag, before the chooser is answered. It therefore
        // reads true after "Copy All" even though nothing was exported.
        QCOMPARE(exporter()->state().CopyAllFrames, allFrames);
        QCOMPARE(chooser.isNull(), closeBox);
        // A closed chooser comes back afresh at the next copy command.
        QCOMPARE(run(control, {ModalScript::press("Command3")}), QStringList{"Form2 Vusk"});
    }

    void saveDialogCancelled_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("current frame") << "Command2";
        QTest::newRow("all frames") << "Command14";
    }
    void saveDialogCancelled()
    {
        QFETCH(QString, control);
        setFrame(1, "Ann");
        const QStringList log =
            run(control, {ModalScript::press("Command1"), ModalScript::cancelFile()});
        // The log ends with the save dialog: without a path there is no key prompt and no closing
        // message.
        QCOMPARE(log, (QStringList{"Form2 Vusk", "CommonDialog1 save "}));
        QCOMPARE(files(), QStringList());
        QCOMPARE(Clipboard::text(), Untouched);
        QCOMPARE(m_main->commonDialog().fileName(), QString());
        QCOMPARE(exporter()->state().UsageCommand, QByteArray());
    }

    // The script stays written; nothing goes to the clipboard; no message.
    void currentFramePromptUnanswered_data()
    {
        QTest::addColumn<QString>("leaving");
        QTest::newRow("Cancel") << "Command3";
        QTest::newRow("close box") << "close";
    }
    void currentFramePromptUnanswered()
    {
        QFETCH(QString, leaving);
        setFrame(1, "Ann");
        // Watches the prompt that is about to be used. As with the chooser, the close box deletes
        // it and "Cancel" does not.
        const QPointer<KeyPrompt> firstPrompt = exporter()->keyPrompt();
        const QStringList log = run(
            "Command2", {ModalScript::press("Command1"), saveAs("ann.cfg"), prompt("j", leaving)});
        QCOMPARE(log, (QStringList{"Form2 Vusk", "CommonDialog1 save ",
                                   promptLine("ann - Vusk", NamePrompt, 1)}));
        // The script is written before the prompt opens, so leaving the prompt comes too late to
        // hold it back.
        QCOMPARE(content("ann.cfg"), QByteArray("name \"Ann\"\r\n"));
        QCOMPARE(Clipboard::text(), Untouched);
        QCOMPARE(firstPrompt.isNull(), leaving == QLatin1String("close"));
    }

    // An empty frame is not passed over when it is the current one: it gives an empty name on road
    // A and "say VV" on road B. The log counts four modals on road A (chooser, save dialog,
    // prompt, message) and three on road B, which has no save dialog.
    void emptyCurrentFrame()
    {
        QCOMPARE(run("Command2", {ModalScript::press("Command1"), saveAs("ann.cfg"),
                                  prompt("j", "Command1"), ModalScript::pressOk()})
                     .size(),
                 4);
        QCOMPARE(content("ann.cfg"), QByteArray("name \"\"\r\n"));
        QCOMPARE(Clipboard::text(), QByteArray("bind j \"exec ann\"\r\n"));

        QCOMPARE(run("Command2", {ModalScript::press("Command2"), prompt("j", "Command1"),
                                  ModalScript::pressOk()})
                     .size(),
                 3);
        QCOMPARE(Clipboard::text(), QByteArray("bind j \"say VV\""));
    }

    // Frames 1, 4 and 8 answered "Bind", "Cancel", "Alias".
    void allFramesSomePromptsUnanswered()
    {
        setFrame(1, "one");
        setFrame(4, "four");
        setFrame(8, "eight");
        // Makes the empty frame 2 current, so the run starts on a frame that takes no part in the
        // export. The last prompt then leaves frame 8 selected.
        setFrame(2, QByteArray());
        const QStringList log =
            run("Command14",
                {ModalScript::press("Command1"), saveAs("anim.cfg"), prompt("j", "Command1"),
                 prompt("x", "Command3"), prompt("k", "Command2"), ModalScript::pressOk()});
        QCOMPARE(log, (QStringList{"Form2 Vusk", "CommonDialog1 save ",
                                   promptLine("anim1 - Vusk", NamePrompt, 1),
                                   promptLine("anim4 - Vusk", NamePrompt, 4),
                                   promptLine("anim8 - Vusk", NamePrompt, 8), CopyComplete}));
        QCOMPARE(files(), (QStringList{"anim1.cfg", "anim4.cfg", "anim8.cfg"}));
        // Frame 4 has its script although its prompt was cancelled; what "Cancel" leaves out is
        // the clipboard line.
        QCOMPARE(content("anim4.cfg"), QByteArray("name \"four\"\r\n"));
        QCOMPARE(Clipboard::text(),
                 QByteArray("bind j \"exec anim1\"\r\nalias k \"exec anim8\"\r\n"));
        expectCurrentFrame(8, "eight");
    }

    // Every prompt left without an answer; the first by its close box, so
    // the second is a new prompt.
    void allFramesNoPromptAnswered()
    {
        setFrame(2, "two");
        setFrame(5, "five");
        setFrame(1, QByteArray());
        const QPointer<KeyPrompt> firstPrompt = exporter()->keyPrompt();
        const QStringList log =
            run("Command14", {ModalScript::press("Command1"), saveAs("anim.cfg"),
                              prompt("j", "close"), prompt("k", "Command3")});
        // Without an answered prompt there is no line to copy, so the closing message is missing
        // as well.
        QCOMPARE(log, (QStringList{"Form2 Vusk", "CommonDialog1 save ",
                                   promptLine("anim2 - Vusk", NamePrompt, 2),
                                   promptLine("anim5 - Vusk", NamePrompt, 5)}));
        QVERIFY(firstPrompt.isNull());
        QCOMPARE(files(), (QStringList{"anim2.cfg", "anim5.cfg"}));
        QCOMPARE(Clipboard::text(), Untouched);
        expectCurrentFrame(5, "five");
        // Keys were typed into both prompts, yet command and key are still empty: text in the box
        // does not count until "Bind" or "Alias" is pressed.
        QCOMPARE(exporter()->state().AttachCommand, QByteArray());
        QCOMPARE(exporter()->state().AttachKey, QByteArray());
    }

    // One script at the chosen path itself, with an empty name.
    void allFramesEmptyAsNameAnimation()
    {
        // A frame other than 1 shows that the selection is not moved. The prompt reports frame 6,
        // the script's name gets no number, and frame 6 is still current at the end.
        m_main->selectFrameOption(6);
        const QStringList log =
            run("Command14", {ModalScript::press("Command1"), saveAs("anim.cfg"),
                              prompt("j", "Command1"), ModalScript::pressOk()});
        QCOMPARE(log, (QStringList{"Form2 Vusk", "CommonDialog1 save ",
                                   promptLine("anim - Vusk", NamePrompt, 6), CopyComplete}));
        QCOMPARE(files(), QStringList{"anim.cfg"});
        QCOMPARE(content("anim.cfg"), QByteArray("name \"\"\r\n"));
        QCOMPARE(Clipboard::text(), QByteArray("bind j \"exec anim\"\r\n"));
        QCOMPARE(m_main->currentFrame(), 6);
    }

    void allFramesAsFloodSignSkipEmptyFrames_data()
    {
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<QByteArray>("clipboard");
        // Index 0 of the list is frame 1, so "ab" is in frame 2 and "cd" in frame 5. The empty
        // frames add neither "VV" nor a further ";".
        QTest::newRow("frames 2 and 5") << QList<QByteArray>{"", "ab", "", "", "cd", "", "", ""}
                                        << QByteArray("bind j \"say VabV;say VcdV\"");
        // Eight empty frames still give a line, with nothing after "say ". Road B differs here: an
        // empty current frame gives "say VV".
        QTest::newRow("every frame empty") << QList<QByteArray>(8) << QByteArray("bind j \"say \"");
    }
    void allFramesAsFloodSignSkipEmptyFrames()
    {
        QFETCH(QList<QByteArray>, frames);
        QFETCH(QByteArray, clipboard);
        // Filling downwards leaves frame 1 current, which is the frame named in the prompt line
        // expected below.
        for (int k = 8; k >= 1; --k)
            setFrame(k, frames[k - 1]);
        const QStringList log = run("Command14", {ModalScript::press("Command2"),
                                                  prompt("j", "Command1"), ModalScript::pressOk()});
        QCOMPARE(log, (QStringList{"Form2 Vusk", promptLine("Vusk", SignPrompt, 1), CopyComplete}));
        QCOMPARE(Clipboard::text(), clipboard);
    }

    void keyKeepsItsBlanks()
    {
        setFrame(1, "Ann");
        run("Command2", {ModalScript::press("Command1"), saveAs("ann.cfg"),
                         prompt("  j ", "Command2"), ModalScript::pressOk()});
        // The key goes out as typed, with one blank added behind it. "alias " and "  j " plus that
        // blank give three blanks before the j and two after it.
        QCOMPARE(Clipboard::text(), QByteArray("alias   j  \"exec ann\"\r\n"));
        QCOMPARE(exporter()->state().AttachKey, QByteArray("  j  "));
    }

    // A double quote, a ";", a CR LF and the codes 128 to 255 go out as
    // they are, into the file and onto the clipboard.
    void frameTextGoesOutUnchanged()
    {
        const QByteArray frame = QByteArray("a\"b;c\r\nd") + codes128To255();
        setFrame(1, frame);
        run("Command2", {ModalScript::press("Command1"), saveAs("ann.cfg"), prompt("j", "Command1"),
                         ModalScript::pressOk()});
        QCOMPARE(content("ann.cfg"), QByteArray("name \"") + frame + "\"\r\n");
        // One CR LF comes from the frame's own text, the other ends the script.
        QCOMPARE(content("ann.cfg").count("\r\n"), 2);

        run("Command2",
            {ModalScript::press("Command2"), prompt("j", "Command1"), ModalScript::pressOk()});
        QCOMPARE(Clipboard::text(), QByteArray("bind j \"say V") + frame + "V\"");

        // With a second frame filled, road D has to join two texts. The ";" inside either of them
        // must come out as it is, beside the ";" that the export sets between the parts.
        setFrame(2, "\xe1\xee;\"");
        run("Command14",
            {ModalScript::press("Command2"), prompt("j", "Command1"), ModalScript::pressOk()});
        QCOMPARE(Clipboard::text(), QByteArray("bind j \"say V") + frame + "V;say V\xe1\xee;\"V\"");
    }

    // A name without an extension: the frame number goes at its end.
    void chosenNameWithoutExtension()
    {
        setFrame(1, "Ann");
        setFrame(3, "Bob");
        run("Command14", {ModalScript::press("Command1"), saveAs("anim"), prompt("j", "Command1"),
                          prompt("k", "Command1"), ModalScript::pressOk()});
        QCOMPARE(files(), (QStringList{"anim1", "anim3"}));
        QCOMPARE(Clipboard::text(),
                 QByteArray("bind j \"exec anim1\"\r\nbind k \"exec anim3\"\r\n"));
    }

    void existingFileIsOverwrittenWithoutAQuestion()
    {
        {
            // The inner block closes this file before the export writes to the same path. Its 500
            // bytes are far more than the 12 of the new script, so a remainder of the old content
            // would show in the comparison.
            QFile old(path("ann.cfg"));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(500, 'o'));
        }
        setFrame(1, "Ann");
        const QStringList log = run("Command2", {ModalScript::press("Command1"), saveAs("ann.cfg"),
                                                 prompt("j", "Command3")});
        // Chooser, save dialog and prompt make three entries; a question about overwriting would
        // add another.
        QCOMPARE(log.size(), 3);
        QCOMPARE(content("ann.cfg"), QByteArray("name \"Ann\"\r\n"));
    }

    // A script that cannot be written is reported, naming the path and
    // the reason; the export goes on.
    void unwritableScriptIsReported()
    {
        setFrame(1, "Ann");
        // The folder "missing" is not created, so the script cannot be opened for writing. The
        // reason in the message is the wording of Unix systems.
        const QString missing = path("missing/ann.cfg");
        // The first pressOk() answers the warning, which opens between the save dialog and the key
        // prompt; the second answers the closing message.
        QStringList log = run("Command2", {ModalScript::press("Command1"),
                                           saveAs("missing/ann.cfg"), ModalScript::pressOk(),
                                           prompt("j", "Command1"), ModalScript::pressOk()});
        QCOMPARE(log, (QStringList{"Form2 Vusk", "CommonDialog1 save ",
                                   cannotWrite(missing, "No such file or directory"),
                                   promptLine("ann - Vusk", NamePrompt, 1), CopyComplete}));
        QCOMPARE(Clipboard::text(), QByteArray("bind j \"exec ann\"\r\n"));

        {
            // A plain file takes the place of a folder, so paths below it fail for another reason
            // than before.
            QFile file(path("file"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        setFrame(2, "Bob");
        // The path chosen in the first run would otherwise be offered again, while the log line
        // expected below is that of a dialog without a name.
        m_main->commonDialog().clearFileName();
        log = run("Command14",
                  {ModalScript::press("Command1"), saveAs("file/anim.cfg"), ModalScript::pressOk(),
                   prompt("j", "Command1"), ModalScript::pressOk(), prompt("k", "Command3"),
                   ModalScript::pressOk()});
        // The failure is reported anew for each frame, with the numbered path, and its prompt
        // follows all the same. As the second prompt is cancelled, the clipboard gets the line of
        // frame 1 alone.
        QCOMPARE(log, (QStringList{"Form2 Vusk", "CommonDialog1 save ",
                                   cannotWrite(path("file/anim1.cfg"), "Not a directory"),
                                   promptLine("anim1 - Vusk", NamePrompt, 1),
                                   cannotWrite(path("file/anim2.cfg"), "Not a directory"),
                                   promptLine("anim2 - Vusk", NamePrompt, 2), CopyComplete}));
        QCOMPARE(Clipboard::text(), QByteArray("bind j \"exec anim1\"\r\n"));
        QCOMPARE(files(), QStringList{"file"});
    }

    // Road A writes the text of the box as it is after the save dialog,
    // road B the text after the key prompt; road D reads the frames before
    // the prompt. (Playback may change the box meanwhile.)
    void textIsReadWhenTheRoadSays()
    {
        setFrame(1, "Ann");
        // Wraps a step so that the box changes while the modal is open, just before the step
        // answers it. Text and step are captured by value, because the returned step runs after
        // this call has ended.
        auto changeBox = [this](const QByteArray& text, Step step) -> Step {
            return [this, text, step](QWidget* modal, QStringList& log) {
                m_main->Text3()->setBytes(text);
                step(modal, log);
            };
        };
        // The box holds "Ann" when the command starts and "Bob" when the save dialog closes; the
        // script must say "Bob".
        run("Command2", {ModalScript::press("Command1"), changeBox("Bob", saveAs("ann.cfg")),
                         prompt("j", "Command3")});
        QCOMPARE(content("ann.cfg"), QByteArray("name \"Bob\"\r\n"));

        setFrame(1, "L1");
        run("Command2", {ModalScript::press("Command2"), changeBox("L2", prompt("j", "Command1")),
                         ModalScript::pressOk()});
        QCOMPARE(Clipboard::text(), QByteArray("bind j \"say VL2V\""));

        setFrame(1, "L1");
        // "L3" arrives during the prompt, when road D has already gathered its texts, so the line
        // keeps "L1". On road B above, the same change did reach the clipboard.
        run("Command14", {ModalScript::press("Command2"), changeBox("L3", prompt("j", "Command1")),
                          ModalScript::pressOk()});
        QCOMPARE(Clipboard::text(), QByteArray("bind j \"say VL1V\""));
    }

    // The chooser and the first key prompt of a run stand centred over the
    // main window, also after it has moved; so does a prompt created afresh
    // after a close box.
    void dialogsStandCentredOverTheMainWindow()
    {
        setFrame(1, "Ann");
        setFrame(2, "Bob");
        // Shows chooser and prompt once at the old place. The window moves afterwards, so a
        // position worked out just once would be off in the second run.
        run("Command2", {ModalScript::press("Command2"), prompt("j", "Command3")});
        m_main->move(300, 200);
        QList<QPoint> offsets;
        // Measures while the modal is on the screen, before the step closes it. The step is
        // captured by value since the parameter is gone when the step runs; the list outlives the
        // run and is captured by reference.
        auto centred = [&](Step step) -> Step {
            return [&, step](QWidget* modal, QStringList& log) {
                offsets << modal->frameGeometry().center() - m_main->frameGeometry().center();
                step(modal, log);
            };
        };
        // The save dialog is not measured, so three offsets come in: the chooser, the first
        // prompt, and the new prompt that follows the close box.
        run("Command14", {centred(ModalScript::press("Command1")), saveAs("anim.cfg"),
                          centred(prompt("j", "close")), centred(prompt("k", "Command3"))});
        QCOMPARE(offsets.size(), 3);
        for (const QPoint& offset : offsets)
            QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                     qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    }

    // The export never touches the key prompt's last answer.
    void answerOutlivesLaterExports()
    {
        setFrame(1, "Ann");
        run("Command2", {ModalScript::press("Command1"), saveAs("ann.cfg"), prompt("j", "Command1"),
                         ModalScript::pressOk()});
        // Neither this run nor the next gets as far as the key prompt: one ends in the chooser,
        // the other in the save dialog. The answer of the first run must still be there after
        // both.
        run("Command14", {ModalScript::press("Command3")});
        run("Command2", {ModalScript::press("Command1"), ModalScript::cancelFile()});
        QCOMPARE(exporter()->state().AttachCommand, QByteArray("bind "));
        QCOMPARE(exporter()->state().AttachKey, QByteArray("j "));
    }

private:
    // Looked up anew at each call, as init() replaces the window for each test; a stored pointer
    // would outlive its object.
    FrameExport* exporter() const { return m_main->findChild<FrameExport*>(); }

    QString path(const QString& name) const { return m_dir->filePath(name); }

    // Folders and hidden entries are listed too, so a stray item of either kind fails a
    // comparison, not just a missing script. The order is by name.
    QStringList files() const
    {
        return QDir(m_dir->path())
            .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QByteArray content(const QString& name) const
    {
        QFile file(path(name));
        // The mark keeps a file that is missing apart from one that is empty.
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return file.readAll();
    }

    // The frame has to be selected before the text is set, as the box belongs to the current
    // frame. It stays selected, so the last call of a test's setup decides which frame is current.
    void setFrame(int frame, const QByteArray& text)
    {
        m_main->selectFrameOption(frame);
        m_main->Text3()->setBytes(text);
    }

    // The option button, the label, the box and the stored text must all agree. A failed check
    // leaves this helper alone: the test is marked as failed, but its caller goes on.
    void expectCurrentFrame(int frame, const QByteArray& text)
    {
        QVERIFY(m_main->option(frame)->isChecked());
        QCOMPARE(m_main->Label1()->text(), QString::number(frame));
        QCOMPARE(m_main->Text3()->bytes(), text);
        QCOMPARE(m_main->FrameText(frame), text);
    }

    Step saveAs(const QString& name) const { return ModalScript::acceptFile(path(name)); }

    // Logs the key prompt as it showed (caption, label and the current
    // frame), then types the key and leaves by a button or the close box.
    Step prompt(const QString& key, const QString& leaving) const
    {
        return [this, key, leaving](QWidget* modal, QStringList& log) {
            auto* prompt = qobject_cast<KeyPrompt*>(modal);
            // Another modal is noted and closed, so the command can go on and the test fails by
            // its log instead of waiting for an answer.
            if (!prompt) {
                log << QStringLiteral("not the key prompt: ") + ModalScript::describe(modal);
                ModalScript::closeModal(modal);
                return;
            }
            // Logged before the key is typed, so that text still standing in a prompt kept from an
            // earlier run shows up as "text left".
            log << promptLine(prompt->windowTitle(), prompt->Label1()->text(),
                              m_main->Label1()->text().toInt()) +
                       (prompt->Text1()->text().isEmpty() ? QString()
                                                          : QStringLiteral(" | text left"));
            QTest::keyClicks(prompt->Text1(), key);
            if (leaving == QLatin1String("close")) {
                prompt->close();
                return;
            }
            // Command1 is "Bind", Command2 "Alias" and Command3 "Cancel". Another name must belong
            // to a button of the prompt, since the result is used unchecked.
            prompt->findChild<QPushButton*>(leaving)->click();
        };
    }

    // Runs a copy command (a button or a menu item) with the steps for the
    // modals it opens; the log, with any modal no step was left for.
    QStringList run(const QString& control, QList<Step> steps)
    {
        QStringList log;
        {
            // The script must exist before the command is set off, because the modals open during
            // the click and need their answers then. The block ends it before the exporter's state
            // is looked at.
            ModalScript script(std::move(steps));
            const QByteArray name = control.toLatin1();
            // Buttons are tried first: "Command2" is found here, while "m_xcurrent" falls through
            // to the menu.
            if (QPushButton* button = m_main->button(name.constData()))
                button->click();
            else
                m_main->menuAction(name.constData())->trigger();
            log = script.log();
            // Surplus modals and unused steps become log entries, so comparing the log also checks
            // that the steps fitted the export exactly.
            for (const QString& modal : script.unexpected())
                log << QStringLiteral("unexpected ") + modal;
            if (!script.finished())
                log << QStringLiteral("steps left");
        }
        // However the export ended, the usage word must be empty again. Noting it here spares the
        // tests a check of their own.
        if (exporter()->state().UsageCommand != QByteArray())
            log << QStringLiteral("usage word kept");
        return log;
    }

    // Members are destroyed in reverse order, so the window goes before the folder even without
    // cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_main;
};

// Widgets and the clipboard need a full application object, which this macro creates.
QTEST_MAIN(TestFrameExport)
#include "tst_frameexport.moc"
