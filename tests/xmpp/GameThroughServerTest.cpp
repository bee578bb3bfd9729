// SPDX-License-Identifier: GPL-3.0-or-later
// Whole network games through a real XMPP server: three Quorbel sessions,
// each with its own connection, play in one group chat with a computer seat
// the host plays, and end with the same cards, records and standings on
// every side. One of them is killed mid-game (its connection dropped, its
// objects gone, its log kept) and comes back from its log.

#include <gtest/gtest.h>

#include "ServerTable.h"

namespace quorbel::test {
namespace {

TEST(GameThroughServer, ThreeSessionsAndAComputerPlayAWholeGameAndCarryOnAfterOneIsKilled) {
    ProsodyServer server;
    ServerTable t(server);
    ASSERT_EQ(t.error, "");
    for (std::size_t i = 0; i < 3; ++i) ASSERT_EQ(t.open(i), "");
    ASSERT_TRUE(waitUntil([&] { return t.quiet(); }));
    ASSERT_EQ(t.play(60), std::nullopt);
    ASSERT_FALSE(t.allOver());

    // Carol's program dies: its connection drops, its objects go, its log stays.
    net::testing::MemoryLog kept = t.places[2]->log;
    t.places[2].reset();
    ASSERT_EQ(t.open(2, &kept), "");
    ASSERT_TRUE(waitUntil([&] { return t.quiet(); }));
    ASSERT_EQ(t.play(5000), std::nullopt);
    ASSERT_TRUE(t.allOver());

    const ServerPlace& first = *t.places[0];
    for (auto& p : t.places) {
        SCOPED_TRACE(p->game.self());
        EXPECT_EQ(scripted::tableState(p->session), scripted::tableState(first.session));
        EXPECT_EQ(p->session.records(), first.session.records());
        EXPECT_TRUE(p->refusals.empty()) << p->refusals.front();
        ASSERT_TRUE(p->end);
        net::testing::Keepers keepers;
        const GameOutcome outcome = p->session.finish(*p->end, scripted::playedAt, keepers);
        ASSERT_EQ(outcome.standings.size(), 4u);
        EXPECT_EQ(keepers.kept.size(), 1u);
    }
}

} // namespace
} // namespace quorbel::test
