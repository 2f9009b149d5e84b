#include "help/atlascontent.h"
#include "help/atlasplacement.h"

#include <QSet>
#include <QTest>

// The description box opens with the corner named by its label at the
// pointer; its shadow sticks out 120 twips below and right. Nothing is
// clamped to the window.
class TestAtlasPlacement : public QObject
{
    Q_OBJECT

private slots:
    void workedPlaces_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("box");
        QTest::addColumn<QPoint>("shadow");
        QTest::newRow("t1 left below")
            << 1 << QPoint(0, 0) << QPoint(2865, 1560) << QPoint(2985, 1680);
        QTest::newRow("t4 left above")
            << 4 << QPoint(0, 0) << QPoint(2865, 2145) << QPoint(2985, 2265);
        QTest::newRow("t10 right above")
            << 10 << QPoint(0, 0) << QPoint(120, 2865) << QPoint(240, 2985);
        QTest::newRow("t11 right below")
            << 11 << QPoint(0, 0) << QPoint(2760, 720) << QPoint(2880, 840);
        QTest::newRow("t1 inside the label")
            << 1 << QPoint(150, 90) << QPoint(3015, 1650) << QPoint(3135, 1770);
        QTest::newRow("t5 at the client's edge")
            << 5 << QPoint(240, 0) << QPoint(4320, 2385) << QPoint(4440, 2505);
        QTest::newRow("t5 past the client's edge")
            << 5 << QPoint(480, 0) << QPoint(4560, 2385) << QPoint(4680, 2505);
    }
    void workedPlaces()
    {
        QFETCH(int, label);
        QFETCH(QPoint, press);
        QFETCH(QPoint, box);
        QFETCH(QPoint, shadow);
        const Atlas::LabelSpec& entry = Atlas::labels()[label - 1];
        const QPoint placed =
            Atlas::DescriptionBoxPlace(QPoint(120, 600), QPoint(entry.left, entry.top), press,
                                       Atlas::DescriptionBoxSize, entry.corner);
        QCOMPARE(placed, box);
        QCOMPARE(Atlas::DescriptionShadowPlace(placed), shadow);
    }

    void edgesOfTheWorkedPlaces()
    {
        const auto place = [](int label, QPoint press) {
            const Atlas::LabelSpec& entry = Atlas::labels()[label - 1];
            return Atlas::DescriptionBoxPlace(QPoint(120, 600), QPoint(entry.left, entry.top), press,
                                              Atlas::DescriptionBoxSize, entry.corner);
        };
        QCOMPARE(place(1, {0, 0}).x() + Atlas::DescriptionBoxSize.width(), 5280);
        QCOMPARE(place(4, {0, 0}).y() + Atlas::DescriptionBoxSize.height(), 3600);
        QCOMPARE(place(10, {0, 0}).y() + Atlas::DescriptionBoxSize.height(), 4320);

        // t5's shadow ends at 6615 + X: beyond X = 240 it runs past the
        // client width of 6855, and nothing moves it back.
        constexpr int ClientWidth = 6855;
        for (int x : {0, 240, 255, 600}) {
            const QPoint shadow = Atlas::DescriptionShadowPlace(place(5, {x, 0}));
            const int right = shadow.x() + Atlas::DescriptionBoxSize.width();
            QCOMPARE(right, 6615 + x);
            QCOMPARE(right > ClientWidth, x > 240);
        }
    }

    void everyLabelKeepsItsCornerAndPicture()
    {
        using Atlas::Horizontal;
        using Atlas::Vertical;
        int mainWindowLabels = 0;
        for (int n = 1; n <= Atlas::LabelCount; ++n) {
            const Atlas::LabelSpec& entry = Atlas::labels()[n - 1];
            QCOMPARE(QByteArray(entry.name), "t" + QByteArray::number(n));
            QCOMPARE(entry.picture == Atlas::Picture::MainWindow, n <= 10);
            mainWindowLabels += entry.picture == Atlas::Picture::MainWindow;
            const bool left = n <= 4;
            const bool below = n <= 3 || (n >= 11 && n <= 14);
            QCOMPARE(entry.corner.horizontal == Horizontal::Left, left);
            QCOMPARE(entry.corner.vertical == Vertical::Below, below);
            QVERIFY(!Atlas::descriptionText(n).isEmpty());
        }
        QCOMPARE(mainWindowLabels, 10);
    }

    void pointerLinesBelongToTheirPictures()
    {
        int mainWindowLines = 0;
        QSet<QByteArray> names;
        for (const Atlas::LineSpec& line : Atlas::pointerLines()) {
            names.insert(line.name);
            mainWindowLines += line.label <= 10;
        }
        QCOMPARE(mainWindowLines, 20);
        QCOMPARE(names.size(), 38);
        QVERIFY(!names.contains("Line18"));
        QVERIFY(!names.contains("Line19"));
    }

    void editorNoteHasThirteenLines()
    {
        const QByteArray note = Atlas::editorNote();
        QVERIFY(note.endsWith("scripting.\r\n"));
        QList<QByteArray> lines = note.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines[0], QByteArray("The Script Editor provided \r"));
        QCOMPARE(lines[4], QByteArray("provided as buttons. If you \r"));
        QVERIFY(note.contains("Dremt"));
        for (int i = 0; i < 13; ++i) {
            QVERIFY(lines[i].endsWith('\r'));
            const bool blankBeforeBreak = lines[i].endsWith(" \r");
            QCOMPARE(blankBeforeBreak, i != 10 && i != 12);
        }
        // The sentence begun in the fifth line ends the note.
        QCOMPARE(note.indexOf('.', note.indexOf("If you")), note.size() - 3);
    }
};

QTEST_APPLESS_MAIN(TestAtlasPlacement)
#include "tst_atlasplacement.moc"
