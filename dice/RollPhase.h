#pragma once
// Where a turn stands: before its first roll, after roll 1, 2 or 3, or, after
// the last turn, the end of the game. The roll label shows it; the rules
// read it from here.

#include <cstdint>

namespace quorbel {

enum class RollPhase : std::uint8_t { BeforeFirstRoll, Roll1, Roll2, Roll3, GameOver };

} // namespace quorbel
