// SPDX-License-Identifier: GPL-3.0-or-later
// The second-player path: 26 turns, the " Ready" notice and the card switch.

#include "GameFixture.h"
#include "PlayerLabel.h"

namespace quorbel::test {
namespace {

using C = ScoreCategory;

class TwoPlayers : public GameTest {
protected:
    void SetUp() override {
        // The second name begins with the first: the player on turn must still
        // be told apart.
        window.onNewGameDialog = [this] {
            game.players = {Seat{"Ann"}, Seat{"Anna"}};
        };
        game.NewGame();
        window.take();
    }
    std::vector<std::string> notices() {
        std::vector<std::string> out;
        for (const std::string& line : window.take())
            if (line.rfind("messageAt:", 0) == 0) out.push_back(line);
        return out;
    }
};

TEST_F(TwoPlayers, CardsAlternateWithANoticeBetweenTurns) {
    EXPECT_EQ(game.pMaxTurns, 26);
    EXPECT_EQ(playerLabel(game), "Player 1 - Ann");

    commitText(C::Six, "30"); // Ann
    EXPECT_EQ(notices(), std::vector<std::string>{"messageAt:Anna Ready@474,176"});
    EXPECT_EQ(playerLabel(game), "Player 2 - Anna");
    EXPECT_EQ(card(game), "");
    EXPECT_EQ(totals(game), "- - - - - -");
    EXPECT_EQ(game.totals(1).upperSum, 0);

    commitText(C::Chance, "20"); // Anna
    EXPECT_EQ(notices(), std::vector<std::string>{"messageAt:Ann Ready@474,176"});
    EXPECT_EQ(playerLabel(game), "Player 1 - Ann");
    EXPECT_EQ(card(game), "Six:30*");
    EXPECT_EQ(totals(game), "30 - 30 30 - 30");
    EXPECT_EQ(game.storedScore(C::Six, 0), 30);
    EXPECT_EQ(game.storedScore(C::Six, 1), -1);
    EXPECT_EQ(game.storedScore(C::Chance, 1), 20);
    EXPECT_EQ(game.storedScore(C::Chance, 0), -1);

    commitText(C::Five, "25"); // Ann
    commitText(C::Five, "5");  // Anna
    commitText(C::Four, "8");  // Ann: 63, bonus
    commitText(C::One, "1");   // Anna
    notices();
    // Ann's card comes back with the bonus in its grand total, the number her
    // next commit would show.
    EXPECT_EQ(card(game), "Four:8* Five:25* Six:30*");
    EXPECT_EQ(totals(game), "63 35 98 63 - 98");
    EXPECT_EQ(game.totals(0).upperSum, 63);
    EXPECT_EQ(game.totals(0).bonus, 35);
    EXPECT_TRUE(game.invariantViolation().empty()) << game.invariantViolation();
    for (C c : {C::Four, C::One}) EXPECT_TRUE(game.box(c).open); // black marks it
    commitText(C::ThreeofKind, "0");
    notices();
    commitText(C::Two, "0"); // Anna; Ann's card again, after her lower commit
    EXPECT_EQ(card(game), "Four:8* Five:25* Six:30* ThreeofKind:0*");
    EXPECT_EQ(totals(game), "63 35 98 63 0 98");
}

TEST_F(TwoPlayers, NoNoticeAfterTheLastOfTwentySixTurns) {
    const C order[] = {C::One, C::Two, C::Three, C::Four, C::Five, C::Six, C::ThreeofKind,
                       C::FourofKind, C::FullHouse, C::SmallStraight, C::LargeStraight,
                       C::Quorbel, C::Chance};
    int notes = 0;
    for (C c : order)
        for (int player = 0; player < 2; ++player) {
            commitText(c, "1");
            notes += static_cast<int>(notices().size());
        }
    EXPECT_EQ(notes, 25);
    EXPECT_EQ(game.rollPhase, RollPhase::GameOver);
    EXPECT_EQ(game.TurnNumber, 27);
    EXPECT_EQ(game.pFinishedGame, 1);
    EXPECT_EQ(game.totals(0).lowerTotal, 7);
    EXPECT_EQ(game.totals(1).lowerTotal, 7);
    EXPECT_EQ(game.totals(1).upperSum, 6);
}

// Three seats, one of them the computer: turns in seat order, a hand-over
// notice only before a person's turn, and the end after everyone's 13th.
TEST_F(GameTest, SeatsTakeTurnsInOrderAndOnlyPeopleAreHandedOver) {
    window.onNewGameDialog = [this] {
        game.players = {Seat{"Ann"}, Seat{"Robo", PlayerKind::Casual}, Seat{"Bea"}};
    };
    game.NewGame();
    window.take();
    EXPECT_EQ(game.pMaxTurns, 39);
    std::vector<int> order;
    std::vector<std::string> notices;
    for (int turn = 0; turn < 39; ++turn) {
        order.push_back(*game.playerOnTurn);
        EXPECT_EQ(game.turnsLeft(), 13 - turn / 3);
        commitText(static_cast<C>(turn / 3), "1");
        for (const std::string& line : window.take())
            if (line.rfind("messageAt:", 0) == 0) notices.push_back(line.substr(10, line.find('@') - 10));
    }
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 6), (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(std::vector<std::string>(notices.begin(), notices.begin() + 2),
              (std::vector<std::string>{"Bea Ready", "Ann Ready"}));
    EXPECT_EQ(notices.size(), 25u); // before each person's turn but the first
    EXPECT_EQ(game.rollPhase, RollPhase::GameOver);
    for (std::size_t s = 0; s < 3; ++s) EXPECT_EQ(game.totals(s).grandTotal, 13) << s;
}

} // namespace
} // namespace quorbel::test
