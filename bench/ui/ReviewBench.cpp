// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a 13-turn game opened, each run in a fresh process: the
// time from asking for the window to it painted on screen (the review
// worked out, the window built, the chart made), for the first window of
// the run and for a later one. The strategy table is opened before the
// clock starts, as a game with a computer player or a hint has it already.
// Prints the medians of N runs.
//
//   ui_review_bench [runs]           the parent: runs the children, prints figures
//   ui_review_bench --child [FILE]   one run; with FILE, also saves the window's picture
//   ui_review_bench --results FILE   a picture of the results of a game with others, which offer the review

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ChildFigures.h"
#include "EnginePlay.h"
#include "Language.h"
#include "main/Main.h"
#include "Provider.h"
#include "review/ReviewTable.h"
#include "review/ReviewWindow.h"
#include "standings/ResultsWindow.h"

namespace {

// The time to open one review of `record`, in milliseconds.
double openOnce(const quorbel::strategy::GameRecord& record, quorbel::strategy::StrategyProvider& provider,
                const char* picture) {
    QElapsedTimer clock;
    clock.start();
    quorbel::ReviewWindow window(QStringLiteral("Ann"), record, provider);
    window.show();
    window.repaint();
    QApplication::processEvents();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (picture) window.grab().save(QString::fromLocal8Bit(picture));
    return ms;
}

// Prints "<first ms> <later ms> <decisions>".
int child(int argc, char** argv) {
    QApplication app(argc, argv);
    quorbel::installWindowFonts();
    quorbel::installTranslations(); // the desktop's language, as the game starts
    quorbel::strategy::StrategyProvider provider({QUORBEL_STRATEGY_TABLE}, "");
    const quorbel::strategy::Strategy& strategy = provider.wait();
    // A Casual player's game: many decisions, many of them costly.
    auto player = quorbel::strategy::makePlayer(strategy, quorbel::strategy::Strength::Casual);
    player->startGame(11);
    quorbel::strategy::GameRecord record;
    quorbel::strategy::playGame(*player, 11, &record);
    QApplication::processEvents();
    const double first = openOnce(record, provider, argc > 2 ? argv[2] : nullptr);
    const double later = openOnce(record, provider, nullptr);
    std::printf("%.2f %.2f %zu\n", first, later, record.decisions.size());
    return 0;
}

// The results window of a two-player game whose games can be reviewed.
int results(int argc, char** argv) {
    QApplication app(argc, argv);
    quorbel::installWindowFonts();
    quorbel::installTranslations();
    quorbel::strategy::StrategyProvider provider({QUORBEL_STRATEGY_TABLE}, "");
    quorbel::ResultsWindow window({{0, "Ann", quorbel::PlayerKind::Person, 251, 1},
                                   {1, "Robo", quorbel::PlayerKind::Casual, 212, 2}});
    window.setReviews({{QStringLiteral("Ann"), quorbel::PlayerKind::Person, {}},
                       {QStringLiteral("Robo"), quorbel::PlayerKind::Casual, {}}},
                      [&provider]() -> quorbel::strategy::StrategyProvider& { return provider; });
    window.show();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--child") return child(argc, argv);
    if (argc >= 3 && std::string(argv[1]) == "--results") return results(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QCoreApplication app(argc, argv);
    std::vector<double> first, later;
    QByteArray decisions;
    for (int r = 0; r < runs; ++r) {
        const std::optional<QList<QByteArray>> figures = childFigures({QStringLiteral("--child")});
        if (!figures) return 1;
        first.push_back(figures->value(0).toDouble());
        later.push_back(figures->value(1).toDouble());
        decisions = figures->value(2);
    }
    std::printf("review of a 13-turn game (%s decisions), median of %d runs:\n", decisions.constData(), runs);
    std::printf("  first window of the run  %8.2f ms\n", median(first));
    std::printf("  a later window           %8.2f ms\n", median(later));
    return 0;
}
