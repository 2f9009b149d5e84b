// Times the script editor on a large script: Open and the first showing,
// one insertion by the protocol at the end of the text, and Save.
//
//   vusk_bench_script [megabytes] [rounds]
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "app/mainwindow.h"
#include "editor/scripteditor.h"
#include "editor/scriptfiles.h"
#include "platform/bytetextedit.h"
#include "platform/look.h"

#include "peakmemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A script of console commands with the game's special characters, lines
// of 20 to 70 bytes ending in CR LF.
QByteArray makeScript(qsizetype size)
{
    // The loop below takes lines[i % 8], so the divisor must match the number of entries here. The
    // last line's CR LF is what the check after the insertion in main relies on.
    const QByteArray lines[] = {
        "bind w \"+forward\"\r\n",
        "alias +zoom \"fov 30;sensitivity 2\"\r\n",
        "alias -zoom \"fov 90;sensitivity 6\"\r\n",
        "bind f1 \"say \xe8\xe5\xec\xec\xef \x90\x93\x91;wait;echo ok\"\r\n",
        "name \"\x8b\x8b \xd3\xee\xe9\xf0\xe5\xf2 \x8b\x8b\"\r\n",
        "bind mouse2 \"+jump;wait;-jump;impulse 7\"\r\n",
        "exec name1\r\n",
        "play misc/talk.wav\r\n",
    };
    QByteArray script;
    // The loop stops at the first line that reaches size, so it overshoots by less than one line.
    // The 80 spare bytes exceed the longest entry, so appending needs no reallocation.
    script.reserve(size + 80);
    for (int i = 0; script.size() < size; ++i)
        script += lines[i % 8];
    return script;
}

struct Figures
{
    std::vector<double> open, insert, save;
};

double elapsedMs(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// repaint() paints at once, where update() would only queue the work, so a clock read after this
// call includes the painting. The event passes deliver what was pending before it and what it
// posted.
void showPainted(QWidget* window)
{
    QCoreApplication::processEvents();
    window->repaint();
    QCoreApplication::processEvents();
}

// Sorts its own copy, so the caller's figures keep their order. The median is the element at size
// / 2: the third of 5, and also the third of 4. ms must not be empty, which main ensures with at
// least one round.
void report(const char* what, std::vector<double> ms, double target)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("%-34s median %8.1f ms   min %8.1f   max %8.1f   target %6.0f ms  %s\n", what,
                median, ms.front(), ms.back(), target, median < target ? "ok" : "MISSED");
}

} // namespace

int main(int argc, char* argv[])
{
    // QApplication picks its platform plugin while it is constructed, so the variable has to be
    // set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Look::apply(app);
    // atoi gives 0 for text that is not a number, and max lifts that to 1.
    const int megabytes = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    QTemporaryDir dir;
    const QString path = dir.filePath("autoexec.cfg");
    const QByteArray script = makeScript(qsizetype(megabytes) * 1024 * 1024);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
            return 1;
    }
    std::printf("script: %lld bytes, %lld lines; platform %s; %d rounds\n",
                static_cast<long long>(script.size()), static_cast<long long>(script.count('\n')),
                qPrintable(QGuiApplication::platformName()), rounds);

    Figures figures;
    for (int round = 0; round < rounds; ++round) {
        MainWindow main;
        main.show();
        QCoreApplication::processEvents();
        auto* files = main.findChild<ScriptFiles*>();
        // Fetched before the clock starts, so creating the editor window is not part of the
        // opening time.
        ScriptEditor* editor = main.scriptEditor();

        QElapsedTimer clock;
        clock.start();
        if (!files->OpenFile(path))
            return 1;
        showPainted(editor);
        figures.open.push_back(elapsedMs(clock));

        ByteTextEdit* text = editor->text();
        text->setSelStart(text->byteLength());
        // Moving the caret is painted before the restart and so stays out of the insertion time.
        showPainted(editor);
        clock.restart();
        editor->button("Command23")->click(); // "Wait", by the protocol
        showPainted(editor);
        figures.insert.push_back(elapsedMs(clock));
        // Checked after the figure is stored, so that reading the text back is not timed.
        if (!text->bytes().endsWith("\r\n;wait"))
            return 1;

        clock.restart();
        if (!files->WriteScript(path))
            return 1;
        figures.save.push_back(elapsedMs(clock));
    }

    report("open and show", figures.open, 2000);
    report("insertion at the end (and paint)", figures.insert, 50);
    report("save", figures.save, 1000);
    std::printf("%-34s %8.1f MiB\n", "peak memory of the process", peakMemoryMiB());
    return 0;
}
