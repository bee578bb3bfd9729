// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the history's columns for the thirteen categories, in the
// card's order: shared by the tables, the reading and the CSV header.

#include <array>
#include <string_view>

#include "ScoreCategory.h"

namespace quorbel::history {

inline constexpr std::array<std::string_view, categoryCount> categoryColumns{
    "ones",           "twos",           "threes",  "fours", "fives",     "sixes", "three_of_a_kind",
    "four_of_a_kind", "full_house", "small_straight", "large_straight", "quorbel", "chance",
};

} // namespace quorbel::history
