// The players' score slots and the totals worked out from them.

#include <type_traits>

#include "Evaluate.h"
#include "Game.h"

namespace quorbel {

namespace {

// Calls f with the slot array of a category, whatever its width.
template <typename G, typename F> decltype(auto) withSlots(G& g, ScoreCategory c, F&& f) {
    switch (c) {
    case ScoreCategory::One: return f(g.aOne);
    case ScoreCategory::Two: return f(g.aTwo);
    case ScoreCategory::Three: return f(g.aThree);
    case ScoreCategory::Four: return f(g.aFour);
    case ScoreCategory::Five: return f(g.aFive);
    case ScoreCategory::Six: return f(g.aSix);
    case ScoreCategory::ThreeofKind: return f(g.aThreeofKind);
    case ScoreCategory::FourofKind: return f(g.aFourofKind);
    case ScoreCategory::FullHouse: return f(g.aFullHouse);
    case ScoreCategory::SmallStraight: return f(g.aSmallStraight);
    case ScoreCategory::LargeStraight: return f(g.aLargeStraight);
    case ScoreCategory::Quorbel: return f(g.aQuorbel);
    case ScoreCategory::Chance: break;
    }
    return f(g.aChance);
}

} // namespace

int Game::storedScore(ScoreCategory c, std::size_t slot) const {
    return withSlots(*this, c, [slot](const auto& slots) { return static_cast<int>(slots.at(slot)); });
}

void Game::storeScore(ScoreCategory c, std::size_t slot, int score) {
    withSlots(*this, c, [slot, score](auto& slots) {
        using Slot = typename std::remove_reference_t<decltype(slots)>::value_type;
        slots.at(slot) = static_cast<Slot>(score);
    });
}

CardTotals Game::totals(std::size_t slot) const {
    CardTotals t;
    for (const CategoryInfo& c : categories) {
        const int score = storedScore(c.category, slot);
        if (score == -1) continue;
        (c.upper ? t.upperSum : t.lowerTotal) += score;
        (c.upper ? t.anyUpper : t.anyLower) = true;
    }
    t.bonus = bonusFor(t.upperSum);
    t.upperTotal = t.upperSum + t.bonus;
    t.grandTotal = t.upperTotal + t.lowerTotal;
    return t;
}

Game::ShownTotals Game::totalsShown() const {
    const CardTotals t = totals(static_cast<std::size_t>(playerSlot()));
    const auto number = [](bool shown, int value) { return shown ? std::optional<int>(value) : std::nullopt; };
    return {
        number(t.anyUpper, t.upperSum),   // UTotalScore
        number(t.bonus != 0, t.bonus),    // UBonus
        number(t.anyUpper, t.upperTotal), // UTotal
        // The hidden copy (UpperTotal) holds the upper sum without the bonus on
        // a card the two-player switch brought back, the upper total after a
        // commit.
        number(t.anyUpper, committedOnShownCard ? t.upperTotal : t.upperSum),
        number(t.anyLower || committedOnShownCard, t.lowerTotal), // LowerTotal
        number(t.anyUpper || t.anyLower, t.grandTotal),           // GrandTotal
    };
}

std::optional<int> Game::totalShown(TotalBoxId id) const {
    return totalsShown()[static_cast<std::size_t>(id)];
}

} // namespace quorbel
