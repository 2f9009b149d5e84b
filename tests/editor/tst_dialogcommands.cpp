/*
 * Tests the functions behind the dialogs without opening one: the word for a verb and an arrow,
 * the on/off flag of each word, the command texts with their caret advance, the weapon table and
 * the colours of the squares. The data functions build rows that the test of the same name checks
 * one at a time. The words link the parts: the same strings serve as keys of DirectionFlags and as
 * arguments of DirectionCommand().
 */
#include "editor/dialogcommands.h"

#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(Arrow)

class TestDialogCommands : public QObject
{
    Q_OBJECT

private slots:
    void directionWords_data()
    {
        QTest::addColumn<QByteArray>("verb");
        // The words stand in the order of Arrow's values, because directionWords() picks them by
        // int(arrow).
        QTest::addColumn<QByteArrayList>("words"); // up, down, left, right; "" hidden
        QTest::newRow("move") << QByteArray("move")
                              << QByteArrayList{"forward", "back", "moveleft", "moveright"};
        QTest::newRow("swim") << QByteArray("swim") << QByteArrayList{"moveup", "movedown", "", ""};
        QTest::newRow("turn") << QByteArray("turn") << QByteArrayList{"", "", "left", "right"};
        QTest::newRow("look") << QByteArray("look") << QByteArrayList{"lookup", "lookdown", "", ""};
        // The verb is compared with its case: "Move" has no word for any arrow, and so shows none.
        QTest::newRow("not lower case") << QByteArray("Move") << QByteArrayList{"", "", "", ""};
    }
    void directionWords()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QByteArrayList, words);
        for (Arrow arrow : Arrows) {
            QCOMPARE(DirectionWord(verb, arrow), words[int(arrow)]);
            // An arrow is shown exactly when it has a word, so the two functions must agree for
            // every pair.
            QCOMPARE(ArrowShown(verb, arrow), !words[int(arrow)].isEmpty());
        }
    }

    void tenDifferentWords()
    {
        QSet<QByteArray> words;
        for (const char* verb : {"move", "swim", "turn", "look"}) {
            for (Arrow arrow : Arrows) {
                if (ArrowShown(verb, arrow))
                    words.insert(DirectionWord(verb, arrow));
            }
        }
        // "move" gives four words and "swim", "turn" and "look" two each, 10 in all. The set drops
        // duplicates, so a word shared by two verbs would lower the count and make two arrows
        // share one flag.
        QCOMPARE(words.size(), 10);
    }

    void flagsAreSeparate()
    {
        DirectionFlags flags;
        const QByteArrayList all = {"forward",  "back", "moveleft", "moveright", "moveup",
                                    "movedown", "left", "right",    "lookup",    "lookdown"};
        for (const QByteArray& word : all)
            QVERIFY(!flags.isOn(word));

        // The up arrow under "move" and under "swim" are two flags.
        flags.invert("forward");
        // Goes through all the words to show that inverting one flag leaves the other nine off.
        for (const QByteArray& word : all)
            QCOMPARE(flags.isOn(word), word == "forward");
        flags.invert("moveup");
        QVERIFY(flags.isOn("forward"));
        QVERIFY(flags.isOn("moveup"));
        flags.invert("forward");
        QVERIFY(!flags.isOn("forward"));
        QVERIFY(flags.isOn("moveup"));

        // The empty word belongs to a hidden arrow; inverting it must not create a flag.
        flags.invert("");
        QVERIFY(!flags.isOn(""));
    }

    void commands_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("advance");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("expectedAdvance");
        // Splits a command into its text and its advance, so that each row can state both. In all
        // these rows the advance equals the length of the text.
        auto row = [](const char* name, const DialogCommand& command, const char* expected,
                      int advance) {
            QTest::newRow(name) << command.text << command.advance << QByteArray(expected)
                                << advance;
        };
        row("direction on", DirectionCommand(true, "forward"), "+forward", 8);
        row("direction off", DirectionCommand(false, "lookdown"), "-lookdown", 9);
        row("colour untouched", ColourCommand("0", "0"), "color 0 0", 9);
        row("colour two digits", ColourCommand("4", "13"), "color 4 13", 10);
        row("colour both two digits", ColourCommand("10", "12"), "color 10 12", 11);
        // The two parts are joined by a semicolon: 6 + 1 + 7 + 3 = 17 characters.
        row("give", GiveCommand("give 3", "give s ", "255"), "give 3;give s 255", 17);
        row("give zero", GiveCommand("give 8", "give c ", "0"), "give 8;give c 0", 15);
        // The amount goes in as typed, without a check or trimming: "1; x" keeps its semicolon and
        // space, and 6 + 1 + 7 + 4 = 18.
        row("give as typed", GiveCommand("give 4", "give n ", "1; x"), "give 4;give n 1; x", 18);
    }
    void commands()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, advance);
        QFETCH(QByteArray, expected);
        QFETCH(int, expectedAdvance);
        QCOMPARE(text, expected);
        QCOMPARE(advance, expectedAdvance);
    }

    void weapons_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<QByteArray>("ammunition");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("Option1") << 0 << QByteArray("Double Barrelled Shotgun")
                                 << QByteArray("Shells") << QByteArray("give 3;give s 255");
        QTest::newRow("Option2") << 1 << QByteArray("Nailgun") << QByteArray("Nails")
                                 << QByteArray("give 4;give n 255");
        QTest::newRow("Option3") << 2 << QByteArray("Supernailgun") << QByteArray("Nails")
                                 << QByteArray("give 5;give n 255");
        QTest::newRow("Option4") << 3 << QByteArray("Grenade Launcher") << QByteArray("Rckts")
                                 << QByteArray("give 6;give r 255");
        QTest::newRow("Option5") << 4 << QByteArray("Rocket Launcher") << QByteArray("Rckts")
                                 << QByteArray("give 7;give r 255");
        QTest::newRow("Option6") << 5 << QByteArray("Thunderbolt") << QByteArray("Cells")
                                 << QByteArray("give 8;give c 255");
    }
    void weapons()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, caption);
        QFETCH(QByteArray, ammunition);
        QFETCH(QByteArray, command);
        // The position in the table matters, not only its content: row 0 has to be the entry for
        // "Option1".
        const Weapon& weapon = Weapons()[row];
        QCOMPARE(QByteArray(weapon.caption), caption);
        QCOMPARE(QByteArray(weapon.ammunition), ammunition);
        // Builds the command from the two prefixes in the table and checks both against the full
        // text, for example "give 3" and "give s " with 255.
        const DialogCommand give = GiveCommand(weapon.giveWeapon, weapon.giveAmmo, "255");
        QCOMPARE(give.text, command);
        QCOMPARE(give.advance, int(command.size()));
    }

    void colourSquares()
    {
        QCOMPARE(ColourSquareRgb(0), 0xFFFFFFu);
        QCOMPARE(ColourSquareRgb(1), 0x804040u); // stored as &H00404080&: low byte red
        QCOMPARE(ColourSquareRgb(2), 0x8080FFu);
        QCOMPARE(ColourSquareRgb(4), 0xFF0000u);
        // A colour that reads differently in both byte orders: with red and blue exchanged it
        // would come out as 0x80C0FF. White could not show such a mix-up.
        QCOMPARE(ColourSquareRgb(5), 0xFFC080u);
        // Two squares share one colour, so a square cannot be found again from its colour.
        QCOMPARE(ColourSquareRgb(10), ColourSquareRgb(0));
        QCOMPARE(ColourSquareRgb(13), 0x0000FFu);
    }
};

// Runs without an application object, so nothing tested here may need widgets or an event loop.
QTEST_APPLESS_MAIN(TestDialogCommands)
#include "tst_dialogcommands.moc"
