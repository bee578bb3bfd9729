// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's turns in a game with others: one action at a time (a roll,
// then each hold, then the choice), each left on screen for a pace a person
// can follow, on the same dice, tumble, sounds and pictures as a person's
// clicks. It decides nothing of the rules: it asks the strategy for the
// computer player's decision and carries it out through the window's own
// handlers, which run the game's rules.
//
// The pace is a single-shot timer, never a sleep: between two actions the
// window stays live (New Game, High Scores, Sound and About can be used).

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "Game.h"
#include "Players.h"
#include "Provider.h"

namespace quorbel {

class ComputerTurn : public QObject {
public:
    // What the computer's turn needs of the window that shows the game.
    class Host {
    public:
        virtual ~Host() = default;
        virtual Game& playedGame() = 0;
        // A question or another window is open, or the dice tumble: wait.
        virtual bool waitForPlayer() = 0;
        virtual void computerRolls() = 0;
        virtual void computerToggles(int die) = 0;
        // Commits the choice, then runs `told` (which tells what the choice
        // scored) before the window shows the outcome: the next turn, or the
        // end of the game.
        virtual void computerChooses(ScoreCategory category, const std::function<void()>& told) = 0;
        // Runs the tumble in progress to its end at once.
        virtual void finishTumble() = 0;
        // Tells the player (on screen and to the screen reader).
        virtual void announce(const QString& text) = 0;
    };

    enum class Pace { Normal, Fast };
    // How long each action stays on screen before the next.
    static int pauseOf(Pace pace) { return pace == Pace::Normal ? 550 : 150; }

    // `strategy` gives the strategy's provider when a computer first plays.
    ComputerTurn(Host& host, std::function<strategy::StrategyProvider&()> strategy,
                 QObject* parent = nullptr);

    // After anything changed the game: when a computer is on turn, its next
    // action is scheduled (once).
    void poke();
    void setPace(Pace pace) { pace_ = pace; }
    Pace pace() const { return pace_; }
    // Plays the rest of the computer's turn at once, tumbles included.
    void finishNow();
    bool hurrying() const { return finishing_; }
    // Whether the player on turn is a computer and the game runs.
    bool computerOnTurn() const;
    // A new game: each computer player draws anew.
    void newGame(std::uint64_t seed);

private:
    // Takes the next action; false when there was none to take now.
    bool step();
    strategy::Player* playerOnTurn();
    QString describeHolds(const std::array<bool, 5>& holds) const;

    Host& host_;
    std::function<strategy::StrategyProvider&()> provider_;
    QTimer timer_;
    Pace pace_ = Pace::Normal;
    bool finishing_ = false;
    // One player per seat, made when the strategy is first ready.
    std::array<std::unique_ptr<strategy::Player>, maxPlayers> players_;
    std::uint64_t seed_ = 0;
    // Within the turn under way: whose it is and the decision being carried out.
    std::optional<std::pair<int, int>> turn_; // (TurnNumber, seat)
    std::optional<strategy::Decision> pending_;
    bool toldProgress_ = false;
};

} // namespace quorbel
