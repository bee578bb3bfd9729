// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's words that change with the game, in the player's
// language: the captions it sets and what a screen reader speaks. They are
// looked up once, when the window is built, so that the render after every
// event (every tick of a tumble among them) neither translates nor, for the
// spoken names, allocates.

#include <QString>

#include <array>
#include <string>
#include <string_view>

#include "RollPhase.h"
#include "ScoreCategory.h"

namespace quorbel {

// The captions of the player and roll labels and of the hold buttons.
struct CaptionWords {
    CaptionWords(); // reads the translations installed now

    QString noPlayer, player1, player2;          // "Player -", "Player 1 - ", "Player 2 - "
    QString playerN;                             // "Player %1 - ", for players 3 and 4
    std::array<QString, 5> rollPhases;           // the roll label, indexed by RollPhase
    QString hold, release;                       // the hold buttons

    const QString& roll(RollPhase phase) const { return rollPhases[static_cast<std::size_t>(phase)]; }
};

// What a screen reader speaks, as UTF-8 patterns with %1 and %2 for what the
// game puts in ("%1: %2, preview" gives "Ones: 3, preview").
struct SpokenWords {
    SpokenWords(); // reads the translations installed now

    std::array<std::string, categoryCount> categories; // row captions
    std::string boxOpen, boxPreview, boxScored;         // "%1: open", "%1: %2, preview", ...
    // The total boxes: upper section total, bonus, upper total, lower total,
    // grand total.
    std::array<std::string, 5> totals;
    std::string total;                                  // "%1: %2"
    std::string dieNotRolled, dieRolling, dieFace, dieHeld; // "Die %1: ..."
    std::string holdDie, releaseDie;                     // "Hold die %1", "Release die %1"
    std::string roll, rollRolling, rollGameOver, rollNoneLeft, rollUnavailable;
    std::string soundOn, soundOff;
};

// Writes `pattern` into `out` with every %1 replaced by `first` and every %2
// by `second`. `out` keeps its capacity, so a warm buffer does not allocate.
void fillPattern(std::string& out, std::string_view pattern, std::string_view first,
                 std::string_view second = {});

} // namespace quorbel
