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
    std::string_view boxName;      // component name of the score box
    std::string_view caption;      // row caption on the scorecard
    std::string_view zeroQuestion; // asked before a zero is committed
    bool upper;
    ClickRule rule;
};

inline constexpr std::array<CategoryInfo, categoryCount> categories{{
    {ScoreCategory::One, "edtOne", "Ones", "Enter 0 for your Ones?", true, ClickRule::Full},
    {ScoreCategory::Two, "edtTwo", "Twos", "Enter 0 for your Twos?", true, ClickRule::Full},
    {ScoreCategory::Three, "edtThree", "Threes", "Enter 0 for your Threes?", true, ClickRule::Full},
    {ScoreCategory::Four, "edtFour", "Fours", "Enter 0 for your Fours?", true, ClickRule::Full},
    {ScoreCategory::Five, "edtFive", "Fives", "Enter 0 for your Fives?", true, ClickRule::Full},
    {ScoreCategory::Six, "edtSix", "Sixes", "Enter 0 for your Sixes?", true, ClickRule::Full},
    {ScoreCategory::ThreeofKind, "edtThreeofKind", "Three of a Kind",
     "Enter 0 for your Three of a Kind?", false, ClickRule::Full},
    {ScoreCategory::FourofKind, "edtFourofKind", "Four of a Kind",
     "Enter 0 for your Four of a Kind?", false, ClickRule::Full},
    {ScoreCategory::FullHouse, "edtFullHouse", "Full House", "Enter 0 for your Full House?", false,
     ClickRule::FixedScore},
    {ScoreCategory::SmallStraight, "edtSmallStraight", "Small Straight",
     "Enter 0 for your Small Straight?", false, ClickRule::FixedScore},
    {ScoreCategory::LargeStraight, "edtLargeStraight", "Large Straight",
     "Enter 0 for your Large Straight?", false, ClickRule::FixedScore},
    {ScoreCategory::Quorbel, "edtQuorbel", "Quorbel", "Enter 0 for your Quorbel?", false,
     ClickRule::ZeroOnly},
    {ScoreCategory::Chance, "edtChance", "Chance", "Enter 0 for your Chance?", false,
     ClickRule::FullSoundMoved},
}};

constexpr std::size_t index(ScoreCategory c) { return static_cast<std::size_t>(c); }
constexpr const CategoryInfo& info(ScoreCategory c) { return categories[index(c)]; }

} // namespace quorbel
