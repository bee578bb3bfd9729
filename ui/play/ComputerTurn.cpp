// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerTurn.h"

#include <QCoreApplication>

#include "EnginePlay.h"
#include "GameTexts.h"

namespace quorbel {

namespace {

// Any kind other than Casual and Strong maps to Perfect.
strategy::Strength strengthOf(PlayerKind kind) {
    switch (kind) {
    case PlayerKind::Casual: return strategy::Strength::Casual;
    case PlayerKind::Strong: return strategy::Strength::Strong;
    default: return strategy::Strength::Perfect;
    }
}




} // namespace

// The provider is reached through a function on every call rather than held once. The timer is
// single-shot: each timeout takes one step. When the step does nothing, the timer is re-armed
// through `poke`, which polls until the strategy or the player is ready.
ComputerTurn::ComputerTurn(Host& host, std::function<strategy::StrategyProvider&()> strategy,
                           QObject* parent)
    : QObject(parent), host_(host), provider_(std::move(strategy)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!step()) poke();
    });
}

bool ComputerTurn::computerOnTurn() const {
    Game& g = host_.playedGame();
    // False when there is no game, the game is over, nobody is on turn, the seat is out of range,
    // or the seat is a person.
    if (!g.hasGame() || g.gameOver() || !g.playerOnTurn) return false;
    const auto seat = static_cast<std::size_t>(*g.playerOnTurn);
    return seat < g.players.size() && isComputer(g.players[seat].kind);
}

// Dropping the seat players makes each one be built again and seeded from the new seed at its next
// turn.
void ComputerTurn::newGame(std::uint64_t seed) {
    seed_ = seed;
    for (auto& p : players_) p.reset();
    turn_.reset();
    pending_.reset();
}

void ComputerTurn::poke() {
    // Repeated pokes while the timer runs keep the pause already started. None is started during
    // `finishNow` or on a person's turn.
    if (finishing_ || !computerOnTurn() || timer_.isActive()) return;
    timer_.start(pauseOf(pace_));
}

strategy::Player* ComputerTurn::playerOnTurn() {
    const strategy::StrategyProvider::Status s = provider_().status();
    // Without a strategy the turn returns no player and waits. Progress is announced the first
    // time, and after that only once progress is above zero.
    if (!s.strategy) {
        // Opened in the background (a moment) or solved anew (a while): the
        // turn waits, and while a solve runs says why.
        if (!s.solving) return nullptr;
        if (!toldProgress_ || s.progress > 0)
            host_.announce(QCoreApplication::translate("ComputerTurn", "Preparing the computer player: %1 %")
                               .arg(qRound(s.progress * 100)));
        toldProgress_ = true;
        return nullptr;
    }
    Game& g = host_.playedGame();
    const auto seat = static_cast<std::size_t>(*g.playerOnTurn);
    auto& p = players_.at(seat);
    // Each seat's player is made on its first turn and seeded with `seed_ + seat`, so seats
    // differ: seed 100 gives seat 2 the seed 102.
    if (!p) {
        p = strategy::makePlayer(*s.strategy, strengthOf(g.players[seat].kind));
        p->startGame(seed_ + seat);
    }
    return p.get();
}

// Each call performs at most one visible action (a roll, one toggle, or a scoring choice) and
// returns whether it acted, which lets the timer pace them.
bool ComputerTurn::step() {
    if (!computerOnTurn()) return false;
    if (host_.waitForPlayer()) return false;
    {
        Game& g = host_.playedGame();
        // A turn number below the one recorded means a new game began. Play then restarts with the
        // seed moved on by one.
        if (turn_ && g.TurnNumber < turn_->first) newGame(seed_ + 1); // a new game began
    }
    strategy::Player* player = playerOnTurn();
    if (!player) return false;
    Game& g = host_.playedGame();
    const std::pair<int, int> turn{g.TurnNumber, *g.playerOnTurn};
    // The turn is identified by its number and seat. A change starts the player's turn afresh and
    // discards any decision left over from before.
    if (turn_ != turn) {
        turn_ = turn;
        pending_.reset();
        player->startTurn(strategy::turnStateOf(g));
    }
    if (g.rollPhase == RollPhase::BeforeFirstRoll) {
        host_.computerRolls();
        return true;
    }
    // The decision is made once per roll and kept across the steps that toggle dice. Only a keep
    // is announced here, while a scoring choice is announced after it is made.
    if (!pending_) {
        pending_ = player->decide(strategy::facesOf(g), rollsLeft(g.rollPhase));
        if (!pending_->commit) host_.announce(describeHolds(pending_->hold));
    }
    // The grand total is read before the choice so the callback can report the difference. For
    // example, 150 before and 185 after gives "35 points". A Quorbel taken for zero is worded as
    // giving it up.
    if (pending_->commit) {
        const ScoreCategory c = *pending_->commit;
        const int before = g.totals(static_cast<std::size_t>(*g.playerOnTurn)).grandTotal;
        const std::string name = g.players[static_cast<std::size_t>(*g.playerOnTurn)].name;
        pending_.reset();
        host_.computerChooses(c, [&] {
            // The points the choice added, the bonus it completed included.
            const int points = g.totals(static_cast<std::size_t>(turn.second)).grandTotal - before;
            const QString who = QString::fromStdString(name);
            // English has no plural forms of its own here: one text for a
            // single point, one for the others.
            if (c == ScoreCategory::Quorbel && points == 0)
                host_.announce(QCoreApplication::translate("ComputerTurn", "%1 gives up %2.").arg(who, categoryCaption(c)));
            else if (points == 1)
                host_.announce(QCoreApplication::translate("ComputerTurn", "%1 chooses %2 for 1 point.").arg(who, categoryCaption(c)));
            else
                host_.announce(QCoreApplication::translate("ComputerTurn", "%1 chooses %2 for %3 points.")
                                   .arg(who, categoryCaption(c), QString::number(points)));
        });
        return true;
    }
    // One die is toggled per step: the first whose held state differs from the decision. For
    // example, holds {true, false, true, false, false} with nothing held toggle die 1, then die 3
    // on the next step, then roll.
    for (int n = 1; n <= 5; ++n)
        if (g.dice.die(n).held != pending_->hold[static_cast<std::size_t>(n - 1)]) {
            host_.computerToggles(n);
            return true;
        }
    // Once every die matches, the decision is cleared so the next roll gets a new one.
    pending_.reset();
    host_.computerRolls();
    return true;
}

QString ComputerTurn::describeHolds(const std::array<bool, 5>& holds) const {
    Game& g = host_.playedGame();
    QStringList held;
    // The listed faces are those of the dice marked to hold, in die order. For example, faces 5,
    // 2, 5 with dice 1 and 3 held give "holds 5 5".
    for (int n = 1; n <= 5; ++n)
        if (holds[static_cast<std::size_t>(n - 1)]) held << QString::number(g.dice.die(n).face);
    const QString name = QString::fromStdString(g.players[static_cast<std::size_t>(*g.playerOnTurn)].name);
    if (held.isEmpty()) return QCoreApplication::translate("ComputerTurn", "%1 rolls all five dice.").arg(name);
    return QCoreApplication::translate("ComputerTurn", "%1 holds %2.").arg(name, held.join(QLatin1Char(' ')));
}

void ComputerTurn::finishNow() {
    // A person's turn and its tumble are their own.
    if (finishing_ || !computerOnTurn()) return;
    finishing_ = true;
    timer_.stop();
    // Each action at once; a question or window the player opened meanwhile
    // ends the hurry (the paced turn takes over once it closes).
    for (int guard = 0; guard < 200 && computerOnTurn(); ++guard) {
        host_.finishTumble();
        if (host_.waitForPlayer() || !step()) break;
    }
    // The last tumble is settled after the loop. Clearing the flag and poking then lets paced play
    // resume if a computer is still on turn.
    host_.finishTumble();
    finishing_ = false;
    poke();
}

} // namespace quorbel
