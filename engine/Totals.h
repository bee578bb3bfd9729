// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The totals of a scorecard: worked out from a player's committed scores,
// never kept beside them.

#include <cstddef>

namespace quorbel {

// The six total boxes, in the order of the card.
enum class TotalBoxId {
    UTotalScore, // the upper section's sum
    UBonus,      // 35 from an upper sum of 63
    UTotal,      // the upper total: sum and bonus
    UpperTotal,  // a hidden copy of the upper total, beside the lower section
    LowerTotal,  // the lower section's sum
    GrandTotal,  // the upper total plus the lower total
};
inline constexpr std::size_t totalBoxCount = 6;

// A player's totals. The running totals of the design's window object
// (yUTotalScore, yBonus, yUTotal, yLowerTotal, yGrandTotal) are these.
struct CardTotals {
    int upperSum = 0;     // yUTotalScore
    int bonus = 0;        // yBonus: 35 once upperSum reaches 63, else 0
    int upperTotal = 0;   // yUTotal: upperSum + bonus
    int lowerTotal = 0;   // yLowerTotal, the Quorbel box counting its whole number
    int grandTotal = 0;   // yGrandTotal: upperTotal + lowerTotal
    bool anyUpper = false; // an upper category is scored
    bool anyLower = false; // a lower category is scored

    bool operator==(const CardTotals&) const = default;
};

} // namespace quorbel
