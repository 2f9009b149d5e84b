/*
 * Checks the editor's small pictures by size, by sampled pixels and by colour count instead of
 * against stored images. The arrow test collects an off and an on picture per direction and
 * compares them with one another; the other tests look at one picture at a time. Two helpers read
 * the alpha channel to tell the empty ground from the drawn parts.
 */
#include "editor/editorimages.h"

#include <QGuiApplication>
#include <QSet>
#include <QTest>

namespace {

// True for alpha 0 only; a half-transparent pixel counts as drawn.
bool transparent(const QImage& image, QPoint point)
{
    return qAlpha(image.pixel(point)) == 0;
}

// The number of different opaque colours: the pictures keep to the sixteen
// standard colours, unblended.
int opaqueColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 0) {
                // A blended pixel ends the count with -1, which fails the arrow test's "> 0" just
                // as a wholly transparent picture with its count of 0 does.
                if (qAlpha(pixel) != 255)
                    return -1;
                colours.insert(pixel);
            }
        }
    }
    return colours.size();
}

} // namespace

class TestEditorImages : public QObject
{
    Q_OBJECT

private slots:
    void arrowImages()
    {
        QSet<qint64> offKeys, onKeys;
        QList<QImage> off, on;
        // The lists follow the order of Arrows, while the tip checks below index them by
        // int(Arrow::Up) and so on. Both agree only as long as Arrows lists the values in numeric
        // order from 0.
        for (Arrow arrow : Arrows) {
            off << EditorImages::arrowOff(arrow);
            on << EditorImages::arrowOn(arrow);
        }
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(off[i].size(), QSize(32, 32));
            QCOMPARE(on[i].size(), QSize(32, 32));
            // The off button face fills its square; the on diamond stands on
            // its corners, the square's corners left transparent.
            QVERIFY(!transparent(off[i], QPoint(0, 0)));
            // White at the top left and black at the bottom right are the light and dark edges of
            // a raised button.
            QCOMPARE(off[i].pixelColor(0, 0), QColor(Qt::white));
            QCOMPARE(off[i].pixelColor(31, 31), QColor(Qt::black));
            for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
                QVERIFY(transparent(on[i], corner));
            QVERIFY(opaqueColours(off[i]) > 0 && opaqueColours(off[i]) <= 16);
            QVERIFY(opaqueColours(on[i]) > 0 && opaqueColours(on[i]) <= 16);
            // Compares with the earlier pictures only, which still covers each pair once: i = 3
            // meets 0, 1 and 2, six pairs in total.
            for (int j = 0; j < i; ++j) {
                QVERIFY(off[i] != off[j]);
                QVERIFY(on[i] != on[j]);
            }
        }
        // Each arrow points its own way: the up arrow's tip is near the top.
        QCOMPARE(on[int(Arrow::Up)].pixelColor(16, 7), QColor(Qt::black));
        // The tips mirror each other: 24 is 31 - 7, the same distance from the opposite edge.
        QCOMPARE(on[int(Arrow::Down)].pixelColor(16, 24), QColor(Qt::black));
        QCOMPARE(on[int(Arrow::Left)].pixelColor(7, 16), QColor(Qt::black));
        QCOMPARE(on[int(Arrow::Right)].pixelColor(24, 16), QColor(Qt::black));
        // Away from the arrow the diamond is yellow, so the black found at the tip is not just the
        // ground colour.
        QCOMPARE(on[int(Arrow::Up)].pixelColor(16, 28), QColor(Qt::yellow));
    }

    void noEntrySign()
    {
        const QImage sign = EditorImages::noEntry();
        QCOMPARE(sign.size(), QSize(32, 32));
        QVERIFY(transparent(sign, QPoint(0, 0)));
        QVERIFY(transparent(sign, QPoint(31, 31)));
        QCOMPARE(sign.pixelColor(16, 16), QColor(Qt::white)); // the bar
        QCOMPARE(sign.pixelColor(16, 7), QColor(Qt::red));    // the disc
        QVERIFY(opaqueColours(sign) <= 16);
    }

    void dragIconAndWindowIcon()
    {
        const QImage drag = EditorImages::dragIcon();
        QCOMPARE(drag.size(), QSize(32, 32));
        QVERIFY(QRect(0, 0, 32, 32).contains(EditorImages::DragIconHotSpot));
        // The point that takes part in the drop has to lie on a drawn pixel, not on empty ground
        // beside the shape.
        QCOMPARE(drag.pixelColor(EditorImages::DragIconHotSpot), QColor(Qt::black));
        QVERIFY(opaqueColours(drag) <= 16);
        const QImage hand = EditorImages::handPressingButton();
        QCOMPARE(hand.size(), QSize(32, 32));
        QVERIFY(opaqueColours(hand) <= 16);
        QVERIFY(!EditorImages::dialogIcon().isNull());
    }
};

QTEST_MAIN(TestEditorImages)
#include "tst_editorimages.moc"
