// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a choice of a box would do in the game as it stands, tried on a copy
// of the game bound to a window of its own: whether the rules take it (the
// turn ends) and the questions they put on the way, each answered by `ask`
// in the order asked. The game itself is untouched, so the rules of a
// choice are the game's own, once: the chooser asks its player through this
// before the choice is sent, and every side tries the answers that came
// with it before it counts.

#include <functional>
#include <optional>
#include <vector>

#include "Game.h"

namespace quorbel::net {

struct ProbedChoice {
    bool taken = false;        // the choice ends the turn
    std::vector<bool> answers; // the questions put, as answered
};

using Ask = std::function<bool(Question, std::optional<ScoreCategory>)>;

ProbedChoice probeChoice(const Game& game, ScoreCategory category, const Ask& ask);

// Whether `answers` carry the choice out exactly: every question put finds
// its answer, none is left over, and the turn ends.
bool answersFit(const Game& game, ScoreCategory category, const std::vector<bool>& answers);

// Whether the roll command would roll the dice in the game as it stands
// (tried on a copy of the dice panel).
bool rollTaken(const Game& game);

} // namespace quorbel::net
