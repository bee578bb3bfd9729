// SPDX-License-Identifier: GPL-3.0-or-later
// The numbering of the turn-start states: every state a game can reach has a
// number, and the numbers are used exactly once.

#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "StateSpace.h"

namespace quorbel::strategy::test {
namespace {

TEST(StateSpace, EveryReachableStateHasANumberAndNoNumberIsSharedOrUnused) {
    const StateSpace& space = StateSpace::get();
    // What each number stands for: one state, or the sums of one card from
    // which no bonus can come.
    std::vector<std::uint64_t> owner(space.count(), 0);
    std::uint64_t reachable = 0;
    // m runs over every 12-bit mask of filled boxes; each Quorbel box state, number of turns left
    // and upper sum from 0 to 63 is then tried.
    for (unsigned m = 0; m < 4096; ++m) {
        const std::uint16_t filled = StateSpace::filledOf(m);
        for (QuorbelBox q : {QuorbelBox::Open, QuorbelBox::GivenUp, QuorbelBox::Scored}) {
            TurnState s{filled, q, 0, 0};
            const int free = gameTurns - s.filledCount();
            for (int turns = 1; turns <= free; ++turns) {
                s.turnsLeft = turns;
                // Unless the Quorbel box is scored, the turns left must equal the free boxes; only
                // a scored Quorbel box allows fewer turns than that.
                if (q != QuorbelBox::Scored && turns != free) continue;
                for (int upper = 0; upper <= 63; ++upper) {
                    s.upperSum = upper;
                    if (!space.whyInvalid(s).empty()) continue;
                    ++reachable;
                    const std::uint32_t i = space.index(s);
                    ASSERT_LT(i, space.count());
                    // The low six bits are the upper boxes, and open is the most that the
                    // still-open ones can add: 5 × face for each open face box.
                    const unsigned u = m & 0x3Fu;
                    int open = 0;
                    for (int f = 1; f <= 6; ++f) open += ((u >> (f - 1)) & 1u) ? 0 : 5 * f;
                    // A sum is live while 63 can still be reached. Otherwise the key uses 64 in
                    // place of the sum, so those sums share a number: with only Sixes open (open =
                    // 30), sums 0 to 32 share a number while 33 keeps its own.
                    const bool live = upper + open >= 63 || upper == 63;
                    // A mixed-radix key with one digit each for mask, Quorbel box, turns and sum.
                    // The + 1 keeps every key above 0, which marks a number as unused.
                    const std::uint64_t key =
                        ((m * 3u + static_cast<unsigned>(q)) * 14u + static_cast<unsigned>(turns)) * 65u +
                        static_cast<unsigned>(live ? upper : 64) + 1u;
                    // A number may be reached again only by the same key, which happens only for
                    // sums merged as dead.
                    ASSERT_TRUE(owner[i] == 0 || owner[i] == key) << "state number " << i << " shared";
                    owner[i] = key;
                }
            }
        }
    }
    for (std::size_t i = 0; i < owner.size(); ++i) ASSERT_NE(owner[i], 0u) << "state number " << i << " unused";
    // There are more reachable states than numbers because sums from which the bonus is out of
    // reach share one number.
    EXPECT_GT(reachable, space.count());
}

TEST(StateSpace, RefusesWhatNoGameReaches) {
    const StateSpace& space = StateSpace::get();
    const auto six = static_cast<std::uint16_t>(1u << index(ScoreCategory::Six));
    // The third field is the upper sum and the fourth the turns left. With only Sixes filled the
    // sum must be a multiple of 6, so 7 is refused.
    EXPECT_EQ(space.whyInvalid({six, QuorbelBox::Open, 7, 12}), "the filled upper boxes cannot add up to that sum");
    // With the Quorbel box open, one filled box leaves exactly 12 turns, so 11 is refused; a
    // scored Quorbel box, two lines down, allows it.
    EXPECT_EQ(space.whyInvalid({six, QuorbelBox::Open, 12, 11}), "the turns left do not fit the filled boxes");
    EXPECT_EQ(space.whyInvalid({six, QuorbelBox::Scored, 12, 11}), "");   // after a further five
    EXPECT_EQ(space.whyInvalid({six, QuorbelBox::Scored, 12, 0}), "");    // ended by fives
    // The Quorbel box is marked filled while it is also given as Open, a state that must be
    // refused.
    EXPECT_NE(space.whyInvalid({static_cast<std::uint16_t>(1u << index(ScoreCategory::Quorbel)),
                                QuorbelBox::Open, 0, 13}), "");
}

} // namespace
} // namespace quorbel::strategy::test
