// SPDX-License-Identifier: GPL-3.0-or-later
// Committing a category: totals, the player's slots and the order of the steps.

#include "GameFixture.h"

namespace quorbel::test {
namespace {

using C = ScoreCategory;

// One row of the table: a test name, commits replayed in order as the text the box would show, and
// the six totals the card must show afterwards, with "-" for a total still blank.
struct TotalsCase {
    const char* name;
    std::vector<std::pair<C, const char*>> commits;
    const char* totals; // UTotalScore UBonus UTotal UpperTotal LowerTotal GrandTotal
};

class Totals : public GameTest, public ::testing::WithParamInterface<TotalsCase> {};

// Each case starts from the fixture's fresh game, so one case's commits never reach another; the
// invariant check also catches a card that disagrees with the stored slots.
TEST_P(Totals, FollowEachCommit) {
    for (const auto& [c, text] : GetParam().commits) commitText(c, text);
    EXPECT_EQ(totals(game), GetParam().totals);
    EXPECT_TRUE(game.invariantViolation().empty()) << game.invariantViolation();
}

// Worked: Subtotal62NoBonus sums 30+25+4+3 = 62, one short, so the bonus stays blank;
// Subtotal63Bonus reaches 30+25+8 = 63, adds 35 for 98, and Chance 22 makes 120. An upper commit
// alone shows the lower total as 0, while a lower commit alone leaves the upper totals blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, Totals,
    ::testing::Values(
        TotalsCase{"FirstUpperCommitShowsLowerZero", {{C::One, "3"}}, "3 - 3 3 0 3"},
        TotalsCase{"LowerBeforeAnyUpper", {{C::FullHouse, "25"}}, "- - - - 25 25"},
        TotalsCase{"CommittedZeroStillRewritesTotals", {{C::One, "0"}}, "0 - 0 0 0 0"},
        TotalsCase{"Subtotal62NoBonus",
                   {{C::Six, "30"}, {C::Five, "25"}, {C::Two, "4"}, {C::Three, "3"}},
                   "62 - 62 62 0 62"},
        TotalsCase{"Subtotal63Bonus",
                   {{C::Six, "30"}, {C::Chance, "22"}, {C::Five, "25"}, {C::Four, "8"}},
                   "63 35 98 98 22 120"},
        TotalsCase{"BonusStaysAfterLaterZero",
                   {{C::Six, "30"}, {C::Five, "25"}, {C::Four, "8"}, {C::One, "0"}},
                   "63 35 98 98 0 98"}),
    [](const auto& param) { return std::string(param.param.name); });

// Player 0's stored slots must match the commits: 30+25+8 = 63, the bonus 35 makes 98, and Quorbel
// 50 makes 148.
TEST_F(GameTest, CommitStoresTheCardIntoThePlayersSlots) {
    commitText(C::Six, "30");
    commitText(C::Five, "25");
    commitText(C::Four, "8");
    commitText(C::Quorbel, "50");
    EXPECT_EQ(game.storedScore(C::Six, 0), 30);
    EXPECT_EQ(game.storedScore(C::Four, 0), 8);
    EXPECT_EQ(game.storedScore(C::Quorbel, 0), 50);
    EXPECT_EQ(game.totals(0), (CardTotals{63, 35, 98, 50, 148, true, true}));
    // A slot never committed reads -1.
    EXPECT_EQ(game.storedScore(C::One, 0), -1);
    // The card lists only boxes with text, each committed one marked by an asterisk.
    EXPECT_EQ(card(game), "Four:8* Five:25* Six:30* Quorbel:50*");
    for (C c : {C::Four, C::Quorbel}) EXPECT_FALSE(game.box(c).open);
}

// Twelve zero commits leave the game running; One, committed last, ends it with 4, since every
// other box holds 0.
TEST_F(GameTest, OnlyTheLastCommitEndsTheGame) {
    for (const CategoryInfo& c : categories) {
        if (c.category != C::One) {
            EXPECT_FALSE(commitText(c.category, "0").gameEnd);
        }
    }
    const Committed last = commitText(C::One, "4");
    EXPECT_TRUE(last.turnEnded);
    ASSERT_TRUE(last.gameEnd.has_value());
    EXPECT_EQ(last.gameEnd->player, "Ada");
    EXPECT_EQ(last.gameEnd->score, 4);
    EXPECT_EQ(last.gameEnd->screen.name, "Ada");
    EXPECT_EQ(last.gameEnd->screen.total, "4");
}

// The score a finished game offers to the top ten.
TEST_F(GameTest, FinalScoreIsTheFinishingPlayersGrandTotal) {
    // Slots are written straight with storeScore, with no commits, so only the sums gameEnd makes
    // are tested.
    struct Case {
        const char* what;
        std::vector<std::pair<C, int>> scores; // the finishing player's slots
        std::uint16_t score;
    };
    const Case cases[] = {
        {"the bonus is counted once",
         {{C::Six, 30}, {C::Five, 25}, {C::Three, 15}, {C::Chance, 25}, {C::FullHouse, 25}, {C::Quorbel, 50}},
         205},
        {"an upper section never filled counts 0", {{C::Quorbel, 50}}, 50},
        {"a lower section never filled counts 0", {{C::Five, 25}, {C::Three, 15}}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Worked: 30+25+15 = 70 earns the bonus, so 70+35 plus the lower 25+25+50 gives 205; the
        // third case's 40 earns none.
        game.ClearScoreCard();
        for (const auto& [category, score] : c.scores) game.storeScore(category, 0, score);
        EXPECT_EQ(game.gameEnd().player, "Ada");
        EXPECT_EQ(game.gameEnd().score, c.score);
    }
    // With others, every player's total and place, best first.
    game.players = {Seat{"Ann"}, Seat{"Bob", PlayerKind::Strong}, Seat{"Cy"}};
    game.storeScore(C::Six, 0, 30);
    for (const auto& [category, score] :
         std::vector<std::pair<C, int>>{{C::Six, 30}, {C::Five, 25}, {C::Four, 8}, {C::Quorbel, 150}})
        game.storeScore(category, 1, score);
    game.storeScore(C::Chance, 2, 30);
    const GameEnd end = game.gameEnd();
    ASSERT_EQ(end.standings.size(), 3u);
    EXPECT_EQ(end.standings[0].name, "Bob");
    EXPECT_EQ(end.standings[0].kind, PlayerKind::Strong);
    // Bob's upper 30+25+8 = 63 earns the 35 bonus, and Quorbel adds 150.
    EXPECT_EQ(end.standings[0].score, 63 + 35 + 150);
    EXPECT_EQ(end.standings[1].name, "Ann"); // 30 and 30 share second place, in seat order
    EXPECT_EQ(end.standings[2].name, "Cy");
    EXPECT_EQ(end.standings[1].place, 2);
    EXPECT_EQ(end.standings[2].place, 2);
}

// Each step undoes the previous break before making its own, so each death message names one box:
// a shown number unlike the score, a black box with no score, then a score with no black box.
TEST_F(GameTest, ACardThatDisagreesWithTheScoresAbortsWithAClearMessage) {
    commitText(C::Two, "6");
    game.box(C::Two).number = 7;
    EXPECT_DEATH(game.checkInvariant(), "edtTwo shows 7 for a score of 6");
    game.box(C::Two).number = 6;
    game.box(C::Three).committed = true;
    EXPECT_DEATH(game.checkInvariant(), "edtThree is black but not scored");
    game.box(C::Three).committed = false;
    game.box(C::Two).committed = false;
    EXPECT_DEATH(game.checkInvariant(), "edtTwo is scored 6 but not black");
}

} // namespace
} // namespace quorbel::test
