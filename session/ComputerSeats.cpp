// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerSeats.h"

#include "EnginePlay.h"

namespace quorbel {

namespace {

// Casual and Strong map to their own strengths, and every other kind, Person included, maps to
// Perfect. `next` asks only while a computer seat is on turn.
strategy::Strength strengthOf(PlayerKind kind) {
    switch (kind) {
    case PlayerKind::Casual: return strategy::Strength::Casual;
    case PlayerKind::Strong: return strategy::Strength::Strong;
    default: return strategy::Strength::Perfect;
    }
}

} // namespace

ComputerSeats::ComputerSeats(std::function<strategy::StrategyProvider&()> strategy)
    : provider_(std::move(strategy)) {}

bool ComputerSeats::onTurn(const Game& g) {
    // The seat index is checked against the players before its kind is read.
    if (!g.hasGame() || g.gameOver() || !g.playerOnTurn) return false;
    const auto seat = static_cast<std::size_t>(*g.playerOnTurn);
    return seat < g.players.size() && isComputer(g.players[seat].kind);
}

void ComputerSeats::newGame(std::uint64_t seed) {
    seed_ = seed;
    // Dropping the players makes each seat's player be made and seeded again from the new seed.
    // Resetting turn_ makes nextGameSeed give seed_ until a turn is played.
    for (auto& p : players_) p.reset();
    turn_.reset();
    pending_.reset();
}

strategy::Player* ComputerSeats::playerOnTurn(const Game& g, std::optional<ComputerNews>& news) {
    const strategy::StrategyProvider::Status s = provider_().status();
    if (!s.strategy) {
        // Opened in the background (a moment) or solved anew (a while): the
        // turn waits, and while a solve runs says why.
        if (!s.solving) return nullptr;
        // Preparing news goes out on the first wait, and afterwards only while the solve reports
        // progress above zero.
        if (!toldProgress_ || s.progress > 0) news = ComputerNews{ComputerNews::Kind::Preparing, {}, {}, {}, 0, s.progress};
        toldProgress_ = true;
        return nullptr;
    }
    const auto seat = static_cast<std::size_t>(*g.playerOnTurn);
    auto& p = players_.at(seat);
    if (!p) {
        p = strategy::makePlayer(*s.strategy, strengthOf(g.players[seat].kind));
        // Each seat draws from its own seed, seed_ plus its index: with seed 10, seat 2 starts
        // from 12.
        p->startGame(seed_ + seat);
    }
    return p.get();
}

ComputerAction ComputerSeats::next(const Game& g) {
    ComputerAction action;
    if (!onTurn(g)) return action;
    // A turn number below the one recorded means another game began without newGame. It moves on
    // to seed_ + 1, the same seed nextGameSeed reports.
    if (turn_ && g.TurnNumber < turn_->first) newGame(seed_ + 1); // a new game began
    strategy::Player* player = playerOnTurn(g, action.news);
    if (!player) return action;
    const auto seat = static_cast<std::size_t>(*g.playerOnTurn);
    const std::pair<int, int> turn{g.TurnNumber, *g.playerOnTurn};
    // A new (turn, seat) pair starts the player's turn once and drops any decision left from the
    // previous turn.
    if (turn_ != turn) {
        turn_ = turn;
        pending_.reset();
        player->startTurn(strategy::turnStateOf(g));
    }
    if (g.rollPhase == RollPhase::BeforeFirstRoll) {
        action.kind = ComputerAction::Kind::Roll;
        return action;
    }
    if (!pending_) {
        // The decision is asked once per roll and kept in pending_ while its holds are carried
        // out, one per call.
        pending_ = player->decide(strategy::facesOf(g), rollsLeft(g.rollPhase));
        if (!pending_->commit) {
            // The news lists the faces of the dice to be held; an empty list means all five are
            // rolled.
            ComputerNews holds{ComputerNews::Kind::Holds, g.players[seat].name, {}, {}, 0, 0};
            for (int n = 1; n <= 5; ++n)
                if (pending_->hold[static_cast<std::size_t>(n - 1)]) holds.faces.push_back(g.dice.die(n).face);
            action.news = std::move(holds);
        }
    }
    if (pending_->commit) {
        action.kind = ComputerAction::Kind::Choose;
        action.category = *pending_->commit;
        pending_.reset();
        return action;
    }
    // Each call toggles only the first die whose hold differs from the decision. If dice 2 and 4
    // should be held and none are, the calls give toggle 2, toggle 4, then the roll, which clears
    // pending_ so the next roll is decided afresh.
    for (int n = 1; n <= 5; ++n)
        if (g.dice.die(n).held != pending_->hold[static_cast<std::size_t>(n - 1)]) {
            action.kind = ComputerAction::Kind::Toggle;
            action.die = n;
            return action;
        }
    pending_.reset();
    action.kind = ComputerAction::Kind::Roll;
    return action;
}

} // namespace quorbel
