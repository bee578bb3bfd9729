#pragma once
// The evaluation of a roll into preview scores, free of any box or window, so
// that it can be checked and measured on its own. Game::EvaluateDice writes
// these scores into the open boxes.

#include <array>
#include <cstdint>

#include "ScoreCategory.h"

namespace quorbel {

// The faces of dice 1 to 5, in that order; each 1 to 6.
using Faces = std::array<std::uint8_t, 5>;

// Whether four different faces form a run of four: 1-2-3-4, 2-3-4-5 or 3-4-5-6.
// Told by the sum (10, 14 or 18) and then by the faces the run needs, so that
// 1-2-5-6 and 1-3-4-6, which also add up to 14, are no run.
bool checkSmallStraight(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);

// All five faces equal.
constexpr bool fiveOfAKind(const Faces& f) {
    return f[0] == f[1] && f[0] == f[2] && f[0] == f[3] && f[0] == f[4];
}

// The preview each category would show for these faces, indexed by
// ScoreCategory; 0 means no preview (every shown preview is above zero). The
// Quorbel category is never previewed: its entry is always 0.
std::array<std::uint8_t, categoryCount> previewScores(const Faces& f);

} // namespace quorbel
