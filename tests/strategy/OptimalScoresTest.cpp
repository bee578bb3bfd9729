// SPDX-License-Identifier: GPL-3.0-or-later
// The optimal player's score figures shipped beside the table: their text
// form, and the shipped file agreeing with the solved game.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

#include "OptimalScores.h"
#include "TableFixture.h"

namespace quorbel::strategy {
namespace {

OptimalScores smallFigures() {
    OptimalScores s;
    s.games = 6;
    s.mean = 231.5;
    for (std::size_t i = 0; i < s.categoryMeans.size(); ++i) s.categoryMeans[i] = 1.25 * static_cast<double>(i);
    s.bonusShare = 0.5;
    s.binWidth = 10;
    s.firstBin = 200;
    s.counts = {1, 0, 3, 2};
    return s;
}

TEST(OptimalScores, TextRoundTripsAndSharesCountTheirBins) {
    const OptimalScores s = smallFigures();
    const std::optional<OptimalScores> back = parseOptimalScores(toText(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->counts, s.counts);
    EXPECT_EQ(back->categoryMeans, s.categoryMeans);
    EXPECT_DOUBLE_EQ(back->mean, s.mean);
    EXPECT_DOUBLE_EQ(s.share(200, 10), 1.0 / 6);
    EXPECT_DOUBLE_EQ(s.share(210, 20), 3.0 / 6);
    EXPECT_DOUBLE_EQ(s.share(100, 300), 1.0);
    EXPECT_DOUBLE_EQ(s.share(300, 10), 0.0);
}

TEST(OptimalScores, RefusesTextNotExactlyOfItsForm) {
    const std::string good = toText(smallFigures());
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    for (const std::string& bad : {
             std::string(),
             replaced("quorbel-optimal-scores 1", "quorbel-optimal-scores 2"),
             replaced("games 6", "games 7"),          // the histogram counts 6
             replaced("histogram 200 1 0 3 2", "histogram 200 1 -1 4 2"),
             replaced("mean 231.5", "mean nan"),
             replaced("bonus 0.5", "bonus 1.5"),
             replaced("bin 10", "bin 0"),
             good + "more\n",
             good.substr(0, good.size() / 2),
         }) {
        std::string why;
        EXPECT_FALSE(parseOptimalScores(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

// The shipped figures come from simulated optimal games: their mean must sit
// within three standard errors of the solved value, and the categories and
// the bonus must add up to it.
TEST(OptimalScores, ShippedFiguresAgreeWithTheSolvedGame) {
    const std::optional<OptimalScores> s = loadOptimalScores(QUORBEL_OPTIMAL_SCORES);
    ASSERT_TRUE(s) << QUORBEL_OPTIMAL_SCORES;
    ASSERT_GE(s->games, 100000);
    const double standardError = 60.0 / std::sqrt(static_cast<double>(s->games)); // the scores' spread is under 60
    EXPECT_NEAR(s->mean, test::solved().newGameValue(), 3 * standardError);
    const double parts = std::accumulate(s->categoryMeans.begin(), s->categoryMeans.end(), 35 * s->bonusShare);
    EXPECT_NEAR(parts, s->mean, 0.01);
    EXPECT_DOUBLE_EQ(s->share(s->firstBin, s->binWidth * static_cast<int>(s->counts.size())), 1.0);
}

} // namespace
} // namespace quorbel::strategy
