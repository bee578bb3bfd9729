// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every seat's record of a game played through the engine's own events: the
// caller hands the roll picture's clicks, the boxes' clicks and the dice
// timers' ticks to the recorder, which carries each out on the game and
// records what the game made of it. The rules stay the game's: a roll is a
// keep of the held dice only when the game took it, a box click is a commit
// only when the game ended the turn with it, and a five of a kind is recorded
// when the game scored it at once.
//
// A seat's record starts afresh at the first roll of a game (an empty card
// with every turn to come), so a game abandoned for a new one leaves nothing
// behind.

#include <cstddef>
#include <functional>
#include <vector>

#include "Game.h"
#include "GameRecord.h"

namespace quorbel::strategy {

class TableRecorder {
public:
    // Told of each decision as it is recorded, with the seat that made it.
    std::function<void(std::size_t seat, const RecordedDecision&)> decided;

    // The click on the roll picture.
    void roll(Game& game);
    // A click on the category's box.
    Committed choose(Game& game, ScoreCategory category);
    // A tick of die n's timer (1..5).
    Committed tick(Game& game, int n);

    // The seats' records as they stand, each finished with the seat's grand
    // total: at the end of a game, the whole game's.
    std::vector<GameRecord> records(const Game& game) const;

private:
    void record(std::size_t seat, const Faces& dice, int rollsLeft, const Choice& choice);

    std::vector<Recorder> seats_;
    // The turn under way: its seat, turn-start state and points so far.
    std::size_t seat_ = 0;
    TurnState start_;
    int pointsSoFar_ = 0;
};

} // namespace quorbel::strategy
