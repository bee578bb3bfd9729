// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window opened on a history of 10,000 games, all of them
// Mira's (1 to 4 players in turn, a third of hers reviewed), each run in a
// fresh process so that the first chart loads the charts module as in play:
// the time from asking for the window to it painted, and, measured again
// once warm, the parts of it: reading the history, and working out the
// figures with the plots' chart contents.
//
//   ui_statistics_bench [runs]             the parent: fills a history, runs the children, prints medians
//   ui_statistics_bench --child            one opening, on the history of $XDG_DATA_HOME
//   ui_statistics_bench --picture FILE [GAMES] [TAB]
//                                          a picture of the window on a new history of GAMES games
//                                          (default 300), showing tab TAB (0 to 3); LANGUAGE and
//                                          QT_SCALE_FACTOR apply
//   ui_statistics_bench --fill FOLDER [GAMES]
//                                          writes a history of GAMES games (default 10,000) into
//                                          FOLDER/quorbel/history.db, for the game run with
//                                          XDG_DATA_HOME=FOLDER (its player: "Mira Sandoval")

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>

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
#include "Main.h"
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

// Prints "<open ms> <read ms> <figures ms>".
int child(int argc, char** argv) {
    QApplication app(argc, argv);
    setUp();
    QApplication::processEvents();
    quorbel::HistoryAccess history;
    QElapsedTimer clock;
    clock.start();
    {
        quorbel::StatisticsWindow window(history, player, nullptr, quorbel::optimalScores());
        window.show();
        window.repaint();
        QApplication::processEvents();
    }
    const double open = msSince(clock);

    clock.restart();
    const auto games = history.readAll(nullptr);
    const double read = msSince(clock);
    clock.restart();
    quorbel::StatisticsFigures figures(quorbel::gamesOf(*games, player.toStdString()), quorbel::optimalScores());
    const auto plots = figures.plots();
    const auto summary = figures.summary();
    const double worked = msSince(clock);
    std::printf("%.2f %.2f %.2f\n", open, read, worked);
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
    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    fillHistory(data.path(), historyGames);
    std::vector<double> open, read, worked;
    for (int r = 0; r < runs; ++r) {
        const auto figures = childFigures({QStringLiteral("--child")});
        if (!figures || figures->size() != 3) return 1;
        open.push_back(figures->at(0).toDouble());
        read.push_back(figures->at(1).toDouble());
        worked.push_back(figures->at(2).toDouble());
    }
    std::printf("statistics window, %d games in the history, median of %d runs:\n", historyGames, runs);
    std::printf("  opened and painted (charts module loaded): %8.1f ms (fastest %.1f, slowest %.1f)\n", median(open),
                *std::min_element(open.begin(), open.end()), *std::max_element(open.begin(), open.end()));
    std::printf("  of which, once warm: reading the history  %8.1f ms\n", median(read));
    std::printf("                       figures and chart data       %8.1f ms\n", median(worked));
    return 0;
}
