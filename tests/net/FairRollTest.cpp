// SPDX-License-Identifier: GPL-3.0-or-later
// The fair dice of one roll: commitments bind, reveals are checked, the seed
// needs every contribution and changes with any of them, and the dice drawn
// from a seed are the same everywhere and even.

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "Entropy.h"
#include "FairRoll.h"
#include "SeedDice.h"

namespace quorbel::net {
namespace {

const std::vector<std::string> three = {"ann", "bo", "cy"};

Bytes32 filled(std::uint8_t v) {
    Bytes32 b{};
    b.fill(v);
    return b;
}

TEST(FairRoll, EveryContributionCommittedThenRevealedGivesTheSeedAndEachOneMovesIt) {
    const auto seedOf = [](const std::array<Bytes32, 3>& c, std::uint64_t roll) {
        FairRoll r(roll, three);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(r.reveal(three[i], c[i]).kind, Verdict::Kind::NotYet) << "no reveal before every commitment";
            EXPECT_FALSE(r.seed());
            EXPECT_TRUE(r.commit(three[i], FairRoll::commitment(roll, three[i], c[i])).ok());
        }
        EXPECT_TRUE(r.allCommitted());
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_FALSE(r.seed()) << "the seed waits for every reveal";
            EXPECT_EQ(r.waitingFor().size(), 3 - i);
            EXPECT_TRUE(r.reveal(three[i], c[i]).ok());
        }
        return *r.seed();
    };
    const std::array<Bytes32, 3> base = {filled(1), filled(2), filled(3)};
    const Bytes32 seed = seedOf(base, 7);
    EXPECT_EQ(seedOf(base, 7), seed);
    EXPECT_NE(seedOf(base, 8), seed) << "another roll, another seed";
    for (std::size_t i = 0; i < 3; ++i) {
        auto changed = base;
        changed[i][31] ^= 1;
        EXPECT_NE(seedOf(changed, 7), seed) << "contribution " << i;
    }
}

TEST(FairRoll, WhatDoesNotMatchIsRefusedAndChangesNothing) {
    const Bytes32 mine = filled(9);
    FairRoll r(4, three);
    ASSERT_TRUE(r.commit("ann", FairRoll::commitment(4, "ann", mine)).ok());
    EXPECT_EQ(r.commit("ann", FairRoll::commitment(4, "ann", filled(8))).kind, Verdict::Kind::Refused) << "twice";
    EXPECT_EQ(r.commit("eve", FairRoll::commitment(4, "eve", mine)).kind, Verdict::Kind::Refused) << "no participant";
    // Commitments made for another roll or another participant do not open.
    ASSERT_TRUE(r.commit("bo", FairRoll::commitment(3, "bo", mine)).ok());
    ASSERT_TRUE(r.commit("cy", FairRoll::commitment(4, "ann", mine)).ok());
    const struct {
        const char* who;
        Bytes32 reveal;
    } bad[] = {{"ann", filled(8)}, {"bo", mine}, {"cy", mine}, {"eve", mine}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.who);
        EXPECT_EQ(r.reveal(b.who, b.reveal).kind, Verdict::Kind::Refused);
        EXPECT_EQ(r.waitingFor(), three);
    }
    ASSERT_TRUE(r.reveal("ann", mine).ok());
    EXPECT_EQ(r.reveal("ann", mine).kind, Verdict::Kind::Refused) << "revealed twice";
    EXPECT_FALSE(r.seed());
}

TEST(SeedDice, TheSameSeedDrawsTheSameAndTheDrawsAreEven) {
    SeedDice a(filled(5)), b(filled(5)), c(filled(6));
    std::vector<int> da, db, dc;
    for (int i = 0; i < 64; ++i) {
        da.push_back(a.below(6));
        db.push_back(b.below(6));
        dc.push_back(c.below(6));
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
    // Fixed to the byte: the first draws of this seed, worked out apart from this code.
    SeedDice fixed(filled(0));
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) first.push_back(fixed.below(6));
    EXPECT_EQ(first, (std::vector<int>{4, 3, 5, 0, 5, 1, 4, 5}));
    std::array<int, 6> counts{};
    SeedDice many(filled(7));
    for (int i = 0; i < 60000; ++i) ++counts[static_cast<std::size_t>(many.below(6))];
    for (const int n : counts) EXPECT_NEAR(n, 10000, 500);
    EXPECT_EQ(many.below(1), 0);
}

TEST(Entropy, ContributionsAreFreshEachTime) {
    std::set<Bytes32> seen;
    for (int i = 0; i < 16; ++i) seen.insert(freshContribution());
    EXPECT_EQ(seen.size(), 16u);
}

} // namespace
} // namespace quorbel::net
