/*
 * Checks the two help texts, read from the resources, at three levels: raw bytes and blank-line
 * layout, the order of sections and notes, and the agreement of quoted captions with the real
 * windows. readText fetches a text afresh for a test, linesOf cuts it into lines, and small
 * predicates sort the lines by prefix. linesOf relies on the CR LF endings that format() proves,
 * so when format() fails, read its result before those of the tests that split lines.
 */
#include "app/mainwindow.h"
#include "editor/scripteditor.h"
#include "testutil.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// A resource that cannot be opened gives an empty array, so a test fails on its content checks and
// not in here.
QByteArray readText(const char* name)
{
    QFile file(QStringLiteral(":/help/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The lines without their CR LF; the text must end in CR LF.
QList<QByteArray> linesOf(const QByteArray& text)
{
    // Splitting "a\r\nb\r\n" at LF gives "a\r", "b\r" and an empty piece after the last LF. That
    // piece is dropped and the CR is cut from the others, which leaves "a" and "b". An empty text
    // gives one empty piece and so an empty list.
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

bool isHeading(const QByteArray& line)
{
    return line.startsWith('*');
}

// Exactly five spaces open a paragraph; a sixth space rules the line out. A note passes too,
// because its sixth character is '('.
bool isParagraph(const QByteArray& line)
{
    return line.startsWith("     ") && line.size() > 5 && line[5] != ' ';
}

bool isNote(const QByteArray& line)
{
    return line.startsWith("     (NOTE: ");
}

QList<QByteArray> headingsOf(const QList<QByteArray>& lines)
{
    QList<QByteArray> headings;
    for (const QByteArray& line : lines) {
        if (isHeading(line))
            headings << line;
    }
    return headings;
}

// The texts are kept as the widgets store them, so a mnemonic ampersand would be part of the
// caption. findChildren searches at every depth, which brings in buttons nested inside frames.
QSet<QString> captionsOf(const QWidget* window)
{
    QSet<QString> captions;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        captions.insert(button->text());
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>())
        captions.insert(frame->title());
    for (const QAction* action : window->findChildren<QAction*>()) {
        if (action->menu())
            captions.insert(action->menu()->title());
        captions.insert(action->text());
    }
    return captions;
}

} // namespace

class TestHelpTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    void format_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("readme") << readText("readme.txt");
        QTest::newRow("tutorial") << readText("tutorial.txt");
    }
    void format()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!text.isEmpty());
        QVERIFY(text.endsWith("\r\n"));
        // CR and LF are accepted as a pair alone, checked from both sides. A tab fails as well,
        // since it lies below the space.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\r')
                QVERIFY2(i + 1 < text.size() && text[i + 1] == '\n', "a lone CR");
            else if (c == '\n')
                QVERIFY2(i > 0 && text[i - 1] == '\r', "a lone LF");
            else
                QVERIFY2(c >= ' ' && c <= '~', "not printable ASCII");
        }
        const QList<QByteArray> lines = linesOf(text);
        // This check and the next keep the neighbour lookups in the loop within range: the first
        // line is a heading and so no note, which gives a note a line before it, and the empty
        // last line gives headings and notes a line after them.
        QVERIFY(isHeading(lines.first())); // no blank line before the first heading
        QVERIFY(lines.last().isEmpty());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArray& line = lines[i];
            if (isHeading(line) && i > 0)
                QVERIFY2(lines[i - 1].isEmpty(), "a section ends with a blank line");
            if (isHeading(line))
                QVERIFY2(isParagraph(lines[i + 1]), "a heading opens its first paragraph");
            if (isNote(line)) {
                QVERIFY(line.endsWith(')'));
                // Digits and punctuation are unchanged by toUpper, so a lower-case letter is what
                // makes this fail.
                QCOMPARE(line.toUpper(), line);
                QVERIFY2(lines[i - 1].isEmpty() && lines[i + 1].isEmpty(),
                         "a note is set off by blank lines");
            }
            if (line.isEmpty())
                QVERIFY2(i == 0 || !lines[i - 1].isEmpty(), "two blank lines");
        }
    }

    void readmeSectionsInOrder()
    {
        const QList<QByteArray> lines = linesOf(readText("readme.txt"));
        QCOMPARE(headingsOf(lines),
                 (QList<QByteArray>{"*ABOUT THE PRODUCT:", "*FUNCTIONS:", "*RELEASE NOTES:"}));
        for (const QByteArray& line : lines)
            QVERIFY(line.isEmpty() || isHeading(line) || isParagraph(line));
        QVERIFY(readText("readme.txt").contains("1.21"));
    }

    void tutorialSectionsInOrder()
    {
        const QList<QByteArray> lines = linesOf(readText("tutorial.txt"));
        QCOMPARE(headingsOf(lines),
                 (QList<QByteArray>{"*HOW TO FORM ASCII NICKS", "*HOW TO FORM NAME ANIMATIONS:",
                                    "*HOW TO FORM FLOOD SIGNS:", "*HOW TO EDIT SCRIPT FILES:"}));
        // Notes per section: one, one, two, one.
        QList<int> notes;
        // A heading appends a zero and the notes after it count into that last entry, so a heading
        // has to come before the first note.
        for (const QByteArray& line : lines) {
            if (isHeading(line))
                notes << 0;
            else if (isNote(line))
                ++notes.last();
        }
        QCOMPARE(notes, (QList<int>{1, 1, 2, 1}));
    }

    void floodSignExample()
    {
        const QList<QByteArray> lines = linesOf(readText("tutorial.txt"));
        const qsizetype example = lines.indexOf("EXAMPLE:");
        // indexOf gives -1 when the line is missing, and 0 would leave no line before it for the
        // next check.
        QVERIFY(example > 0);
        QVERIFY(lines[example - 1].isEmpty());
        QVERIFY(lines[example + 1].isEmpty());
        const QRegularExpression row(QStringLiteral("^F[1-4] [@*]{26}$"));
        // The rows follow the blank line: F1 is at example + 2 and F4 at example + 5, which puts
        // the closing blank line at example + 6. A row is "F1 " and 26 characters; mid(3) skips
        // the label, so the '@' must be in the drawing itself.
        for (int k = 1; k <= 4; ++k) {
            const QByteArray& line = lines[example + 1 + k];
            QVERIFY2(row.match(QString::fromLatin1(line)).hasMatch(), line.constData());
            QVERIFY(line.startsWith("F" + QByteArray::number(k) + " "));
            QVERIFY(line.mid(3).contains('@'));
        }
        QVERIFY(lines[example + 6].isEmpty());
        // The example sits in the flood-sign section.
        const qsizetype section = lines.indexOf("*HOW TO FORM FLOOD SIGNS:");
        QVERIFY(section < example && example < lines.indexOf("*HOW TO EDIT SCRIPT FILES:"));
    }

    void tutorialUsesTheWindowsCaptions()
    {
        const QByteArray text = readText("tutorial.txt");
        // The quotes are part of the search, so the bare word in running text does not count as a
        // mention.
        for (const char* caption :
             {"Current Selection", "Ascii Code Menu", "Highlighted", "Animation Frames", "Menu Bar",
              "Copy Cur.", "Copy All", "Name Animation", "Flood Sign", "Bind", "Paste", "Edit",
              "Ok", "Letter/Pixel (@, *)"})
            QVERIFY2(text.contains("\"" + QByteArray(caption) + "\""), caption);
        // "Flood Sign" is chosen after "Copy All" in the flood-sign steps.
        const qsizetype steps = text.indexOf("click \"Ok\"");
        QVERIFY(steps > 0);
        // Both searches start at the step that clicks "Ok", so earlier mentions of the two
        // captions have no influence on the order.
        QVERIFY(text.indexOf("\"Copy All\"", steps) < text.indexOf("\"Flood Sign\"", steps));
    }

    void quotedCaptionsOfTheMainWindowsExist()
    {
        // The windows are not shown: findChildren needs the widgets to exist, not to be visible.
        MainWindow mainWindow;
        ScriptEditor editor;
        const QSet<QString> captions = captionsOf(&mainWindow) + captionsOf(&editor);
        // Words the tutorial quotes that are no caption of these two windows:
        // the usage chooser's, key prompt's and frames dialog's buttons, the
        // atlas names of areas, and the characters and file types it names.
        const QSet<QString> elsewhere = {
            "Name Animation", "Flood Sign", "Bind", "Ok", "Ascii Code Menu",
            "Menu Bar",       "@",          "*",    "V",  ".rc",
            ".scr",           "EXEC"};
        const QString text = QString::fromLatin1(readText("tutorial.txt"));
        // Quotes are paired from left to right, so one stray quote in the tutorial would turn the
        // text between captions into the captions to look up.
        const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
        for (const QRegularExpressionMatch& match : quoted.globalMatch(text)) {
            const QString caption = match.captured(1);
            QVERIFY2(captions.contains(caption) || elsewhere.contains(caption),
                     qPrintable(caption));
        }
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestHelpTexts)
#include "tst_helptexts.moc"
