// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pace of the computer's turns in the main window: the session says
// when the computer's next step is due, a single-shot timer waits for it
// (never a sleep: the window stays live between the steps), and the step is
// taken only while no question or other window is up and no dice tumble.
// F finishes the computer's turn at once, tumbles included.

#include <QObject>

#include <functional>
#include <optional>

class QTimer;

namespace quorbel {

class Game;
class Session;

class ComputerPacer : public QObject {
public:
    ComputerPacer(QObject* owner, Session& session, const Game& game);

    // Whether a computer plays the turn here, and when its next step is due
    // (the session's, or a game's played from several places).
    std::function<bool()> onTurn;
    std::function<std::optional<int>()> due;
    // Takes the computer's next step through the window (shown, with what
    // follows it); false when there was none to take.
    std::function<bool()> takeStep;
    // Runs a tick of die n's timer, as the timer would.
    std::function<void(int)> tick;

    // Starts the timer for the next step when one is due.
    void poke();
    // Plays the rest of the computer's turn at once.
    void finishTurn();

private:
    // A question or another window is open, or the dice tumble: wait.
    bool waitForPlayer() const;
    bool step();
    // Runs the tumble in progress to its end at once.
    void finishTumble();

    Session& session_;
    const Game& game_;
    QTimer* timer_ = nullptr; // the computer's next step, when due
};

} // namespace quorbel
