// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What five dice score: the one statement of the scoring rules. The engine's
// previews and commits, the strategy's solver and every player that weighs a
// choice call these functions; nothing else scores dice.

#include <array>
#include <cstdint>
#include <optional>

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

using CategoryScores = std::array<std::uint8_t, categoryCount>;

// The points each category scores for these faces, indexed by ScoreCategory:
// what a click on its box commits (a shown preview, or the zero offered when
// there is none). Every non-zero entry is the preview its open box shows. The
// Quorbel entry is always 0: a click can only give that box up, and five of a
// kind is scored by fiveOfAKindScore instead.
CategoryScores categoryScores(const Faces& f);
inline int categoryScore(const Faces& f, ScoreCategory c) { return categoryScores(f)[index(c)]; }

// The upper bonus: 35 points once the upper section's sum reaches 63.
inline constexpr int upperBonusThreshold = 63;
inline constexpr int upperBonus = 35;
constexpr int bonusFor(int upperSum) { return upperSum >= upperBonusThreshold ? upperBonus : 0; }

// Five of a kind is scored at once in the Quorbel box, whatever roll of the
// turn shows it, unless the player gave that box up (it holds 0): then the
// dice score like any other roll. Given the box's number (nothing while it is
// open), the box's new number: 50 the first time, 100 more each later time;
// nothing when these faces are not scored so.
constexpr std::optional<int> fiveOfAKindScore(const Faces& f, std::optional<int> quorbelBox) {
    if (!fiveOfAKind(f) || quorbelBox == 0) return std::nullopt;
    return quorbelBox ? *quorbelBox + 100 : 50;
}

} // namespace quorbel
