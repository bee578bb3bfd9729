// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a line of the history may hold: the most each box, the total, the
// five of a kinds and the review's figures can be, worked out from the
// game's own scoring, and the check of a player's line against them. A line
// that holds what no game can is that line's damage, never the file's.

#include <cstdint>

#include "History.h"

namespace quorbel::history {

// The most points the category's box can hold in a game: the best any roll
// scores in it, and for the Quorbel box a five of a kind in every turn.
int mostPoints(ScoreCategory category);
// The most a game can score: every box at its most, and the bonus.
int mostFinalScore();
// The most the points given away, or the luck, can be either way: each of a
// game's rolls and choices moves the expected final score by at most the
// most a game can score.
std::int64_t mostReviewPoints();

// Whether a player's line of a game of `players` players holds only what a
// game can: every box open or within its category's reach, a bonus of 0 or
// the bonus, the total, the five of a kinds and the place within reach, the
// review's figures within theirs.
bool possibleLine(const SeatResult& line, int players);

} // namespace quorbel::history
