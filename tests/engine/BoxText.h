// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scorecard's numbers written as the boxes show them: nothing, or the
// number in decimal digits.

#include <optional>
#include <string>

#include "Game.h"

namespace quorbel::test {

inline std::string shown(std::optional<int> number) { return number ? std::to_string(*number) : ""; }
inline std::string boxText(const ScoreBox& b) { return shown(b.number); }
inline std::string totalText(const Game& g, TotalBoxId id) { return shown(g.totalShown(id)); }

// The six total boxes: "UTotalScore UBonus UTotal UpperTotal LowerTotal GrandTotal",
// an empty box shown as "-".
inline std::string totals(const Game& g) {
    std::string out;
    for (std::size_t i = 0; i < totalBoxCount; ++i) {
        const std::string t = totalText(g, static_cast<TotalBoxId>(i));
        out += (out.empty() ? "" : " ") + (t.empty() ? std::string("-") : t);
    }
    return out;
}

} // namespace quorbel::test
