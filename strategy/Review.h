// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The review of a recorded game against the solved game: each decision's
// best option and the points the choice gave away, the expected final score
// through the game, and the final score explained as
//
//   expectedAtStart + luck - givenAway == finalScore   (up to rounding).
//
// Why the three add up: the curve of expected final scores runs start, then
// for each decision the value after its roll (points so far + the best
// play's value with these dice) and the value after the choice (points so
// far + the chosen option's value). A roll's luck is its value after minus
// the curve's point before it; a decision's points given away are the value
// after its roll minus the value after the choice. So the sum of the lucks
// minus the sum of the points given away telescopes to the last point minus
// the start. The last point is the turn-ending choice of the last turn:
// points so far + its points, the bonus included, with nothing to come,
// which is the final score. A commit's points move from the value into the
// points so far, so they are neither luck nor skill.

#include <vector>

#include "GameRecord.h"
#include "Strategy.h"

namespace quorbel::strategy {

struct ReviewedDecision {
    RecordedDecision decision;
    Option chosen;           // the recorded choice as the solved game values it
    Option best;             // the first of TurnPlan::options
    double givenAway = 0;    // best.value - chosen.value: 0 when the choice was best or tied
    double luck = 0;         // of the roll that gave these dice
    double expectedAfterRoll = 0, expectedAfterChoice = 0; // expected final scores
};

struct GameReview {
    std::vector<ReviewedDecision> decisions;
    // The expected final score through the game: the start, then for each
    // decision after its roll and after its choice (2n + 1 points).
    std::vector<double> expected;
    double expectedAtStart = 0; // the new game's value
    double luck = 0;            // summed over the rolls
    double givenAway = 0;       // summed over the decisions: the cost of the player's play
    int finalScore = 0;
};

// One decision against `plan`, the plan of its turn-start state: the chosen
// and the best option and the points given away (its luck and expected
// values are the whole game's to work out). Throws std::logic_error when the
// choice is none of the options.
ReviewedDecision reviewDecision(const TurnPlan& plan, const RecordedDecision& decision);

// Reviews a record that whyInvalid accepts; throws std::invalid_argument
// for any other.
GameReview review(const Strategy& strategy, const GameRecord& record);

} // namespace quorbel::strategy
