#pragma once
// The words a screen reader speaks for the main window's controls, in the
// player's language, as UTF-8 patterns with %1 and %2 for what the game puts
// in ("%1: %2, preview" gives "Ones: 3, preview"). They are looked up once,
// when the window is built, so that naming the controls after every event
// only fills a reused buffer.

#include <array>
#include <string>
#include <string_view>

#include "ScoreCategory.h"

namespace quorbel {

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
