// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateSpace.h"

#include <bit>

#include "Evaluate.h"

namespace quorbel::strategy {

int TurnState::filledCount() const {
    // The Quorbel box counts as filled when given up or scored, through its own state rather than
    // a bit in filled.
    return std::popcount(static_cast<unsigned>(filled)) + (quorbel != QuorbelBox::Open ? 1 : 0);
}

TurnState afterCommit(const TurnState& s, ScoreCategory category, int points) {
    TurnState next = s;
    --next.turnsLeft;
    if (category == ScoreCategory::Quorbel) {
        next.quorbel = QuorbelBox::GivenUp;
        return next;
    }
    next.filled = static_cast<std::uint16_t>(next.filled | (1u << index(category)));
    // Only upper boxes add to the sum, capped at upperBonusThreshold, so states differ only up to
    // that sum.
    if (info(category).upper) next.upperSum = std::min(upperBonusThreshold, s.upperSum + points);
    return next;
}

TurnState afterFiveOfAKind(const TurnState& s) {
    TurnState next = s;
    --next.turnsLeft;
    next.quorbel = QuorbelBox::Scored;
    return next;
}

const StateSpace& StateSpace::get() {
    // A function-local static, built once on first use; C++ makes that first construction
    // thread-safe.
    static const StateSpace space;
    return space;
}

StateSpace::StateSpace() {
    // u has one bit per upper face, bit face - 1 set when that face's box is filled.
    for (unsigned u = 0; u < 64; ++u) {
        // The sums the filled upper boxes can give, capped at 63.
        std::array<bool, 64> reach{};
        reach[0] = true;
        int open = 0; // the most the open upper boxes can still add
        for (int face = 1; face <= 6; ++face) {
            if (!((u >> (face - 1)) & 1u)) {
                // An open box can add at most five dice of its face; with all six open, open is 5
                // × 21 = 105.
                open += 5 * face;
                continue;
            }
            std::array<bool, 64> next{};
            for (int s = 0; s < 64; ++s)
                if (reach[static_cast<std::size_t>(s)])
                    for (int k = 0; k <= 5; ++k)
                        next[static_cast<std::size_t>(std::min(63, s + k * face))] = true;
            reach = next;
        }
        // Sums from which 63 is out of reach share one number ("dead").
        int classes = 0;
        int dead = -1;
        classOf_[u].fill(unreachable);
        for (int s = 0; s < 64; ++s) {
            if (!reach[static_cast<std::size_t>(s)]) continue;
            // Live means 63 can still be reached: with only the sixes open (open 30), a sum of 30
            // reaches 60 at most and is dead.
            const bool live = s == 63 || s + open >= 63;
            // The first dead sum gets a class of its own; each later dead sum reuses that class.
            if (!live && dead >= 0) {
                classOf_[u][static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(dead);
                continue;
            }
            if (!live) dead = classes;
            // classSum_ holds the sum that stands for the class; the dead class uses the smallest
            // reachable dead sum.
            classSum_[u][static_cast<std::size_t>(classes)] = static_cast<std::uint8_t>(s);
            classOf_[u][static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(classes++);
        }
        // A sum the boxes cannot give, but from which the bonus is out of
        // reach as well, behaves as the dead ones do.
        for (int s = 0; s < 64 && dead >= 0; ++s)
            if (classOf_[u][static_cast<std::size_t>(s)] == unreachable && s != 63 && s + open < 63)
                classOf_[u][static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(dead);
        classCount_[u] = static_cast<std::uint32_t>(classes);
    }

    std::uint32_t next = 0;
    for (unsigned m = 0; m < 4096; ++m) {
        const int filled = std::popcount(m);
        const std::uint32_t n = classCount_[m & 0x3Fu];
        // Per mask, one block of classes for Open, one for GivenUp, and one per possible turn
        // count for Scored; with 10 boxes filled and 5 classes, that is 5, 5 and 2 × 5 = 10.
        base_[0][m] = next; // open: 13 - filled turns left, at least one
        next += n;
        base_[1][m] = next; // given up: 12 - filled turns left
        // With all twelve boxes filled, GivenUp and Scored have no turns left and get no numbers.
        if (filled <= 11) next += n;
        base_[2][m] = next; // scored: 1 .. 12 - filled turns left
        if (filled <= 11) next += n * static_cast<std::uint32_t>(12 - filled);
    }
    count_ = next;
}

std::string StateSpace::whyInvalid(const TurnState& s) const {
    if (s.isFilled(ScoreCategory::Quorbel)) return "the Quorbel box is told by its own state";
    if (s.filled >> categoryCount) return "there are thirteen categories";
    if (s.upperSum < 0) return "the upper sum is negative";
    // free is the turns that remain when each turn fills one box.
    const int free = gameTurns - s.filledCount();
    // A scored Quorbel box allows any count from 0 to free; otherwise the turns left must equal
    // free exactly.
    if (s.quorbel == QuorbelBox::Scored ? (s.turnsLeft < 0 || s.turnsLeft > free)
                                        : s.turnsLeft != free)
        return "the turns left do not fit the filled boxes";
    const unsigned u = mask12(s.filled) & 0x3Fu;
    // Sums above 63 are checked as 63, the cap the classes use.
    if (classOf_[u][static_cast<std::size_t>(std::min(s.upperSum, 63))] == unreachable)
        return "the filled upper boxes cannot add up to that sum";
    return {};
}

} // namespace quorbel::strategy
