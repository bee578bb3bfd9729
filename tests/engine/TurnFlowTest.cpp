// SPDX-License-Identifier: GPL-3.0-or-later
// Starting games and turns, the end of a game and the New Game command.

#include "Evaluate.h"
#include "GameFixture.h"
#include "RollLabel.h"
#include "PlayerLabel.h"

namespace quorbel::test {
namespace {

// NewGame shows the dialog before clearing anything: the callback still sees turn 2 from the
// earlier commit, and the players it sets get the fresh card.
TEST_F(GameTest, NewGameAsksForPlayersThenShowsAFreshCard) {
    commitText(ScoreCategory::Six, "18");
    rollEnds("12345", "Roll 2");
    window.onNewGameDialog = [this] {
        // The dialog comes first, over the old game.
        EXPECT_EQ(game.TurnNumber, 2);
        game.players = {Seat{"Grace"}};
    };

    game.NewGame();

    EXPECT_EQ(window.take().front(), "newGameDialog");
    EXPECT_EQ(playerLabel(game), "Player 1 - Grace");
    EXPECT_EQ(game.rollPhase, RollPhase::BeforeFirstRoll);
    EXPECT_EQ(card(game), "");
    EXPECT_EQ(totals(game), "- - - - - -");
    // Every box is reopened and uncommitted, and a single seat gives 13 turns.
    for (const CategoryInfo& c : categories)
        EXPECT_TRUE(!game.box(c.category).committed && game.box(c.category).open) << c.boxName;
    EXPECT_EQ(game.TurnNumber, 1);
    EXPECT_EQ(game.pMaxTurns, 13);
    EXPECT_EQ(game.pFinishedGame, 0);
    EXPECT_EQ(game.totals(0), CardTotals{});
    EXPECT_EQ(game.storedScore(ScoreCategory::Six, 0), -1);
    EXPECT_EQ(game.storedScore(ScoreCategory::Quorbel, 0), -1);
    // Only the roll image shows; no die is visible, held or holdable before the first roll.
    EXPECT_TRUE(game.dice.rollImageVisible);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(game.dice.die(n).imageVisible);
        EXPECT_FALSE(game.dice.die(n).held);
        EXPECT_FALSE(game.dice.die(n).holdEnabled);
    }
    EXPECT_FALSE(game.dice.clearHoldsEnabled);
}

// 22222 is five of a kind and fills Quorbel with 50 as committed; once reopened, its text is kept
// by ClearPreviews along with One's committed 0, while the 12346 previews go.
TEST_F(GameTest, ClearPreviewsSparesCommittedBoxesAndTheQuorbelBox) {
    commitText(ScoreCategory::One, "0");
    rollEnds("22222", "Roll 1"); // Quorbel:50*
    game.box(ScoreCategory::Quorbel).committed = false; // as if open with a text
    rollEnds("12346", "Roll 1");
    game.ClearPreviews();
    EXPECT_EQ(card(game), "One:0* Quorbel:50");
}

// The loop commits every category before Chance, then stops after Chance's roll: twelve commits,
// so turn 13 is on, with six upper 1s, five lower 1s and Quorbel 0.
TEST_F(GameTest, ThirteenthCommitEndsTheGameAndLaterRollsAndClicksAreRefused) {
    for (const CategoryInfo& c : categories) {
        rollEnds("12346", "Roll 1");
        if (c.category == ScoreCategory::Chance) break;
        commitText(c.category, c.category == ScoreCategory::Quorbel ? "0" : "1");
    }
    EXPECT_EQ(game.TurnNumber, 13);
    // The roll image is forced on so its state after the end can be checked, and the log is
    // emptied so only the last commit's output is tested.
    game.dice.rollImageVisible = true;
    game.dice.rollImageEnabled = true;
    window.take();

    const Committed last = commitText(ScoreCategory::Chance, "16");

    EXPECT_EQ(game.rollPhase, RollPhase::GameOver);
    EXPECT_EQ(game.TurnNumber, 14);
    EXPECT_EQ(game.pFinishedGame, 1);
    EXPECT_TRUE(game.dice.rollImageVisible); // the roll image stays as it was
    EXPECT_FALSE(game.dice.die(1).holdEnabled);
    EXPECT_FALSE(game.dice.clearHoldsEnabled);
    // Upper 6 with no bonus, lower 5 + 0 + 16 = 21, grand total 27.
    EXPECT_EQ(totals(game), "6 - 6 6 21 27");
    EXPECT_EQ(game.storedScore(ScoreCategory::Chance, 0), 16);
    EXPECT_EQ(game.totals(0).grandTotal, 27);
    EXPECT_TRUE(window.take().empty());
    ASSERT_TRUE(last.gameEnd.has_value());
    EXPECT_EQ(last.gameEnd->score, 27);

    // After the end, a roll click and clicks on a reopened or a committed box change nothing and
    // ask nothing, so both prepared answers stay unused.
    game.imgDiceRollClick();
    game.box(ScoreCategory::Chance).number.reset();
    game.box(ScoreCategory::Chance).committed = false; // even an open box
    window.answers = {true, true};
    EXPECT_FALSE(game.categoryClick(ScoreCategory::Chance).turnEnded);
    EXPECT_FALSE(game.categoryClick(ScoreCategory::One).turnEnded);
    EXPECT_TRUE(window.take().empty());
    EXPECT_EQ(game.TurnNumber, 14);
    EXPECT_EQ(game.pFinishedGame, 1);
    EXPECT_EQ(game.rollPhase, RollPhase::GameOver);
    EXPECT_EQ(window.answers.size(), 2u); // nothing was asked
    EXPECT_TRUE(game.box(ScoreCategory::Chance).empty());
}

// The turn to start from, the window's answers in order, the log btnNewClick must leave, and
// whether a new game began.
struct NewCommandCase {
    int turn;
    std::vector<bool> answers;
    std::vector<std::string> log;
    bool newGame;
};

class NewGameCommand : public GameTest, public ::testing::WithParamInterface<NewCommandCase> {};

TEST_P(NewGameCommand, AsksOnlyWhileTheFirstThirteenTurnsRun) {
    const NewCommandCase& p = GetParam();
    game.TurnNumber = static_cast<std::uint8_t>(p.turn);
    window.answers.assign(p.answers.begin(), p.answers.end());
    game.btnNewClick();
    EXPECT_EQ(window.take(), p.log);
    EXPECT_EQ(game.TurnNumber, p.newGame ? 1 : p.turn);
}

const std::string quitQuestion = "ask:Do you really want to quit the current game?";

// Turns 1 and 13 ask, and only yes starts a new game; turn 14 goes straight to the dialog. The
// button is repainted each time.
INSTANTIATE_TEST_SUITE_P(
    Turns, NewGameCommand,
    ::testing::Values(
        NewCommandCase{1, {false}, {quitQuestion + "=no", "repaint:NewGameButton"}, false},
        NewCommandCase{13, {true}, {quitQuestion + "=yes", "newGameDialog", "repaint:NewGameButton"}, true},
        NewCommandCase{14, {}, {"newGameDialog", "repaint:NewGameButton"}, true}));

} // namespace
} // namespace quorbel::test

namespace quorbel::test {
namespace {

// Three real rolls through the dice: the roll that finishes evaluates once,
// on the faces it ended with, and the third puts the roll image away.
TEST(RealRolls, TheFinishingTickPreviewsTheFacesTheDiceStoppedOn) {
    // Seed 99 must give no five of a kind in these rolls, or the Quorbel path would replace the
    // plain previews checked below.
    ScriptedWindow window;
    window.logPictures = false;
    SeededRandom random(99);
    Game game(window, random);
    game.pMute = true;
    game.players = {Seat{"Ada"}}; // the name the dialog leaves
    game.NewGame();
    for (const char* label : {"Roll 1", "Roll 2", "Roll 3"}) {
        game.imgDiceRollClick();
        ASSERT_EQ(test::rollLabel(game.rollPhase), label);
        EXPECT_FALSE(game.dice.rollImageEnabled);
        // Each die's timer is ticked until all have stopped; only then are the final faces read.
        while (game.dice.anyTimerRunning())
            for (int n = 1; n <= 5; ++n) game.tmrDiceTimer(n);
        const auto f = game.faces();
        const Faces faces{static_cast<std::uint8_t>(f[0]), static_cast<std::uint8_t>(f[1]),
                          static_cast<std::uint8_t>(f[2]), static_cast<std::uint8_t>(f[3]),
                          static_cast<std::uint8_t>(f[4])};
        ASSERT_FALSE(fiveOfAKind(faces)) << "pick another seed";
        // Each box must preview the score its category gives these faces, and a score of 0 shows
        // empty.
        const auto scores = categoryScores(faces);
        for (std::size_t i = 0; i < categoryCount; ++i)
            EXPECT_EQ(boxText(game.boxes[i]), scores[i] ? std::to_string(scores[i]) : "");
        game.holdButtonClick(1); // keep die 1 for the next roll
    }
    // After the third roll, the roll image is hidden and the holds and dice are disabled.
    EXPECT_FALSE(game.dice.rollImageVisible);
    EXPECT_FALSE(game.dice.die(1).holdEnabled);
    EXPECT_FALSE(game.dice.die(2).imageEnabled);
}

} // namespace
} // namespace quorbel::test
