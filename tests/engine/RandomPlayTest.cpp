// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games of random play through the engine and the dice.

#include <gtest/gtest.h>

#include "RandomPlay.h"

namespace quorbel {
namespace {

std::string failures(const RandomPlayReport& r) {
    std::string out;
    for (const std::string& f : r.failures) out += f + "\n";
    return out;
}

TEST(RandomPlay, SoloGamesKeepTheirTotalsAndEndOnceAfterThirteenCommits) {
    const RandomPlayReport r = playRandomGames(3000, 20240611);
    EXPECT_TRUE(r.ok()) << failures(r);
    EXPECT_EQ(r.games, 3000u);
    EXPECT_EQ(r.commits, 3000u * 13);
    EXPECT_GT(r.celebrations, 0u); // the five-of-a-kind path was taken
}

TEST(RandomPlay, TwoPlayerGamesEndOnceAfterTwentySixCommits) {
    const RandomPlayReport r = playRandomGames(300, 7, true);
    EXPECT_TRUE(r.ok()) << failures(r);
    EXPECT_EQ(r.commits, 300u * 26);
}

} // namespace
} // namespace quorbel
