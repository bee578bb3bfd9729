// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the coach knows, as data: the best move for the dice on the table
// with the options after it, and the marks it puts on the table. The front
// end words it in the player's language and draws the marks.

#include <array>
#include <optional>
#include <vector>

#include "ScoreCategory.h"
#include "Strategy.h"

namespace quorbel {

// The best move as marked on the table: the dice to hold before the next
// roll, or the box to choose.
struct HintMarks {
    std::array<bool, 5> dice{};
    std::optional<ScoreCategory> box;
    bool operator==(const HintMarks&) const = default;
};

// The options for these dice and rolls left (0, 1 or 2) in the turn `plan`
// was made for, best first, and the marks of the best.
struct BestMoves {
    std::vector<strategy::Option> options;
    HintMarks marks;
};
BestMoves bestMoves(const strategy::TurnPlan& plan, const Faces& dice, int rollsLeft);

// A hint asked for: the best moves, or why there is none to give.
struct HintAnswer {
    // OthersTurn: a seat played from elsewhere is on turn (a person at another computer).
    enum class Kind { Best, ComputersTurn, OthersTurn, RollFirst, Rolling, StillSolving };
    Kind kind = Kind::RollFirst;
    double progress = 0;  // StillSolving: of the solve under way, 0 to 1
    int pointsSoFar = 0;  // Best: the card's grand total before the move
    BestMoves best;       // Best
};

} // namespace quorbel
