// SPDX-License-Identifier: GPL-3.0-or-later
// The click rules: the whole conversation of a click (questions, sounds, their
// order) and whether it commits.

#include "GameFixture.h"
#include "RollLabel.h"

namespace quorbel::test {
namespace {

using C = ScoreCategory;

// The early-finish question, compared verbatim.
const std::string early = "ask:You still have more rolls.\r\rAre you sure you want to finish your turn?";
const std::string select = "sound:Select";
// The score-zero question for a category, as the log shows it when asked.
std::string zero(C c) { return "ask:" + test::text(Question::ScoreZero, c); }
// An answered question is logged with its answer appended.
std::string yes(const std::string& q) { return q + "=yes"; }
std::string no(const std::string& q) { return q + "=no"; }

// The box before the click: no number, a previewed number 2 not committed, or a committed 2.
enum class Box { Empty, Shown, Black };

struct ClickCase {
    const char* name;
    C category;
    const char* label;
    Box box;
    std::vector<bool> answers;
    std::vector<std::string> log;
    const char* committed; // the committed text, or nullptr when nothing is committed
};

// One test per ClickCase, named after its `name`.
class Click : public GameTest, public ::testing::WithParamInterface<ClickCase> {};

// The click must log exactly the expected lines, use every scripted answer, and take focus from
// Clear All Holds. For example, FullEarlyZeroYes clicks an empty One at Roll 1. It answers yes to
// the early question and yes to the score-zero question, so "0" is committed and the turn moves on
// by one.
TEST_P(Click, FollowsItsRule) {
    const ClickCase& p = GetParam();
    ScoreBox& b = game.box(p.category);
    // Black boxes are committed through the game's own path, so they are marked committed.
    if (p.box == Box::Black) commitText(p.category, "2");
    if (p.box == Box::Shown) b.number = 2;
    game.rollPhase = test::phaseOf(p.label);
    game.dice.clearHoldsFocused = true;
    // Answers are used in order, one per question asked.
    window.answers.assign(p.answers.begin(), p.answers.end());
    // Drops whatever setup logged, so only the click's lines are compared.
    window.take();
    const auto turn = game.TurnNumber;

    game.categoryClick(p.category);

    EXPECT_EQ(window.take(), p.log);
    EXPECT_TRUE(window.answers.empty()) << "not every answer was asked for";
    EXPECT_FALSE(game.dice.clearHoldsFocused);
    // A committed case needs the box's text to match, the box committed and the turn advanced.
    // Black boxes never commit again.
    if (p.committed && p.box != Box::Black) {
        EXPECT_EQ(boxText(b), p.committed);
        EXPECT_TRUE(b.committed);
        EXPECT_EQ(game.TurnNumber, turn + 1);
    } else {
        // Otherwise the box keeps its text and committed state, and neither turn nor label moves.
        EXPECT_EQ(boxText(b), p.box == Box::Empty ? "" : "2"); // unchanged
        EXPECT_EQ(b.committed, p.box == Box::Black);
        EXPECT_EQ(game.TurnNumber, turn);
        EXPECT_EQ(test::rollLabel(game.rollPhase), p.label);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, Click, ::testing::Values(
    // The full rule.
    ClickCase{"FullBeforeFirstRoll", C::One, "Roll Dice", Box::Shown, {}, {}, nullptr},
    ClickCase{"FullBlack", C::One, "Roll 1", Box::Black, {}, {}, nullptr},
    ClickCase{"FullEarlyYes", C::One, "Roll 1", Box::Shown, {true}, {yes(early)}, "2"},
    ClickCase{"FullEarlyNo", C::One, "Roll 2", Box::Shown, {false}, {no(early)}, nullptr},
    ClickCase{"FullEarlyZeroYes", C::One, "Roll 1", Box::Empty, {true, true}, {yes(early), yes(zero(C::One))}, "0"},
    ClickCase{"FullEarlyZeroNo", C::One, "Roll 1", Box::Empty, {true, false}, {yes(early), no(zero(C::One))}, nullptr},
    ClickCase{"FullEarlyNoEmpty", C::One, "Roll 1", Box::Empty, {false}, {no(early)}, nullptr},
    ClickCase{"FullRoll3", C::FourofKind, "Roll 3", Box::Shown, {}, {select}, "2"},
    ClickCase{"FullRoll3ZeroYes", C::One, "Roll 3", Box::Empty, {true}, {select, yes(zero(C::One))}, "0"},
    ClickCase{"FullRoll3ZeroNo", C::ThreeofKind, "Roll 3", Box::Empty, {false}, {select, no(zero(C::ThreeofKind))}, nullptr},
    ClickCase{"FullRoll3Black", C::Six, "Roll 3", Box::Black, {}, {}, nullptr},
    // The full rule with the sound moved.
    ClickCase{"ChanceRoll3", C::Chance, "Roll 3", Box::Shown, {}, {select}, "2"},
    ClickCase{"ChanceRoll3ZeroYes", C::Chance, "Roll 3", Box::Empty, {true}, {yes(zero(C::Chance))}, "0"},
    ClickCase{"ChanceRoll3ZeroNo", C::Chance, "Roll 3", Box::Empty, {false}, {no(zero(C::Chance))}, nullptr},
    ClickCase{"ChanceEarlyYes", C::Chance, "Roll 2", Box::Shown, {true}, {yes(early)}, "2"},
    ClickCase{"ChanceEarlyNo", C::Chance, "Roll 1", Box::Empty, {false}, {no(early)}, nullptr},
    ClickCase{"ChanceBeforeFirstRoll", C::Chance, "Roll Dice", Box::Shown, {}, {}, nullptr},
    // The fixed-score rule: no early-finish question at any roll.
    ClickCase{"FixedBeforeFirstRoll", C::FullHouse, "Roll Dice", Box::Shown, {}, {}, nullptr},
    ClickCase{"FixedRoll1", C::FullHouse, "Roll 1", Box::Shown, {}, {select}, "2"},
    ClickCase{"FixedRoll3", C::LargeStraight, "Roll 3", Box::Shown, {}, {select}, "2"},
    ClickCase{"FixedZeroYes", C::SmallStraight, "Roll 1", Box::Empty, {true}, {yes(zero(C::SmallStraight))}, "0"},
    ClickCase{"FixedZeroNo", C::SmallStraight, "Roll 3", Box::Empty, {false}, {no(zero(C::SmallStraight))}, nullptr},
    ClickCase{"FixedBlack", C::FullHouse, "Roll 3", Box::Black, {}, {}, nullptr},
    // The zero-only rule: never a sound, never a shown number.
    ClickCase{"ZeroOnlyBeforeFirstRoll", C::Quorbel, "Roll Dice", Box::Empty, {}, {}, nullptr},
    ClickCase{"ZeroOnlyEarlyYesYes", C::Quorbel, "Roll 1", Box::Empty, {true, true}, {yes(early), yes(zero(C::Quorbel))}, "0"},
    ClickCase{"ZeroOnlyEarlyYesNo", C::Quorbel, "Roll 2", Box::Empty, {true, false}, {yes(early), no(zero(C::Quorbel))}, nullptr},
    ClickCase{"ZeroOnlyEarlyNo", C::Quorbel, "Roll 1", Box::Empty, {false}, {no(early)}, nullptr},
    ClickCase{"ZeroOnlyRoll3Yes", C::Quorbel, "Roll 3", Box::Empty, {true}, {yes(zero(C::Quorbel))}, "0"},
    ClickCase{"ZeroOnlyShownNumber", C::Quorbel, "Roll 3", Box::Shown, {}, {}, nullptr},
    ClickCase{"ZeroOnlyBlack", C::Quorbel, "Roll 1", Box::Black, {}, {}, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });
// clang-format on

TEST_F(GameTest, MutedClicksPlayNothingButCommitAlike) {
    // Both clicks are at Roll 3, so neither asks the early question.
    game.pMute = true;
    game.rollPhase = RollPhase::Roll3;
    game.box(C::Two).number = 4;
    game.categoryClick(C::Two);
    // The first commit started a new turn, so the phase is set back to Roll 3 for the second
    // click.
    game.rollPhase = RollPhase::Roll3;
    game.box(C::FullHouse).number = 25;
    game.categoryClick(C::FullHouse);
    EXPECT_TRUE(window.take().empty());
    // Both boxes keep their numbers even though nothing was played.
    EXPECT_EQ(card(game), "Two:4* FullHouse:25*");
}

// A total box's click logs nothing; its only effect is to take focus from Clear All Holds.
TEST_F(GameTest, TotalBoxClickOnlyMovesTheFocus) {
    game.rollPhase = RollPhase::Roll3;
    game.dice.clearHoldsFocused = true;
    game.edtUTotalScoreClick();
    EXPECT_TRUE(window.take().empty());
    EXPECT_FALSE(game.dice.clearHoldsFocused);
}

TEST_F(GameTest, CommitAfterAClickStartsTheNextTurn) {
    // The dice show 3,3,3,5,5 after the second roll, so the three of a kind scores 3+3+3+5+5 = 19.
    rollEnds("33355", "Roll 2");
    // The yes answers the early-finish question asked at Roll 2.
    window.answers = {true};
    game.categoryClick(C::ThreeofKind);
    EXPECT_EQ(card(game), "ThreeofKind:19*"); // the other previews are gone
    EXPECT_EQ(game.rollPhase, RollPhase::BeforeFirstRoll);
    EXPECT_EQ(game.TurnNumber, 2);
    // Only the lower total and grand total hold 19. The four upper boxes are empty and shown as
    // "-".
    EXPECT_EQ(totals(game), "- - - - 19 19");
    // A committed box closes for the rest of the game.
    EXPECT_FALSE(game.box(C::ThreeofKind).open);
}

} // namespace
} // namespace quorbel::test
