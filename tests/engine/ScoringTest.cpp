// Committing a category: totals, the player's slots and the order of the steps.

#include "GameFixture.h"

namespace quorbel::test {
namespace {

using C = ScoreCategory;

struct TotalsCase {
    const char* name;
    std::vector<std::pair<C, const char*>> commits;
    const char* totals; // UTotalScore UBonus UTotal UpperTotal LowerTotal GrandTotal
};

class Totals : public GameTest, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(Totals, FollowEachCommit) {
    for (const auto& [c, text] : GetParam().commits) commitText(c, text);
    EXPECT_EQ(totals(game), GetParam().totals);
    EXPECT_TRUE(game.invariantViolation().empty()) << game.invariantViolation();
}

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

TEST_F(GameTest, CommitStoresTheCardIntoThePlayersSlots) {
    commitText(C::Six, "30");
    commitText(C::Five, "25");
    commitText(C::Four, "8");
    commitText(C::Quorbel, "50");
    EXPECT_EQ(game.aSix[0], 30);
    EXPECT_EQ(game.aFour[0], 8);
    EXPECT_EQ(game.aTotalScore[0], 63);
    EXPECT_EQ(game.aBonus[0], 35);
    EXPECT_EQ(game.aTotal[0], 98);
    EXPECT_EQ(game.aUTotal[0], 63); // without the bonus
    EXPECT_EQ(game.aQuorbel[0], 50);
    EXPECT_EQ(game.aLTotal[0], 50);
    EXPECT_EQ(game.aGrandTotal[0], 148);
    EXPECT_EQ(game.aOne[0], -1);
    EXPECT_EQ(game.aSix[1], -1);
    EXPECT_EQ(card(game), "Four:8* Five:25* Six:30* Quorbel:50*");
    for (C c : {C::Four, C::Quorbel}) EXPECT_FALSE(game.box(c).open);
}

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
    EXPECT_TRUE(last.gameEnd->endsPlay);
}

// The score a finished game offers to the top ten.
TEST_F(GameTest, FinalScoreCountsTheBonusOnceInSixteenBits) {
    struct Case {
        const char* what;
        std::int16_t upper, lower;
        bool bonus;
        std::uint16_t score;
    };
    const Case cases[] = {
        {"the bonus is counted once", 70, 100, true, 205},
        {"an upper section never filled counts 0", -1, 50, false, 50},
        {"a lower section never filled counts 0", 40, -1, false, 40},
        {"the sum wraps at 16 bits", 32767, 32767, true, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.aUTotal = {c.upper, 0};
        game.aLTotal = {c.lower, 0};
        game.edtUBonus.text = c.bonus ? "35" : "";
        EXPECT_EQ(game.gameEnd().score, c.score);
    }
    game.pPlayer2 = "Bob"; // the second player's slot
    game.aUTotal = {10, 63};
    game.aLTotal = {10, 100};
    game.edtUBonus.text = "35";
    EXPECT_EQ(game.gameEnd().player, "Bob");
    EXPECT_EQ(game.gameEnd().score, 198);
}

TEST_F(GameTest, StoringUpperScoresStopsSilentlyAtATextThatIsNoNumber) {
    commitText(C::Six, "30");
    game.box(C::One).text = "200"; // kept to its low 8 bits
    game.edtUTotalScore.text = "230";
    game.edtUBonus.text = "x";
    game.edtUTotal.text = "265";
    game.yUTotalScore = 230;
    EXPECT_NO_THROW(game.StoreUpperScores(C::One));
    EXPECT_EQ(game.aOne[0], -56);
    EXPECT_EQ(game.aTotalScore[0], 230);
    EXPECT_EQ(game.aBonus[0], -1);  // the bad text and everything after it
    EXPECT_EQ(game.aTotal[0], 30);
    EXPECT_EQ(game.aUTotal[0], 30);

    game.box(C::Chance).text = "x";
    EXPECT_THROW(game.StoreLowerScores(C::Chance), ConversionError);
}

TEST_F(GameTest, BrokenTotalsAbortWithAClearMessage) {
    commitText(C::Two, "6");
    game.edtGrandTotal.text = "7";
    EXPECT_DEATH(game.checkInvariant(), "grand total '7' is not upper total '6' plus lower total '0'");
    game.edtGrandTotal.text = "6";
    game.box(C::Three).committed = true;
    EXPECT_DEATH(game.checkInvariant(), "edtThree is black but empty");
}

} // namespace
} // namespace quorbel::test
