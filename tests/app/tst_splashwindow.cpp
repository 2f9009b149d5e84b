/*
 * Checks the splash window when it is new, when it is activated and after its last tick. The ticks
 * are made by hand, and the callback passed to the constructor is a stub or a counter, so no main
 * window is needed.
 */
#include "app/splashwindow.h"
#include "platform/twips.h"
#include "testutil.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QWindow>

class TestSplashWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    void createdAsItLoads()
    {
        SplashWindow splash([] {});
        QCOMPARE(splash.objectName(), QString("Form9"));
        QCOMPARE(splash.size(), QSize(321, 321));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        // Read from the native window, because a flag set on the handle does not appear in the
        // widget's own flags.
        QVERIFY(splash.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(splash.cursor().shape(), Qt::WaitCursor);
        QCOMPARE(splash.findChild<QLabel*>("Label2")->text(), QString("VERSION 1.21"));
        QCOMPARE(splash.statusLine()->text(), QString("Loading bitmaps..."));
        QCOMPARE(splash.ProgressBar1()->value(), 0);
        QCOMPARE(SplashWindow::drawPicture().size(), QSize(319, 319));
    }

    void outlineOnActivation()
    {
        SplashWindow splash([] {});
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        splash.activateWindow();
        // Activation arrives through the event loop, so the outline may come later than the call.
        QTRY_VERIFY(splash.outlineDrawn());
        const QImage image = splash.grab().toImage();
        // The image runs from 0 to 320, so the first four points are the middles of its sides.
        for (const QPoint edge :
             {QPoint(0, 160), QPoint(160, 0), QPoint(320, 160), QPoint(160, 320), QPoint(2, 2)})
            QCOMPARE(image.pixelColor(edge), QColor(Qt::black));
    }

    void hiddenAtTheEndWithTheDefaultPointer()
    {
        int shown = 0;
        SplashWindow splash([&shown] { ++shown; });
        splash.show();
        for (int tick = 0; tick < 25; ++tick)
            splash.timerTick();
        QCOMPARE(shown, 1);
        QVERIFY(!splash.isVisible());
        QCOMPARE(splash.cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestSplashWindow)
#include "tst_splashwindow.moc"
