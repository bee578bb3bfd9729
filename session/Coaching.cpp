// SPDX-License-Identifier: GPL-3.0-or-later
#include "Coaching.h"

namespace quorbel {

// The marks follow only the front option. Keep marks its held dice, Commit marks its box, and any
// other kind or an empty list leaves no marks.
BestMoves bestMoves(const strategy::TurnPlan& plan, const Faces& dice, int rollsLeft) {
    BestMoves moves{plan.options(dice, rollsLeft), {}};
    if (moves.options.empty()) return moves;
    const strategy::Option& best = moves.options.front();
    if (best.kind == strategy::Option::Kind::Keep) moves.marks.dice = best.holds(dice);
    else if (best.kind == strategy::Option::Kind::Commit) moves.marks.box = best.category;
    return moves;
}

} // namespace quorbel
