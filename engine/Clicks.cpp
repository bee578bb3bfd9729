// SPDX-License-Identifier: GPL-3.0-or-later
// The clicks on the scorecard's boxes: when a click commits the shown number,
// when it offers a zero, and when it does nothing. Every click ends with the
// focus moved on to the focus sink by the window, whatever happened before.

#include "Game.h"

namespace quorbel {

Committed Game::categoryClick(ScoreCategory c) {
    committed_ = {};
    // The clicked box has taken the keyboard focus: Clear All Holds no longer
    // has it, so a turn started by this click clears the holds silently.
    dice.clearHoldsFocused = false;
    // After "Game Over" no click commits: the game has been recorded once.
    // Before a game has been set up there is nothing to commit to.
    if (hasGame() && !gameOver()) {
        switch (info(c).rule) {
        case ClickRule::Full: fullRule(c, false); break;
        case ClickRule::FullSoundMoved: fullRule(c, true); break;
        case ClickRule::FixedScore: fixedScoreRule(c); break;
        case ClickRule::ZeroOnly: zeroOnlyRule(c); break;
        }
    }
    focusStep();
    return committed_;
}

void Game::edtUTotalScoreClick() { focusStep(); }

// The focus goes to the focus sink, so Clear All Holds does not have it.
void Game::focusStep() { dice.clearHoldsFocused = false; }

bool Game::askZero(ScoreCategory c) {
    if (!window_->askYesNo(Question::ScoreZero, c)) return false;
    box(c).number = 0;
    return true;
}

void Game::fullRule(ScoreCategory c, bool soundMoved) {
    const ScoreBox& b = box(c);
    if (rollPhase == RollPhase::BeforeFirstRoll || b.committed) return;

    const bool early = rollPhase != RollPhase::Roll3 &&
                       window_->askYesNo(Question::FinishTurnEarly, std::nullopt);
    if (early) {
        if (b.open && !b.empty())
            commit(c);
        else if (b.open && askZero(c))
            commit(c);
        return;
    }
    if (rollPhase != RollPhase::Roll3) return; // the player answered No

    if (!soundMoved) PlaySelectSound();
    if (b.open && !b.empty()) {
        if (soundMoved) PlaySelectSound();
        commit(c);
    } else if (b.open && askZero(c)) {
        commit(c);
    }
}

void Game::fixedScoreRule(ScoreCategory c) {
    const ScoreBox& b = box(c);
    if (rollPhase == RollPhase::BeforeFirstRoll || b.committed) return;
    // No early-finish question: a shown 25, 30 or 40 is taken after any roll.
    if (b.open && !b.empty()) {
        PlaySelectSound();
        commit(c);
    } else if (b.open && askZero(c)) {
        commit(c);
    }
}

void Game::zeroOnlyRule(ScoreCategory c) {
    const ScoreBox& b = box(c);
    // A box with a number (a five of a kind, or a zero) is not tested for its colour.
    if (rollPhase == RollPhase::BeforeFirstRoll || !b.empty()) return;

    const bool early = rollPhase != RollPhase::Roll3 &&
                       window_->askYesNo(Question::FinishTurnEarly, std::nullopt);
    if (early) {
        if (b.open && askZero(c)) commit(c);
        return;
    }
    if (rollPhase == RollPhase::Roll3 && b.open && askZero(c)) commit(c);
}

} // namespace quorbel
