#include <cstdio>
#include <cstdlib>

#include "Game.h"
#include "Text.h"

namespace quorbel {

namespace {

// The number a box shows, an empty box counting 0, and -1 for a text that is
// no number.
long shown(const std::string& text) {
    if (text.empty()) return 0;
    try {
        return toNumber(text);
    } catch (const ConversionError&) {
        return -1;
    }
}

} // namespace

std::string Game::invariantViolation() const {
    std::string out;
    const auto fail = [&](const std::string& what) { out += (out.empty() ? "" : "; ") + what; };

    long upper = 0, lower = 0;
    for (const CategoryInfo& c : categories) {
        const ScoreBox& b = box(c.category);
        if (!b.committed) continue;
        if (b.empty()) fail(std::string(c.boxName) + " is black but empty");
        (c.upper ? upper : lower) += shown(b.text);
    }
    if (upper != yUTotalScore)
        fail("upper subtotal " + std::to_string(yUTotalScore) + " but committed upper boxes add to " +
             std::to_string(upper));
    if (lower != yLowerTotal)
        fail("lower total " + std::to_string(yLowerTotal) + " but committed lower boxes add to " +
             std::to_string(lower));
    if (yBonus != (yUTotalScore >= 63 ? 35 : 0))
        fail("bonus " + std::to_string(yBonus) + " for an upper subtotal of " +
             std::to_string(yUTotalScore));
    if (shown(edtUTotalScore.text) != yUTotalScore)
        fail("the Total box shows '" + edtUTotalScore.text + "' for a subtotal of " +
             std::to_string(yUTotalScore));
    if (shown(edtUTotal.text) != yUTotalScore + yBonus)
        fail("the Upper Total box shows '" + edtUTotal.text + "' for " +
             std::to_string(yUTotalScore + yBonus));
    if (shown(edtLowerTotal.text) != yLowerTotal)
        fail("the Lower Total box shows '" + edtLowerTotal.text + "' for " +
             std::to_string(yLowerTotal));
    if (shown(edtGrandTotal.text) != shown(edtUTotal.text) + shown(edtLowerTotal.text))
        fail("grand total '" + edtGrandTotal.text + "' is not upper total '" + edtUTotal.text +
             "' plus lower total '" + edtLowerTotal.text + "'");
    return out;
}

void Game::checkInvariant() const {
    const std::string violation = invariantViolation();
    if (violation.empty()) return;
    std::fprintf(stderr, "Quorbel: the scorecard's totals disagree: %s\n", violation.c_str());
    std::abort();
}

} // namespace quorbel
