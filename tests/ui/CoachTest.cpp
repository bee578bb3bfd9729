// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's advice on hand-checked positions: the hint names and marks the
// solved game's best option with its expected final score and the next two
// with what they cost, and the line after a decision says what it gave away.

#include <gtest/gtest.h>

#include "Paths.h"
#include "Provider.h"
#include "play/Coach.h"

namespace quorbel {
namespace {

using strategy::TurnState;

const strategy::Strategy& solved() {
    static strategy::StrategyProvider provider({programFolder() + "strategy.table"}, "");
    return provider.wait();
}

// A card with these upper boxes filled (by face, 1 to 6) with these points.
TurnState upperCard(std::initializer_list<std::pair<int, int>> boxes) {
    TurnState s;
    for (const auto& [face, points] : boxes) {
        s.filled = static_cast<std::uint16_t>(s.filled | (1u << (face - 1)));
        s.upperSum += points;
        --s.turnsLeft;
    }
    return s;
}

Faces faces(const char* digits) {
    Faces f{};
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = static_cast<std::uint8_t>(digits[i] - '0');
    return f;
}

TEST(Coach, HintsOnHandCheckedPositionsMarkTheBestMove) {
    const std::array<bool, 5> none{};
    struct Case {
        const char* why;
        TurnState state;
        int pointsSoFar;
        const char* dice;
        int rollsLeft;
        HintMarks marks;
        const char* text;
    };
    const TurnState bonusNear = upperCard({{1, 3}, {2, 6}, {3, 9}, {4, 12}, {6, 18}});
    const TurnState bonusFar = upperCard({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 6}});
    const Case cases[] = {
        // Two sixes are worth more than the three dice of a straight draw
        // (and more than the four with the second six given up).
        {"a pair beats a straight draw", {}, 0, "23466", 2, {{false, false, false, true, true}, {}},
         "Best: hold 6 6 (expected final score 251.5). Next: hold 4 6 6, 2.1 points less; hold 3 6 6, "
         "2.1 points less."},
        // No roll left: a box must be chosen; four sixes go to the upper box.
        {"a forced choice on the third roll", {}, 0, "66662", 0, {none, ScoreCategory::Six},
         "Best: score Sixes for 24 (expected final score 266.3). Next: score Four of a Kind for 26, 6.8 points "
         "less; score Three of a Kind for 26, 16.5 points less."},
        // 48 in the upper section: three fives make the bonus, worth far more
        // than the three of a kind's 18.
        {"the bonus at stake", bonusNear, 48, "12555", 0, {none, ScoreCategory::Five},
         "Best: score Fives for 15 (expected final score 239.0). Next: score Three of a Kind for 18, 14.7 "
         "points less; score Chance for 18, 21.5 points less."},
        // With the bonus out of reach the same fives still go up, but the
        // three of a kind comes close.
        {"the bonus out of reach", bonusFar, 16, "12555", 0, {none, ScoreCategory::Five},
         "Best: score Fives for 15 (expected final score 172.0). Next: score Three of a Kind for 18, 4.7 "
         "points less; score Chance for 18, 9.6 points less."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const strategy::TurnPlan plan = solved().plan(c.state);
        const Hint hint = Coach::hint(plan, c.pointsSoFar, faces(c.dice), c.rollsLeft);
        EXPECT_EQ(hint.text.toStdString(), c.text);
        EXPECT_EQ(hint.marks, c.marks);
        // The marks are the solved game's best option.
        const strategy::Option best = plan.best(faces(c.dice), c.rollsLeft);
        if (best.kind == strategy::Option::Kind::Keep) EXPECT_EQ(hint.marks.dice, best.holds(faces(c.dice)));
        else EXPECT_EQ(hint.marks.box, best.category);
    }
}

TEST(Coach, TheLineAfterADecisionSaysWhatItGaveAwayAndNothingWhenItWasBest) {
    const strategy::TurnPlan plan = solved().plan(TurnState{});
    const auto line = [&](strategy::Choice choice) {
        const strategy::RecordedDecision d{TurnState{}, 0, faces("23466"), 2, choice};
        return Coach::costLine(strategy::reviewDecision(plan, d)).toStdString();
    };
    strategy::FaceCounts sixes{}, straight{};
    sixes[5] = 2;
    straight[1] = straight[2] = straight[3] = 1;
    EXPECT_EQ(line(strategy::Choice::keeping(sixes)), "");
    EXPECT_EQ(line(strategy::Choice::keeping(straight)), "Best: hold 6 6; this keep cost 3.4 points");
    // Chance's 21 after the first roll: 238.8 against 251.5.
    EXPECT_EQ(line(strategy::Choice::committing(ScoreCategory::Chance)),
              "Best: hold 6 6; this choice cost 12.8 points");
}

} // namespace
} // namespace quorbel
