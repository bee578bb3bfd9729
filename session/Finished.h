// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a game as the session hands it on: the finished game for the
// history, each person's score for the top ten, and every seat's record for
// the review. Where they are kept is the front end's: the session reaches
// them through GameKeepers.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "EndGame.h"
#include "GameRecord.h"
#include "History.h"
#include "Seats.h"
#include "TopTen.h"

namespace quorbel {

class Game;

// Where a finished game goes. A keeper that cannot keep it tells the player
// itself; the game goes on either way.
class GameKeepers {
public:
    virtual ~GameKeepers() = default;
    // Every finished game, for everyone who played it.
    virtual void keepInHistory(const FinishedGame& game) = 0;
    // A person's score offered to the top ten under their name.
    virtual HighScoreResult offerTopTen(const std::string& name, std::uint16_t score) = 0;
};

// One seat's game as it can be reviewed: who played it and its record.
struct SeatGame {
    std::string name;
    PlayerKind kind = PlayerKind::Person;
    strategy::GameRecord record;
};

// What the end of a game leaves for the front end to show.
struct GameOutcome {
    // With others: every player, best first (empty solo).
    std::vector<Placing> standings;
    // Solo: the top ten's answer to the score.
    HighScoreResult topTen;
    // The first fault met while offering the persons' scores.
    std::optional<KeyFault> fault;
};

// The finished game as the history keeps it: every seat's card and totals,
// the five of a kinds read from its Quorbel box, the place from the standings
// (1 in solo play).
FinishedGame finishedGame(const Game& game, const GameEnd& end, std::chrono::sys_seconds at);

} // namespace quorbel
