// SPDX-License-Identifier: GPL-3.0-or-later
// The players' cards and the totals worked out from them.

#include "Evaluate.h"
#include "Game.h"

namespace quorbel {

int Game::storedScore(ScoreCategory c, std::size_t slot) const {
    // Before the first game there are no players, and nothing is scored.
    return slot < players.size() ? players[slot].card[index(c)] : -1;
}

void Game::storeScore(ScoreCategory c, std::size_t slot, int score) {
    players.at(slot).card[index(c)] = static_cast<std::int16_t>(score);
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
