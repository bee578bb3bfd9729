// SPDX-License-Identifier: GPL-3.0-or-later
// The solved policy played through the real engine, and its choices on
// positions checked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EnginePlay.h"
#include "TableFixture.h"

namespace quorbel::strategy::test {
namespace {

// As many games as fit in a few seconds of the optimised build; the
// sanitised build plays fewer.
#ifdef NDEBUG
constexpr std::uint64_t games = 20000;
#else
constexpr std::uint64_t games = 2000;
#endif

TEST(Play, TheOptimalPolicyScoresWhatTheSolutionExpects) {
    const SimulationReport r =
        simulate([] { return std::make_unique<OptimalPlayer>(solved()); }, games, 20261216);
    const double expected = solved().newGameValue();
    EXPECT_LT(std::abs(r.mean - expected), 3 * r.standardError)
        << "mean " << r.mean << " ± " << r.standardError << ", solved " << expected;
    EXPECT_GT(r.fives, 0u);

    // The same games (same dice seeds) by the rule of thumb score far less.
    const SimulationReport greedy =
        simulate([] { return std::make_unique<GreedyPlayer>(); }, games / 4, 20261216);
    EXPECT_GT(r.mean - greedy.mean, 40) << "greedy " << greedy.mean;
}

TEST(Play, TheResultDoesNotDependOnTheThreads) {
    const auto make = [] { return std::make_unique<OptimalPlayer>(solved()); };
    const SimulationReport one = simulate(make, 200, 5, 1), two = simulate(make, 200, 5, 2);
    EXPECT_EQ(one.scoreCounts, two.scoreCounts);
    EXPECT_EQ(one.categoryMean, two.categoryMean);
    EXPECT_EQ(one.standardError, two.standardError);
}

TEST(Play, ComputerStrengthsAreOrderedAndReproducible) {
    const auto play = [](Strength s, unsigned threads) {
        return simulate([s] { return makePlayer(solved(), s); }, games / 10, 99, threads);
    };
    const SimulationReport casual = play(Strength::Casual, 2), strong = play(Strength::Strong, 2),
                           perfect = play(Strength::Perfect, 2);
    EXPECT_LT(casual.mean + 10, strong.mean);
    EXPECT_LT(strong.mean + 5, perfect.mean);
    // A tempered player draws from its game's seed, not from its thread's history.
    EXPECT_EQ(play(Strength::Strong, 1).scoreCounts, strong.scoreCounts);
}

// Four computers at one table: each has thirteen turns (a further five of a
// kind uses one), in seat order, and the end gives every total and place.
TEST(Play, FourComputersPlayAGameToItsEnd) {
    std::vector<std::unique_ptr<Player>> owned;
    std::vector<Player*> seats;
    for (Strength s : {Strength::Casual, Strength::Strong, Strength::Perfect, Strength::Perfect}) {
        owned.push_back(makePlayer(solved(), s));
        owned.back()->startGame(owned.size());
        seats.push_back(owned.back().get());
    }
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const PlayedTable t = playTable(seats, seed);
        ASSERT_EQ(t.end.standings.size(), 4u);
        for (std::size_t s = 0; s < 4; ++s) {
            EXPECT_EQ(t.seats[s].commits + t.seats[s].fives, 13) << "seat " << s;
            const auto at = std::find_if(t.end.standings.begin(), t.end.standings.end(),
                                         [s](const Placing& p) { return p.seat == s; });
            ASSERT_NE(at, t.end.standings.end());
            EXPECT_EQ(at->score, t.seats[s].score);
        }
        EXPECT_EQ(t.end.standings.front().place, 1);
    }
}

std::string held(const Option& o) {
    std::string s;
    for (std::size_t f = 0; f < 6; ++f)
        for (int k = 0; k < o.keep[f]; ++k) s += static_cast<char>('1' + f);
    return o.kind == Option::Kind::Keep ? "hold " + s : "choose " + std::string(info(o.category).boxName);
}

TEST(Play, BestMovesOnPositionsCheckedByHand) {
    using C = ScoreCategory;
    struct Case {
        const char* what;
        TurnState state;
        Faces dice;
        int rollsLeft;
        const char* best;
    };
    const Case cases[] = {
        // Each die above 3.5 is kept for the last roll.
        {"only Chance", {allBut({C::Chance}), QuorbelBox::GivenUp, 63, 1}, {6, 6, 5, 2, 1}, 1, "hold 566"},
        // A pair of sixes with the bonus 12 short: hold them, not a straight draw.
        {"Sixes for the bonus",
         {allBut({C::Six, C::SmallStraight}), QuorbelBox::GivenUp, 51, 2}, {6, 6, 1, 2, 3}, 2, "hold 66"},
        // No roll left: the box that gains most.
        {"a forced choice", {allBut({C::Three, C::Chance}), QuorbelBox::GivenUp, 63, 2}, {3, 3, 3, 6, 6}, 0,
         "choose edtThree"},
        // A large straight showing is taken at once.
        {"the large straight", TurnState{}, {2, 3, 4, 5, 6}, 2, "choose edtLargeStraight"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(StateSpace::get().whyInvalid(c.state), "") << c.what;
        const TurnPlan plan = solved().plan(c.state);
        const Option best = plan.best(c.dice, c.rollsLeft);
        EXPECT_EQ(held(best), c.best) << c.what;
        EXPECT_NEAR(best.value, plan.value(c.dice, c.rollsLeft), 1e-12) << c.what;
    }
}

TEST(Play, OptionsAreEveryChoiceBestFirstAndFiveOfAKindIsNoChoice) {
    const TurnPlan plan = solved().plan(TurnState{});
    const std::vector<Option> options = plan.options({1, 2, 2, 5, 6}, 1);
    // 13 boxes and the 2 x 2 x 3 x 2 - 1 keeps of at most four of these dice.
    EXPECT_EQ(options.size(), 13u + 23u);
    EXPECT_TRUE(std::is_sorted(options.begin(), options.end(),
                               [](const Option& a, const Option& b) { return a.value > b.value; }));
    const std::vector<Option> five = plan.options({3, 3, 3, 3, 3}, 2);
    ASSERT_EQ(five.size(), 1u);
    EXPECT_EQ(five[0].kind, Option::Kind::FiveOfAKind);
    EXPECT_EQ(five[0].points, 50);
}

} // namespace
} // namespace quorbel::strategy::test
