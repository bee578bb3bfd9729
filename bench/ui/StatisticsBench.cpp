// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window opened on histories of 1,000, 10,000 and 100,000
// games, all of them Mira's (1 to 4 players in turn, a third of hers
// reviewed, every seat with a record), each run in a fresh process so that
// the first chart loads the charts module as in play: the time from asking
// for the window to its figures painted, the longest the event loop was
// held meanwhile (the main window cannot repaint for that long), the
// process's peak memory, the processor time all its threads spent on it
// (user and system: less sensitive than the time to a machine's other
// load), and, measured again once warm, the parts of it: reading the
// history's lines (with its processor time), and working out the figures
// with the plots' chart contents.
//
//   ui_statistics_bench [runs] [GAMES...]  the parent: fills the histories, runs the children, prints medians
//   ui_statistics_bench --child            one opening, on the history of $XDG_DATA_HOME
//   ui_statistics_bench --picture FILE [GAMES] [TAB]
//                                          a picture of the window on a new history of GAMES games
//                                          (default 300), showing tab TAB (0 to 3); LANGUAGE and
//                                          QT_SCALE_FACTOR apply
//   ui_statistics_bench --fill FOLDER [GAMES]
//                                          writes a history of GAMES games (default 10,000) into
//                                          FOLDER/quorbel/history.db, for the game run with
//                                          XDG_DATA_HOME=FOLDER (its player: "Mira Sandoval")

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "ChildFigures.h"
#include "Fonts.h"
#include "HistoryAccess.h"
#include "Language.h"
#include "main/Main.h"
#include "PeakMemory.h"
#include "PlayedGames.h"
#include "statistics/StatisticsFigures.h"
#include "statistics/StatisticsWindow.h"

namespace {

constexpr int historyGames = 10000;
const QString player = QStringLiteral("Mira Sandoval");

// A history of `games` games in $XDG_DATA_HOME = `folder`.
void fillHistory(const QString& folder, int games) {
    qputenv("XDG_DATA_HOME", folder.toLocal8Bit());
    quorbel::History history(quorbel::History::defaultPath());
    std::mt19937 random(20);
    for (std::int64_t n = 0; n < games; ++n)
        history.record(quorbel::bench::playedGame(random, static_cast<std::size_t>(n % 4 + 1), n, true));
}

void setUp() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    quorbel::installTranslations();
    quorbel::installWindowFonts();
}

double msSince(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// The processor time the process's threads have used so far, user and
// system, in ms.
double cpuMs() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(use.ru_utime) + ms(use.ru_stime);
}

// Prints "<open ms> <longest hold ms> <peak KiB> <read ms> <figures ms>
// <open CPU ms> <read CPU ms>".
int child(int argc, char** argv) {
    QApplication app(argc, argv);
    setUp();
    QApplication::processEvents();
    quorbel::HistoryAccess history;
    QElapsedTimer clock;
    // The event loop's longest hold: the longest time between two ticks of
    // a timer that asks to run every 5 ms, from the asking on.
    double lastTick = 0, longestHold = 0;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const double now = msSince(clock);
        longestHold = std::max(longestHold, now - lastTick);
        lastTick = now;
    });
    const double cpuBefore = cpuMs();
    clock.start();
    ticks.start();
    {
        quorbel::StatisticsWindow window(history, player, nullptr, quorbel::optimalScores());
        window.show();
        // Waits in the event loop, as the game does, until the figures are
        // shown: a loop polling for them would take a processor from the
        // reading thread.
        QEventLoop waiting;
        QObject::connect(&window, &quorbel::StatisticsWindow::loaded, &waiting, &QEventLoop::quit);
        if (!window.isLoaded()) waiting.exec();
        if (!window.figures()) return 1;
        window.repaint();
        QApplication::processEvents();
    }
    const double open = msSince(clock);
    const double openCpu = cpuMs() - cpuBefore;
    ticks.stop();
    longestHold = std::max(longestHold, open - lastTick);
    const long peak = peakKiB();

    clock.restart();
    const double readCpuBefore = cpuMs();
    quorbel::History opened(quorbel::History::defaultPath(), quorbel::History::Use::Read);
    const quorbel::HistoryLines lines = quorbel::readLines(opened);
    const double read = msSince(clock);
    const double readCpu = cpuMs() - readCpuBefore;
    clock.restart();
    quorbel::StatisticsFigures figures(quorbel::gamesOf(lines, player.toStdString()), quorbel::optimalScores());
    const auto plots = figures.plots();
    const auto summary = figures.summary();
    const double worked = msSince(clock);
    std::printf("%.2f %.2f %ld %.2f %.2f %.2f %.2f\n", open, longestHold, peak, read, worked, openCpu, readCpu);
    return 0;
}

int picture(int argc, char** argv) {
    QApplication app(argc, argv);
    setUp();
    const QString file = QString::fromLocal8Bit(argv[2]);
    const int games = argc > 3 ? std::atoi(argv[3]) : 300;
    const int tab = argc > 4 ? std::atoi(argv[4]) : 0;
    QTemporaryDir data;
    fillHistory(data.path(), games);
    quorbel::HistoryAccess history;
    quorbel::StatisticsWindow window(history, player, nullptr, quorbel::optimalScores());
    while (!window.isLoaded()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    window.tabs->setCurrentIndex(tab);
    window.show();
    QApplication::processEvents();
    std::printf("%d x %d\n", window.width(), window.height());
    return window.grab().save(file) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--child") return child(argc, argv);
    if (argc >= 3 && std::string(argv[1]) == "--picture") return picture(argc, argv);
    if (argc >= 3 && std::string(argv[1]) == "--fill") {
        fillHistory(QString::fromLocal8Bit(argv[2]), argc > 3 ? std::atoi(argv[3]) : historyGames);
        return 0;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<int> sizes;
    for (int a = 2; a < argc; ++a) sizes.push_back(std::max(1, std::atoi(argv[a])));
    if (sizes.empty()) sizes = {1000, historyGames, 100000};
    QCoreApplication app(argc, argv);
    for (const int games : sizes) {
        QTemporaryDir data;
        fillHistory(data.path(), games);
        std::vector<double> open, hold, read, worked, openCpu, readCpu;
        std::vector<long> peak;
        for (int r = 0; r < runs; ++r) {
            const auto figures = childFigures({QStringLiteral("--child")});
            if (!figures || figures->size() != 7) return 1;
            open.push_back(figures->at(0).toDouble());
            hold.push_back(figures->at(1).toDouble());
            peak.push_back(figures->at(2).toLong());
            read.push_back(figures->at(3).toDouble());
            worked.push_back(figures->at(4).toDouble());
            openCpu.push_back(figures->at(5).toDouble());
            readCpu.push_back(figures->at(6).toDouble());
        }
        std::printf("statistics window, %d games in the history, median of %d runs:\n", games, runs);
        std::printf("  opened and painted (charts module loaded): %8.1f ms (fastest %.1f, slowest %.1f)\n",
                    median(open), *std::min_element(open.begin(), open.end()),
                    *std::max_element(open.begin(), open.end()));
        std::printf("  processor time (user + system, all threads) %7.1f ms\n", median(openCpu));
        std::printf("  event loop held at most                    %8.1f ms\n", median(hold));
        std::printf("  peak memory                                %8.1f MB\n", static_cast<double>(median(peak)) / 1024);
        std::printf("  of which, once warm: reading the history  %8.1f ms (processor %.1f ms)\n", median(read),
                    median(readCpu));
        std::printf("                       figures and chart data       %8.1f ms\n", median(worked));
        std::fflush(stdout);
    }
    return 0;
}
