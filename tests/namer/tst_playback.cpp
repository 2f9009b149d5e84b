/*
 * Checks a single playback step and a run of them. PlaybackTick takes the rewind and play flags
 * and the current frame, returns the frames to select in order, and clears a flag in place once
 * its direction has reached frame 1 or frame 8. A caller carries the last returned frame into the
 * next tick, as the final test does.
 */
#include "namer/playback.h"

#include <QTest>

// Lets the vector be stored in a QVariant and so serve as a column of the test table.
Q_DECLARE_METATYPE(std::vector<int>)

class TestPlayback : public QObject
{
    Q_OBJECT

private slots:
    void tick_data()
    {
        QTest::addColumn<bool>("rewind");
        QTest::addColumn<bool>("play");
        QTest::addColumn<int>("frame");
        QTest::addColumn<std::vector<int>>("selected");
        QTest::addColumn<bool>("rewindAfter");
        QTest::addColumn<bool>("playAfter");
        QTest::newRow("idle") << false << false << 5 << std::vector<int>{} << false << false;
        QTest::newRow("rewind from F5")
            << true << false << 5 << std::vector<int>{4} << true << false;
        QTest::newRow("rewind reaches F1")
            << true << false << 2 << std::vector<int>{1} << false << false;
        QTest::newRow("rewind at F1") << true << false << 1 << std::vector<int>{} << false << false;
        QTest::newRow("play from F1") << false << true << 1 << std::vector<int>{2} << false << true;
        QTest::newRow("play reaches F8")
            << false << true << 7 << std::vector<int>{8} << false << false;
        QTest::newRow("play at F8") << false << true << 8 << std::vector<int>{} << false << false;
        // With both flags on, rewind acts first and play continues from its result: frame 5 gives
        // 4, then 5. At frame 1 rewind has no step to make and just goes off, so play alone
        // selects 2.
        QTest::newRow("both at F1") << true << true << 1 << std::vector<int>{2} << false << true;
        QTest::newRow("both at F2") << true << true << 2 << std::vector<int>{1, 2} << false << true;
        QTest::newRow("both at F5") << true << true << 5 << std::vector<int>{4, 5} << true << true;
        QTest::newRow("both at F8") << true << true << 8 << std::vector<int>{7, 8} << true << false;
    }
    void tick()
    {
        QFETCH(bool, rewind);
        QFETCH(bool, play);
        QFETCH(int, frame);
        QFETCH(std::vector<int>, selected);
        PlaybackFlags flags{rewind, play};
        QCOMPARE(PlaybackTick(flags, frame), selected);
        QTEST(flags.RewindOn, "rewindAfter");
        QTEST(flags.PlayOn, "playAfter");
    }

    void rewindFromF5TakesFourTicks()
    {
        PlaybackFlags flags{true, false};
        int frame = 5;
        int ticks = 0;
        while (flags.RewindOn) {
            const std::vector<int> selected = PlaybackTick(flags, frame);
            // An empty result means no move, so the frame stays.
            if (!selected.empty())
                frame = selected.back();
            ++ticks;
        }
        // The ticks select 4, 3, 2 and 1; the one that reaches 1 also clears the flag, so no fifth
        // tick follows.
        QCOMPARE(frame, 1);
        QCOMPARE(ticks, 4);
    }
};

QTEST_APPLESS_MAIN(TestPlayback)
#include "tst_playback.moc"
