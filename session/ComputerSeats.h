// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's turns at a table, as data: one action at a time (a roll,
// then each hold, then the choice), each asked of the strategy's player for
// the seat. It decides nothing of the rules: the session carries each action
// out through the game's own events. The pace is how long each action stays
// on screen before the next is due; the front end's timer waits it, never a
// sleep, and asks for the next.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game.h"
#include "Players.h"
#include "Provider.h"

namespace quorbel {

// What the player is told of the computer's turn. The front end words it.
struct ComputerNews {
    enum class Kind {
        Preparing, // the strategy is still being worked out (`progress`)
        Holds,     // `who` keeps `faces` (none: rolls all five dice)
        Chooses,   // `who` chooses `category` for `points`
        GivesUp,   // `who` scores 0 in the Quorbel box
        RollsQuorbel // `who` rolled five of a kind, scored at once for `points`
    };
    Kind kind = Kind::Preparing;
    std::string who;
    std::vector<int> faces;
    ScoreCategory category = ScoreCategory::Chance;
    int points = 0;
    double progress = 0;
};

// The computer's next action: what to do on the table.
struct ComputerAction {
    enum class Kind { None, Roll, Toggle, Choose };
    Kind kind = Kind::None;
    int die = 0;                                      // Toggle: 1 to 5
    ScoreCategory category = ScoreCategory::Chance;   // Choose
    std::optional<ComputerNews> news;                 // told before the action shows
};

class ComputerSeats {
public:
    enum class Pace { Normal, Fast };
    // How long each action stays on screen before the next, in milliseconds.
    static int pauseOf(Pace pace) { return pace == Pace::Normal ? 550 : 150; }

    // `strategy` gives the strategy's provider when a computer first plays.
    explicit ComputerSeats(std::function<strategy::StrategyProvider&()> strategy);

    // Whether the player on turn is a computer and the game runs.
    static bool onTurn(const Game& game);
    // A new game: each computer player draws anew from `seed`.
    void newGame(std::uint64_t seed);
    // The seed the computer players of a game set up now draw from: the
    // next one once a game has been played, as `next` would take it.
    std::uint64_t nextGameSeed() const { return turn_ ? seed_ + 1 : seed_; }
    std::uint64_t seed() const { return seed_; }
    // The next action for the game as it stands (the dice at rest); None
    // while the strategy is not ready, with news of its progress.
    ComputerAction next(const Game& game);

    void setPace(Pace pace) { pace_ = pace; }
    Pace pace() const { return pace_; }
    int pause() const { return pauseOf(pace_); }

private:
    strategy::Player* playerOnTurn(const Game& game, std::optional<ComputerNews>& news);

    std::function<strategy::StrategyProvider&()> provider_;
    Pace pace_ = Pace::Normal;
    // One player per seat, made when the strategy is first ready.
    std::array<std::unique_ptr<strategy::Player>, maxPlayers> players_;
    std::uint64_t seed_ = 0;
    // Within the turn under way: whose it is and the decision being carried out.
    std::optional<std::pair<int, int>> turn_; // (TurnNumber, seat)
    std::optional<strategy::Decision> pending_;
    bool toldProgress_ = false;
};

} // namespace quorbel
