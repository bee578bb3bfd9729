// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end every side of a network game must reach alike.

#include <gtest/gtest.h>

#include "NetTable.h"

namespace quorbel::net::testing {

// Every side's table, records and history equal; each person offered to the
// top ten on their own computer only.
inline void expectSameEnd(Table& t) {
    using scripted::tableState;
    const Place& first = *t.places[0];
    ASSERT_TRUE(first.session.game().gameOver());
    ASSERT_TRUE(first.end);
    std::optional<FinishedGame> history;
    for (auto& p : t.places) {
        SCOPED_TRACE(p->game.self());
        EXPECT_EQ(tableState(p->session), tableState(first.session));
        EXPECT_TRUE(p->refusals.empty()) << p->refusals.front();
        EXPECT_EQ(p->game.participant().waiting(), 0u);
        ASSERT_TRUE(p->end) << "the game's end is told on every side";
        EXPECT_EQ(p->end->standings.size(), 4u);
        EXPECT_TRUE(p->log.done);
        Keepers keepers;
        const GameOutcome outcome = p->session.finish(*p->end, scripted::playedAt, keepers);
        EXPECT_EQ(outcome.standings.size(), 4u);
        ASSERT_EQ(keepers.kept.size(), 1u);
        if (!history) history = keepers.kept[0];
        EXPECT_EQ(keepers.kept[0], *history);
        std::vector<std::string> mine;
        for (const auto& s : t.setup.seats)
            if (s.owner == p->game.self() && s.kind == PlayerKind::Person) mine.push_back(s.name);
        EXPECT_EQ(keepers.offered, mine);
        EXPECT_EQ(p->session.lastGame().size(), 4u) << "every seat's record, for the review";
    }
}

} // namespace quorbel::net::testing
