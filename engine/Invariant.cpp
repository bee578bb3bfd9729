#include <cstdio>
#include <cstdlib>

#include "Game.h"
#include "Text.h"

namespace quorbel {

namespace {

// The number a box shows, and -1 for an empty box or a text that is no number.
long shown(const std::string& text) {
    if (text.empty()) return -1;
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

    const auto onTurn = static_cast<std::size_t>(playerSlot());
    for (const CategoryInfo& c : categories) {
        const std::string name(c.boxName);
        const ScoreBox& b = box(c.category);
        const int score = storedScore(c.category, onTurn);
        if (b.committed && score == -1)
            fail(name + " is black but not scored");
        else if (!b.committed && score != -1)
            fail(name + " is scored " + std::to_string(score) + " but not black");
        else if (b.committed && shown(b.text) != score)
            fail(name + " shows '" + b.text + "' for a score of " + std::to_string(score));
    }
    return out;
}

void Game::checkInvariant() const {
    const std::string violation = invariantViolation();
    if (violation.empty()) return;
    std::fprintf(stderr, "Quorbel: the scorecard disagrees with the scores: %s\n", violation.c_str());
    std::abort();
}

} // namespace quorbel
