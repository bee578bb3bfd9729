// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thirteen scoring categories and what belongs to each one.

#include <array>
#include <cstddef>
#include <string_view>

namespace quorbel {

enum class ScoreCategory {
    One, Two, Three, Four, Five, Six,                                   // upper section
    ThreeofKind, FourofKind, FullHouse, SmallStraight, LargeStraight, Quorbel, Chance // lower
};

constexpr std::size_t categoryCount = 13;

// How a click on the category's box is handled.
enum class ClickRule { Full, FullSoundMoved, FixedScore, ZeroOnly };

struct CategoryInfo {
    ScoreCategory category;
    // The design's name of the category's box: the window's object name and
    // the name diagnostics use. No rule reads it, and no player sees it (the
    // window words the row captions and questions).
    std::string_view boxName;
    bool upper;
    ClickRule rule;
};

inline constexpr std::array<CategoryInfo, categoryCount> categories{{
    {ScoreCategory::One, "edtOne", true, ClickRule::Full},
    {ScoreCategory::Two, "edtTwo", true, ClickRule::Full},
    {ScoreCategory::Three, "edtThree", true, ClickRule::Full},
    {ScoreCategory::Four, "edtFour", true, ClickRule::Full},
    {ScoreCategory::Five, "edtFive", true, ClickRule::Full},
    {ScoreCategory::Six, "edtSix", true, ClickRule::Full},
    {ScoreCategory::ThreeofKind, "edtThreeofKind", false, ClickRule::Full},
    {ScoreCategory::FourofKind, "edtFourofKind", false, ClickRule::Full},
    {ScoreCategory::FullHouse, "edtFullHouse", false, ClickRule::FixedScore},
    {ScoreCategory::SmallStraight, "edtSmallStraight", false, ClickRule::FixedScore},
    {ScoreCategory::LargeStraight, "edtLargeStraight", false, ClickRule::FixedScore},
    {ScoreCategory::Quorbel, "edtQuorbel", false, ClickRule::ZeroOnly},
    {ScoreCategory::Chance, "edtChance", false, ClickRule::FullSoundMoved},
}};

constexpr std::size_t index(ScoreCategory c) { return static_cast<std::size_t>(c); }
constexpr const CategoryInfo& info(ScoreCategory c) { return categories[index(c)]; }

} // namespace quorbel
