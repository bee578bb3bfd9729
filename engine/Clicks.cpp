// The clicks on the scorecard's boxes: when a click commits the shown number,
// when it offers a zero, and when it does nothing. Every click ends by moving
// the focus to the focus sink, whatever happened before.

#include "Game.h"

namespace quorbel {

namespace {
constexpr const char* earlyFinishQuestion =
    "You still have more rolls.\r\rAre you sure you want to finish your turn?";
} // namespace

void Game::categoryClick(ScoreCategory c) {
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
}

void Game::edtUTotalScoreClick() { focusStep(); }

void Game::focusStep() {
    dice.clearHoldsFocused = false;
    window_.focusButton1();
}

void Game::commit(ScoreCategory c) {
    if (info(c).upper)
        ScoreUpper(box(c));
    else
        ScoreLower(box(c));
}

bool Game::askZero(ScoreCategory c) {
    if (!window_.askYesNo(std::string(info(c).zeroQuestion))) return false;
    box(c).text.assign(1, '0'); // not `= "0"`: GCC 12 warns falsely (-Wrestrict) on that
    return true;
}

void Game::fullRule(ScoreCategory c, bool soundMoved) {
    const ScoreBox& b = box(c);
    if (lblRoll == "Roll Dice" || b.black()) return;

    const bool early = lblRoll != "Roll 3" && window_.askYesNo(earlyFinishQuestion);
    if (early) {
        if (b.openCursor() && !b.empty())
            commit(c);
        else if (b.openCursor() && askZero(c))
            commit(c);
        return;
    }
    if (lblRoll != "Roll 3") return; // the player answered No

    if (!soundMoved) PlaySelectSound();
    if (b.openCursor() && !b.empty()) {
        if (soundMoved) PlaySelectSound();
        commit(c);
    } else if (b.openCursor() && askZero(c)) {
        commit(c);
    }
}

void Game::fixedScoreRule(ScoreCategory c) {
    const ScoreBox& b = box(c);
    if (lblRoll == "Roll Dice" || b.black()) return;
    // No early-finish question: a shown 25, 30 or 40 is taken after any roll.
    if (b.openCursor() && !b.empty()) {
        PlaySelectSound();
        commit(c);
    } else if (b.openCursor() && askZero(c)) {
        commit(c);
    }
}

void Game::zeroOnlyRule(ScoreCategory c) {
    const ScoreBox& b = box(c);
    // A box with a number (a five of a kind, or a zero) is not tested for its colour.
    if (lblRoll == "Roll Dice" || !b.empty()) return;

    const bool early = lblRoll != "Roll 3" && window_.askYesNo(earlyFinishQuestion);
    if (early) {
        if (b.openCursor() && askZero(c)) commit(c);
        return;
    }
    if (lblRoll == "Roll 3" && b.openCursor() && askZero(c)) commit(c);
}

} // namespace quorbel
