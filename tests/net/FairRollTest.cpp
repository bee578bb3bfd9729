// SPDX-License-Identifier: GPL-3.0-or-later
// The fair dice of one roll: every link is checked against its chain, the
// seed needs every link and changes with any of them, and the dice drawn
// from a seed are the same everywhere and even. 32-byte values as text.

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

// Three chains, and the marks they stand at before their first link.
struct Chains {
    std::vector<HashChain> chains;
    explicit Chains(std::array<std::uint8_t, 3> ends) {
        for (std::size_t i = 0; i < 3; ++i) chains.emplace_back(three[i], filled(ends[i]));
    }
    std::vector<ChainMark> at(std::uint64_t k) const {
        std::vector<ChainMark> out;
        for (const HashChain& c : chains) out.push_back(k == 0 ? ChainMark{0, c.head()} : ChainMark{k, c.link(k)});
        return out;
    }
};

TEST(FairRoll, EveryLinkOfTheRollGivesTheSeedAndEachOneMovesIt) {
    const auto seedOf = [](const Chains& c, std::uint64_t roll, std::uint64_t marksAt) {
        FairRoll r(roll, 40 + roll, three, c.at(marksAt));
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_FALSE(r.seed()) << "the seed waits for every link";
            EXPECT_EQ(r.waitingFor().size(), 3 - i);
            EXPECT_TRUE(r.reveal(three[i], c.chains[i].link(roll)).ok());
        }
        return *r.seed();
    };
    const Chains base({1, 2, 3});
    const Bytes32 seed = seedOf(base, 7, 6);
    EXPECT_EQ(seedOf(base, 7, 0), seed) << "checked from the head as from the last link revealed";
    EXPECT_EQ(seedOf(base, 7, 3), seed);
    EXPECT_NE(seedOf(base, 8, 7), seed) << "another roll, another seed";
    for (std::size_t i = 0; i < 3; ++i) {
        std::array<std::uint8_t, 3> ends{1, 2, 3};
        ends[i] = 9;
        EXPECT_NE(seedOf(Chains(ends), 7, 6), seed) << "chain " << i;
    }
}

TEST(FairRoll, ALinkThatDoesNotHashToTheLastOneIsRefusedAndChangesNothing) {
    const Chains c({1, 2, 3});
    const HashChain eve("eve", filled(4));
    const HashChain stolen("bo", filled(1)); // Ann's end under Bo's name
    FairRoll r(5, 12, three, c.at(4));
    const struct {
        const char* what;
        const char* who;
        Bytes32 link;
    } bad[] = {
        {"the link the mark stands at", "ann", c.chains[0].link(4)},
        {"a link of a roll to come", "ann", c.chains[0].link(6)},
        {"another participant's link", "bo", c.chains[0].link(5)},
        {"another's chain made under this name", "bo", stolen.link(5)},
        {"no participant", "eve", eve.link(5)},
        {"bytes of no chain", "cy", filled(3)},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.what);
        EXPECT_EQ(r.reveal(b.who, b.link).kind, Verdict::Kind::Refused);
        EXPECT_EQ(r.waitingFor(), three);
    }
    ASSERT_TRUE(r.reveal("ann", c.chains[0].link(5)).ok());
    EXPECT_EQ(r.reveal("ann", c.chains[0].link(5)).kind, Verdict::Kind::Refused) << "revealed twice";
    EXPECT_FALSE(r.seed());
    // Past the chain's end nothing follows; the chain's own links follow its head to the end.
    EXPECT_FALSE(follows("ann", ChainMark{0, c.chains[0].head()}, chainLinks + 1, c.chains[0].link(chainLinks)));
    EXPECT_TRUE(follows("ann", ChainMark{0, c.chains[0].head()}, chainLinks, c.chains[0].link(chainLinks)));
    EXPECT_EQ(c.chains[0].link(chainLinks), filled(1));
    EXPECT_GE(chainLinks, maxPlayers * 13 * 3) << "every roll of the largest table";
}

TEST(Digest, Base64UrlReadsBackAndEveryValueHasOneText) {
    Bytes32 b{};
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 37 + 1);
    for (const Bytes32& v : {b, filled(0), filled(0xff)}) {
        const std::string text = toBase64(v);
        EXPECT_EQ(text.size(), 43u);
        Bytes32 back{};
        ASSERT_TRUE(fromBase64(text, back)) << text;
        EXPECT_EQ(back, v);
    }
    // Worked out apart from this code.
    EXPECT_EQ(toBase64(filled(0xff)), "__________________________________________8");
    EXPECT_EQ(toBase64(filled(0xfb)), "-_v7-_v7-_v7-_v7-_v7-_v7-_v7-_v7-_v7-_v7-_s");
    Bytes32 untouched = filled(7);
    const std::string bad[] = {
        std::string(42, 'A'), std::string(44, 'A'), std::string(42, 'A') + "B", // unused bits set
        std::string(42, 'A') + "=", std::string(42, 'A') + "+", std::string(42, 'A') + "/", std::string(43, ' '),
    };
    for (const std::string& text : bad) {
        EXPECT_FALSE(fromBase64(text, untouched)) << text;
        EXPECT_EQ(untouched, filled(7));
    }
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
