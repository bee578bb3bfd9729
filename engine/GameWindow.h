// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the game asks of its windows. The main window implements it; the
// tests use a scripted double that answers the questions and records, in
// order, what was asked, played, shown and repainted.
//
// The rules hold no text a player reads: they name what is asked or told,
// and the window words it in the player's language.

#include <cstddef>
#include <optional>
#include <string>

#include "DicePort.h"
#include "ScoreCategory.h"

namespace quorbel {

// The Yes/No questions the rules put to the player.
enum class Question {
    FinishTurnEarly, // a category chosen before the third roll ends the turn
    ScoreZero,       // the chosen category would score 0
    QuitGame         // New Game while a game runs
};

// The ready notice's place and length: the longest name and its word.
inline constexpr int readyNoticeDx = 454 + 20;
inline constexpr int readyNoticeDy = 55 + 121;
inline constexpr std::size_t readyNoticeChars = 36;

class GameWindow : public DicePort {
public:
    // A modal Yes/No confirmation; true when Yes was chosen. `category` is
    // the box the zero is offered for with ScoreZero; the other questions
    // name no box (nullopt).
    virtual bool askYesNo(Question question, std::optional<ScoreCategory> category) = 0;

    // With a second player, the notice that the player `name` is next
    // ("Anna Ready", cut to readyNoticeChars characters): a message box with
    // an OK button, its corner placed at (readyNoticeDx, readyNoticeDy) from
    // the main window's top-left corner.
    virtual void showReadyNotice(const std::string& name) = 0;

    // The celebration window for five of a kind, modal: returns once it closed.
    virtual void showCelebration() = 0;

    // The New Game dialog, modal. It may set the game's player names.
    virtual void showNewGameDialog() = 0;
};

} // namespace quorbel
