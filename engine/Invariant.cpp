// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstdlib>

#include "Game.h"

namespace quorbel {

namespace {

// The number a box shows, or "nothing".
std::string shown(const ScoreBox& b) { return b.number ? std::to_string(*b.number) : "nothing"; }

} // namespace

// Compares each category's box with the slot of the player on turn, and reports every disagreement
// rather than only the first. The three cases are exclusive: black with an empty slot, aqua with a
// filled slot, or black with another number. An aqua box over an empty slot passes. `b.number !=
// score` compares an optional with an int, so a black box holding no number fails too, and `shown`
// names it "nothing".
std::string Game::invariantViolation() const {
    std::string out;
    const auto fail = [&](const std::string& what) { out += (out.empty() ? "" : "; ") + what; };

    // Before the first game playerSlot gives 0 and storedScore returns -1 for every category.
    const auto onTurn = static_cast<std::size_t>(playerSlot());
    for (const CategoryInfo& c : categories) {
        const std::string name(c.boxName);
        const ScoreBox& b = box(c.category);
        const int score = storedScore(c.category, onTurn);
        if (b.committed && score == -1)
            fail(name + " is black but not scored");
        else if (!b.committed && score != -1)
            fail(name + " is scored " + std::to_string(score) + " but not black");
        else if (b.committed && b.number != score)
            fail(name + " shows " + shown(b) + " for a score of " + std::to_string(score));
    }
    return out;
}

// Prints the text to stderr before aborting, so the run stops at the commit that broke the card.
void Game::checkInvariant() const {
    const std::string violation = invariantViolation();
    if (violation.empty()) return;
    std::fprintf(stderr, "Quorbel: the scorecard disagrees with the scores: %s\n", violation.c_str());
    std::abort();
}

} // namespace quorbel
