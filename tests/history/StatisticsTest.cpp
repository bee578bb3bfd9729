// SPDX-License-Identifier: GPL-3.0-or-later
// One player's figures from a seeded history of known games (SeededHistory.h),
// each worked out by hand from the games' scores.

#include <gtest/gtest.h>

#include "SeededHistory.h"
#include "Statistics.h"
#include "StoreFixture.h"

namespace quorbel {
namespace {

std::vector<RecordedGame> seededHistory(const test::TempDir& dir) {
    const auto file = dir.path() / "history.db";
    test::writeSeededHistory(file);
    return History(file).readAll();
}

TEST(Statistics, APlayersFiguresAreTheOnesWorkedOutByHand) {
    test::TempDir dir;
    const std::vector<PlayedGame> games = gamesOf(seededHistory(dir), "Ana");
    ASSERT_EQ(games.size(), 12u);
    const PlayerStatistics st = statisticsOf(games);

    // 118 + 60 + (30 + ... + 38 = 306) + 55 = 539.
    EXPECT_EQ(st.games, 12);
    EXPECT_EQ(st.scores, (std::vector<int>{118, 60, 30, 31, 32, 33, 34, 35, 36, 37, 38, 55}));
    EXPECT_DOUBLE_EQ(st.mean, 539.0 / 12);
    EXPECT_DOUBLE_EQ(st.median, (35 + 36) / 2.0); // the 6th and 7th of twelve
    EXPECT_EQ(st.best, 118);
    EXPECT_EQ(st.worst, 30);
    EXPECT_DOUBLE_EQ(st.meanLast10, (306 + 55) / 10.0);
    EXPECT_DOUBLE_EQ(st.meanLast100, 539.0 / 12); // fewer than 100: all of them
    EXPECT_DOUBLE_EQ(st.bonusShare, 1.0 / 12);
    EXPECT_DOUBLE_EQ(st.fivesPerGame, 1.0 / 12);

    // Each category's mean; Large Straight left open in game 2 counts 0.
    const std::array<double, categoryCount> categoryTotals{3, 6, 9, 12, 15, 18, 0, 0, 250, 0, 0, 50, 141};
    double sum = 35 * st.bonusShare;
    for (std::size_t c = 0; c < categoryCount; ++c) {
        EXPECT_DOUBLE_EQ(st.categoryMeans[c], categoryTotals[c] / 12) << c;
        sum += st.categoryMeans[c];
    }
    EXPECT_NEAR(sum, st.mean, 1e-9); // the card's own sum, averaged

    // The moving average of 10: fewer games at the start, then a sliding window.
    ASSERT_EQ(st.movingAverage.size(), 12u);
    EXPECT_DOUBLE_EQ(st.movingAverage[0], 118);
    EXPECT_DOUBLE_EQ(st.movingAverage[1], (118 + 60) / 2.0);
    EXPECT_DOUBLE_EQ(st.movingAverage[9], (118 + 60 + 30 + 31 + 32 + 33 + 34 + 35 + 36 + 37) / 10.0);
    EXPECT_DOUBLE_EQ(st.movingAverage[10], (60 + 30 + 31 + 32 + 33 + 34 + 35 + 36 + 37 + 38) / 10.0);
    EXPECT_DOUBLE_EQ(st.movingAverage[11], st.meanLast10);

    // Bins of 10 from the worst game's to the best's: 30-39 (nine games),
    // 40-49, 50-59 (55), 60-69 (60), 70-109 empty, 110-119 (118).
    EXPECT_EQ(st.firstBin, 30);
    EXPECT_EQ(st.histogram, (std::vector<int>{9, 0, 1, 1, 0, 0, 0, 0, 1}));

    // Only the reviewed games: game 3 (12 points) and game 5 (none).
    ASSERT_EQ(st.givenAway.size(), 2u);
    EXPECT_EQ(st.givenAway[0].game, 2);
    EXPECT_EQ(st.givenAway[0].points, 12);
    EXPECT_EQ(st.givenAway[1].game, 4);
    EXPECT_EQ(st.givenAway[1].points, 0);
}

TEST(Statistics, FewGamesAndNoGames) {
    test::TempDir dir;
    const std::vector<RecordedGame> history = seededHistory(dir);

    // Ben's one game, played with others: every figure is that game's.
    const PlayerStatistics ben = statisticsOf(gamesOf(history, "Ben"));
    EXPECT_EQ(ben.games, 1);
    EXPECT_EQ(ben.scores, std::vector<int>{9});
    for (double figure : {ben.mean, ben.median, ben.meanLast10, ben.meanLast100, ben.movingAverage.at(0)})
        EXPECT_DOUBLE_EQ(figure, 9);
    EXPECT_EQ(ben.firstBin, 0);
    EXPECT_EQ(ben.histogram, std::vector<int>{1});
    EXPECT_TRUE(ben.givenAway.empty());

    // A name that never played (names are exact: "ana" is not "Ana").
    const PlayerStatistics nobody = statisticsOf(gamesOf(history, "ana"));
    EXPECT_EQ(nobody.games, 0);
    EXPECT_DOUBLE_EQ(nobody.mean, 0);
    EXPECT_TRUE(nobody.scores.empty() && nobody.histogram.empty() && nobody.movingAverage.empty());
}

TEST(Statistics, ThePlayersArePersonsFirstThenComputers) {
    test::TempDir dir;
    const std::vector<HistoryPlayer> players = playersIn(seededHistory(dir));
    EXPECT_EQ(players, (std::vector<HistoryPlayer>{{"Ana", PlayerKind::Person, 12},
                                                    {"Ben", PlayerKind::Person, 1},
                                                    {"Casual", PlayerKind::Casual, 1},
                                                    {"Perfect", PlayerKind::Perfect, 1}}));
    EXPECT_TRUE(playersIn(std::vector<RecordedGame>{}).empty());
}

// Games abandoned are read with the lines, marked, and left out of every
// figure and of the players' counts: one of Ana's that would be her best
// changes nothing, and a name that only abandoned games is no player.
TEST(Statistics, AbandonedGamesAreInNoFigure) {
    test::TempDir dir;
    const auto file = dir.path() / "history.db";
    test::writeSeededHistory(file);
    History history(file);
    const HistoryLines before = readLines(history);
    FinishedGame left{std::chrono::sys_seconds{std::chrono::hours{24 * 365 * 60}},
                      {{"Zed", PlayerKind::Person, emptyCard(), 0, 5, 0, 2, {}, {}, {}},
                       {"Ana", PlayerKind::Person, emptyCard(), 0, 300, 0, 1, {}, {}, {}}}};
    left.seats[0].card[0] = 5;
    left.seats[1].card[index(ScoreCategory::Chance)] = 30;
    left.abandoned = true;
    // Recorded between two finished games: the figures' game numbers still count finished games only.
    history.record(left);
    history.record(History(file).readAll().front().game);
    const HistoryLines after = readLines(history);

    ASSERT_EQ(after.lines.size(), before.lines.size() + 1 + 2);
    EXPECT_TRUE(after.lines.back().abandoned);
    std::vector<HistoryPlayer> players = playersIn(before);
    ++players.at(0).games; // Ana's first game again
    EXPECT_EQ(playersIn(after), players) << "Zed played no finished game";
    const std::vector<PlayedGame> ana = gamesOf(after, "Ana");
    ASSERT_EQ(ana.size(), 12u + 1 + 1);
    EXPECT_TRUE(ana.back().abandoned);
    EXPECT_EQ(ana.back().result.finalScore, 300);
    // Ana's twelve games and the first again (118, Chance 20), as by hand.
    const PlayerStatistics st = statisticsOf(ana);
    const PlayerStatistics was = statisticsOf(gamesOf(before, "Ana"));
    EXPECT_EQ(st.games, 13);
    std::vector<int> scores = was.scores;
    scores.push_back(118);
    EXPECT_EQ(st.scores, scores);
    EXPECT_EQ(st.best, 118);
    EXPECT_DOUBLE_EQ(st.mean, (539.0 + 118) / 13);
    EXPECT_DOUBLE_EQ(st.categoryMeans[index(ScoreCategory::Chance)], (141.0 + 20) / 13);
    ASSERT_EQ(st.givenAway.size(), was.givenAway.size());
    for (std::size_t i = 0; i < st.givenAway.size(); ++i) EXPECT_EQ(st.givenAway[i].game, was.givenAway[i].game);
}

} // namespace
} // namespace quorbel
