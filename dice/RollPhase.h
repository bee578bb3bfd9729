// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a turn stands: before its first roll, after roll 1, 2 or 3, or, after
// the last turn, the end of the game. The roll label shows it; the rules
// read it from here.

#include <cstdint>

namespace quorbel {

enum class RollPhase : std::uint8_t { BeforeFirstRoll, Roll1, Roll2, Roll3, GameOver };

// The rolls a turn has left after the roll it stands at: 2 after roll 1, 1
// after roll 2, none otherwise.
constexpr int rollsLeft(RollPhase p) { return p == RollPhase::Roll1 ? 2 : p == RollPhase::Roll2 ? 1 : 0; }

} // namespace quorbel
