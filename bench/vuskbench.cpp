// Measures the program's figures of speed and memory on this machine:
//   start to main window shown, the peak memory of the running program,
//   and the time one pointer move over a character picture takes.
// Run: build/bench/vuskbench   (under X: DISPLAY set; else offscreen)

#include "app/mainwindow.h"
#include "app/splashwindow.h"
#include "namer/characterpicker.h"
#include "namer/characterpicture.h"
#include "namer/highlight.h"
#include "platform/look.h"

#include "peakmemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace {

void report(const char* what, double value, const char* unit)
{
    std::printf("%-48s %12.3f %s\n", what, value, unit);
}

// Pointer moves over both pictures, row by row, in twips.
template <class Move> double nanosecondsPerMove(Move move)
{
    const int rounds = 20;
    int moves = 0;
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < rounds; ++round) {
        for (int y = 0; y < 4575; y += 45) {
            for (int x = 0; x < 4095; x += 45) {
                move(round % 2 ? PictureId::Picture1 : PictureId::Picture2, x, y);
                ++moves;
            }
        }
    }
    return double(clock.nsecsElapsed()) / moves;
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");

    QApplication app(argc, argv);
    Look::apply(app);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));

    // Start-up as the program does it: the splash window shows the main
    // window at its tenth tick (200 ms by design).
    std::unique_ptr<MainWindow> mainWindow;
    SplashWindow splash([&mainWindow] {
        if (!mainWindow)
            mainWindow = std::make_unique<MainWindow>();
        mainWindow->show();
    });
    splash.show();
    while (!mainWindow || !mainWindow->windowHandle() || !mainWindow->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    report("start to main window shown", sinceStart.nsecsElapsed() / 1e6, "ms");
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 600)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    report("peak memory after start-up", peakMemoryMiB(), "MiB");

    PickerState state;
    report("HighlightCell arithmetic, per pointer move",
           nanosecondsPerMove([&state](PictureId id, int x, int y) {
               HighlightCell(state, id, x, y);
           }) / 1000.0,
           "us");
    CharacterPicker* picker = mainWindow->characterPicker();
    report("pointer move with boxes and Highlighted boxes",
           nanosecondsPerMove([picker](PictureId id, int x, int y) {
               picker->HighlightCell(id, QPointF(x, y));
           }) / 1000.0,
           "us");
    CharacterPicture* pictures[] = {mainWindow->Picture1(), mainWindow->Picture2()};
    report("pointer move, pictures repainted",
           nanosecondsPerMove([picker, &pictures](PictureId id, int x, int y) {
               picker->HighlightCell(id, QPointF(x, y));
               for (CharacterPicture* picture : pictures)
                   picture->repaint();
           }) / 1000.0,
           "us");
    return 0;
}
