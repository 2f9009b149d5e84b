/*
 * Checks how frame texts, keys and a chosen file name become script text, as pure string functions
 * without an application object. ChooseRoad picks one of four exports from the copy command and
 * the usage word. The name roads split the chosen path once and derive script path, script name
 * and caption from its parts and a frame number; the flood sign roads build say commands and wrap
 * them in a single binding. Expected lines are put together piece by piece, so each blank and
 * quote is visible.
 */
#include "namer/exporttext.h"

#include <QTest>

using namespace ExportText;

namespace {

// Added as a char, so the expected lines need no escaped quotes.
constexpr char Q = '"';

// Supplies every byte above ASCII, to show that such codes pass through unchanged.
QByteArray codes128To255()
{
    QByteArray codes;
    for (int code = 128; code < 256; ++code)
        codes += char(code);
    return codes;
}

} // namespace

class TestExportText : public QObject
{
    Q_OBJECT

private slots:
    void roadFollowsCopyCommandAndUsage_data()
    {
        QTest::addColumn<bool>("allFrames");
        QTest::addColumn<QByteArray>("usage");
        QTest::addColumn<Road>("road");
        QTest::newRow("A") << false << QByteArray("name ") << Road::CurrentName;
        QTest::newRow("B") << false << QByteArray("say ") << Road::CurrentFloodSign;
        QTest::newRow("C") << true << QByteArray("name ") << Road::AllNames;
        QTest::newRow("D") << true << QByteArray("say ") << Road::AllFloodSign;
        QTest::newRow("current, no usage") << false << QByteArray() << Road::None;
        QTest::newRow("all, no usage") << true << QByteArray() << Road::None;
        // The usage is compared together with its trailing blank, so a bare "name" selects no
        // road, just like an empty usage.
        QTest::newRow("word without its blank") << false << QByteArray("name") << Road::None;
    }
    void roadFollowsCopyCommandAndUsage()
    {
        QFETCH(bool, allFrames);
        QFETCH(QByteArray, usage);
        QFETCH(Road, road);
        QCOMPARE(ChooseRoad(allFrames, usage), road);
    }

    void wordsKeepTheirBlank()
    {
        // These words are joined directly to what follows, so a lost blank would run the command
        // into its argument.
        QCOMPARE(QByteArray(NameUsage), QByteArray("name "));
        QCOMPARE(QByteArray(SayUsage), QByteArray("say "));
        QCOMPARE(QByteArray(BindCommand), QByteArray("bind "));
        QCOMPARE(QByteArray(AliasCommand), QByteArray("alias "));
    }

    // Road A: frame 2 holds Ann; C:\QUAKE\ID1\ann.cfg chosen; key j, "Bind".
    void currentNameAnimationExample()
    {
        const FileNameParts parts = SplitFileName(QStringLiteral("/QUAKE/ID1/ann.cfg"));
        // Frame number 0 means no number, and the path comes back exactly as it was chosen.
        QCOMPARE(ScriptPath(parts, 0), QStringLiteral("/QUAKE/ID1/ann.cfg"));
        // NameScript leaves the line break to its caller, whereas NameBindingLine below ends its
        // line itself.
        QCOMPARE(NameScript("Ann") + "\r\n", QByteArray("name ") + Q + "Ann" + Q + "\r\n");
        QCOMPARE(NameKeyPromptCaption(parts, 0), QStringLiteral("ann - Vusk"));
        // The key text "j " brings its own blank, which separates it from the quoted command. The
        // exec argument is the bare script name, without folder or extension.
        QCOMPARE(NameBindingLine("bind ", "j ", ScriptName(parts, 0)),
                 QByteArray("bind ") + "j" + ' ' + Q + "exec " + "ann" + Q + "\r\n");
    }

    // Road C: frames 1 and 3 hold Ann and Bob; C:\QUAKE\ID1\anim.cfg; j "Bind",
    // then k "Alias".
    void allNameAnimationExample()
    {
        const FileNameParts parts = SplitFileName(QStringLiteral("/QUAKE/ID1/anim.cfg"));
        // The frame number goes between the name and the extension, so frame 1 of "anim.cfg"
        // becomes "anim1.cfg".
        QCOMPARE(ScriptPath(parts, 1), QStringLiteral("/QUAKE/ID1/anim1.cfg"));
        QCOMPARE(ScriptPath(parts, 3), QStringLiteral("/QUAKE/ID1/anim3.cfg"));
        QCOMPARE(NameScript("Bob") + "\r\n", QByteArray("name ") + Q + "Bob" + Q + "\r\n");
        QCOMPARE(NameKeyPromptCaption(parts, 1), QStringLiteral("anim1 - Vusk"));
        QCOMPARE(NameKeyPromptCaption(parts, 3), QStringLiteral("anim3 - Vusk"));
        // Every binding line ends in CR LF, so lines for several frames can be joined without a
        // separator.
        QCOMPARE(NameBindingLine("bind ", "j ", ScriptName(parts, 1)) +
                     NameBindingLine("alias ", "k ", ScriptName(parts, 3)),
                 QByteArray("bind ") + "j" + ' ' + Q + "exec " + "anim1" + Q + "\r\n" + "alias " +
                     "k" + ' ' + Q + "exec " + "anim3" + Q + "\r\n");
    }

    // Road B: the current frame holds L1; key j, "Bind".
    void currentFloodSignExample()
    {
        const QByteArray l1 = "\x01\x01 \x8b\x8b";
        // The frame text stands between two V characters inside the quotes. Unlike a name binding,
        // this one has no line break at its end.
        QCOMPARE(FloodSignBinding("bind ", "j ", SayCommand(l1)),
                 QByteArray("bind ") + "j" + ' ' + Q + "say " + "V" + l1 + "V" + Q);
        QCOMPARE(FloodSignKeyPromptCaption(), QStringLiteral("Vusk"));
    }

    // Road D: frames 1 to 4 hold L1 to L4; key j, "Bind".
    void allFloodSignExample()
    {
        // The list has one entry for each of the eight frames; the four empty ones add neither a
        // command nor a semicolon.
        const QList<QByteArray> frames = {"L1", "L2", "L3", "L4", "", "", "", ""};
        QCOMPARE(FloodSignBinding("bind ", "j ", AllSayCommands(frames)),
                 QByteArray("bind ") + "j" + ' ' + Q + "say " + "V" + "L1" + "V" + ";" + "say " +
                     "V" + "L2" + "V" + ";" + "say " + "V" + "L3" + "V" + ";" + "say " + "V" +
                     "L4" + "V" + Q);
    }

    void sayCommandsOfAllFrames_data()
    {
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<QByteArray>("commands");
        // Semicolons stand only between commands, so the empty frames before, between and after
        // the two texts leave no trace.
        QTest::newRow("frames 2 and 5") << QList<QByteArray>{"", "ab", "", "", "cd", "", "", ""}
                                        << QByteArray("say VabV;say VcdV");
        QTest::newRow("frame 8 alone")
            << QList<QByteArray>{"", "", "", "", "", "", "", "z"} << QByteArray("say VzV");
        // With nothing to say, one bare "say " remains, without the V pair, and the binding is
        // still complete.
        QTest::newRow("every frame empty") << QList<QByteArray>(8) << QByteArray("say ");
    }
    void sayCommandsOfAllFrames()
    {
        QFETCH(QList<QByteArray>, frames);
        QFETCH(QByteArray, commands);
        QCOMPARE(AllSayCommands(frames), commands);
    }

    void emptyFrames()
    {
        QCOMPARE(NameScript(QByteArray()), QByteArray("name \"\""));
        // A single empty frame keeps its V pair, unlike the list of empty frames below, which
        // gives only "say ".
        QCOMPARE(SayCommand(QByteArray()), QByteArray("say VV"));
        QCOMPARE(FloodSignBinding("bind ", "j ", AllSayCommands(QList<QByteArray>(8))),
                 QByteArray("bind j \"say \""));
    }

    void frameTextsGoOutUnescaped()
    {
        // The quote, the semicolon and the line break could end a command early in a script, yet
        // they are passed on as they are.
        const QByteArray frame = QByteArray("a\"b;c\r\nd") + codes128To255();
        QCOMPARE(NameScript(frame), QByteArray("name \"") + frame + '"');
        QCOMPARE(SayCommand(frame), QByteArray("say V") + frame + 'V');
    }

    void keyKeepsItsBlanks()
    {
        // The blanks around the key add to the one after "alias", which gives three before "my"
        // and two after "key".
        QCOMPARE(NameBindingLine("alias ", "  my key  ", "anim"),
                 QByteArray("alias   my key  \"exec anim\"\r\n"));
    }

    void dotlessNameTakesTheFrameNumberAtItsEnd()
    {
        // The dot in "MY.DIR" belongs to the folder and must not be taken for the start of an
        // extension, or the number would end up inside the folder name.
        const FileNameParts parts = SplitFileName(QStringLiteral("/q/MY.DIR/anim"));
        QCOMPARE(ScriptPath(parts, 0), QStringLiteral("/q/MY.DIR/anim"));
        QCOMPARE(ScriptPath(parts, 4), QStringLiteral("/q/MY.DIR/anim4"));
        QCOMPARE(ScriptName(parts, 4), QByteArray("anim4"));
    }

    void scriptNameGoesThroughTheCodePage()
    {
        // U+00FC is code 252, the euro sign code 128; a character outside
        // the code page becomes "?".
        const FileNameParts parts = SplitFileName(QString::fromUtf8("/q/f\u00fc\u20ac\u4e2d.cfg"));
        // The script name is bytes: 252 and 128 for the first two special characters, "?" for the
        // one without a code, then the frame number 2.
        QCOMPARE(ScriptName(parts, 2), QByteArray("f\xfc\x80?2"));
        // The caption stays Unicode and keeps the character that the script name had to replace.
        QCOMPARE(NameKeyPromptCaption(parts, 2), QString::fromUtf8("f\u00fc\u20ac\u4e2d2 - Vusk"));
    }
};

QTEST_APPLESS_MAIN(TestExportText)
#include "tst_exporttext.moc"
