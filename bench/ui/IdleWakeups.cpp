// SPDX-License-Identifier: GPL-3.0-or-later
// An idle game's wake-ups and its first sound, with the real main window and
// sound (SDL's dummy driver unless SDL_AUDIODRIVER says otherwise), on the
// platform Qt is given (run under Xvfb for the real X connection):
//   the New Game dialog up, untouched, for S seconds (from 11 s after it
//   opened: its caret has stopped blinking);
//   Start (its hold sound plays), then the main window untouched for S
//   seconds, measured from a few seconds after the sound;
//   then the first roll's click to the first frame of its rattle.
// For each idle phase, every thread's wake-ups per second: its voluntary and
// involuntary context switches (/proc/self/task/*/status) over the phase.
//
//   ui_idle_wakeups [seconds] [sound module]

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "GameBench.h"
#include "main/MainImage.h"
#include "newgame/New.h"

namespace {

struct Thread {
    QString name;
    long long switches = 0;
};

// Every thread of this process: its name and context switches so far.
std::map<QString, Thread> threads() {
    std::map<QString, Thread> all;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly)) continue;
        Thread t;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Name:")) t.name = QString::fromUtf8(line.mid(5).trimmed());
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                t.switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        all[tid] = t;
    }
    return all;
}

// Runs the event loop for `seconds` and prints each thread's wake-ups per second.
void measureIdle(const char* phase, int seconds) {
    const auto before = threads();
    bench::settle(seconds * 1000);
    const auto after = threads();
    std::printf("%s, %d s: wake-ups per second by thread (target <= 1)\n", phase, seconds);
    double most = 0;
    for (const auto& [tid, t] : after) {
        const auto was = before.find(tid);
        const long long start = was == before.end() ? 0 : was->second.switches;
        const double rate = static_cast<double>(t.switches - start) / seconds;
        most = std::max(most, rate);
        std::printf("  %-16s %7.2f%s\n", qPrintable(t.name), rate, was == before.end() ? " (new)" : "");
    }
    for (const auto& [tid, t] : before)
        if (!after.count(tid)) std::printf("  %-16s ended\n", qPrintable(t.name));
    std::printf("  most: %.2f\n", most);
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    bench::setUpApplication();
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    bench::startClock();

    bench::TimedWindow w(1);
    if (argc > 2) w.useSoundModule(argv[2]);
    std::printf("platform %s, audio driver %s, sound module %s\n", qPrintable(QGuiApplication::platformName()),
                qgetenv("SDL_AUDIODRIVER").constData(), argc > 2 ? argv[2] : "beside the program");
    bench::whenNewGameOpens(true, [&](quorbel::TfrmNew* dialog) {
        // The window and the sound module are made meanwhile, and the caret
        // comes to rest.
        bench::settle(11000);
        measureIdle("New Game dialog idle", seconds);
        dialog->edtPlayer1->setText(QStringLiteral("Bench"));
        dialog->btnOK->click();
    });
    w.FormCreate();
    w.showCentred();
    while (!bench::painted(&w)) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    bench::settle(3000); // past the sound's idle time
    measureIdle("main window idle after Start's sound", seconds);

    const double clickAt = bench::now();
    w.imgDiceRoll->onClick();
    std::printf("first roll's click to its rattle's first frame: %.1f ms (target <= 30), of which the sound's own "
                "start (file, device) %.1f ms\n",
                w.rattleStarted - clickAt, w.deviceDelay);
    std::fflush(stdout);
    std::_Exit(0);
}
