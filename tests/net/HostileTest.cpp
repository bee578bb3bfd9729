// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile lines arriving at one side of a network game in the middle of a
// roll: each is refused and told (a copy of a message seen before only
// silently, another version as such), the game as it was, nothing said in
// reply; a flood of one sender far ahead of its last is refused without
// waiting, and the others' messages count on. The honest reveals then arrive and the game
// goes on to the same end everywhere.

#include <gtest/gtest.h>

#include "Entropy.h"
#include "NetTable.h"

namespace quorbel::net::testing {
namespace {

using scripted::tableState;
using K = Message::Kind;

TEST(NetworkGame, HostileLinesAreRefusedAndChangeNothing) {
    Table t(21);
    t.play(25);
    t.bus.holdBack = [](const std::string&, const std::string&, const std::string& l) {
        return l.find(" reveal ") != std::string::npos;
    };
    Place& bo = *t.places[1];
    for (int i = 0; i < 40 && !bo.game.participant().rolling(); ++i) t.step();
    ASSERT_TRUE(bo.game.participant().rolling());
    const std::string ann = t.setup.host, cy = t.setup.participants()[2], eve = "eve@evil.example";
    std::map<std::string, std::uint64_t> last;
    for (const auto& [from, line] : bo.log.kept.counted) last[from] = decode(line).message->seq;
    const auto next = [&last](const std::string& who) { return last[who] + 1; };
    const std::uint64_t step = bo.game.participant().steps() + 1; // the roll under way
    const auto text = [](K k, const std::string& who, std::uint64_t seq, std::uint64_t at, int value = 0,
                         Bytes32 bytes = {}, int strength = 0) {
        return encode(Message{k, who, seq, at, value, bytes, {}, strength});
    };
    const std::string replayed = bo.log.kept.counted.back().second;
    const std::string replayedFrom = bo.log.kept.counted.back().first;
    int versions = 0;
    bo.game.otherVersion = [&versions](const std::string&, int v) { versions += v == 1; };
    const struct {
        const char* what;
        std::string from, line;
        int told; // refusals told: 0 for a copy seen before or another version
    } hostile[] = {
        {"nothing at all", ann, "", 1},
        {"no game action", ann, "<game xmlns='urn:kelvora:quorbel:game' v='1'/>", 1},
        {"bytes of no text", ann, "\xff\xfe\x00\x01", 1},
        {"a line cut short", ann, "quorbel 2 roll", 1},
        {"a link that does not hash to the last one", ann, text(K::Reveal, ann, next(ann), step, 0, freshContribution()), 1},
        {"a join with another chain", cy, text(K::Join, cy, next(cy), 0, 0, freshContribution()), 1},
        {"an action out of turn", cy, text(K::Hold, cy, next(cy), step, 2), 1},
        {"a replayed action", replayedFrom, replayed, 0},
        {"a forged sender", ann, text(K::Roll, cy, next(cy), step + 1), 1},
        {"a message from no participant", eve, text(K::End, eve, 1, step), 1},
        {"a seat taken from one bound to the roll", ann, text(K::Seat, ann, next(ann), step, 3, {}, 2), 1},
        {"a line of a megabyte", ann, text(K::End, ann, next(ann), step) + std::string(1 << 20, 'x'), 1},
        {"another version", ann, "quorbel 1 join " + ann + " 1 0", 0},
    };
    for (const auto& h : hostile) {
        SCOPED_TRACE(h.what);
        const std::string before = tableState(bo.session);
        const std::size_t refusals = bo.refusals.size(), waiting = bo.game.participant().waiting();
        const std::size_t sent = bo.endpoint.sentLines;
        bo.endpoint.arrived(h.from, h.line);
        EXPECT_EQ(bo.refusals.size(), refusals + static_cast<std::size_t>(h.told));
        EXPECT_EQ(tableState(bo.session), before);
        EXPECT_EQ(bo.game.participant().steps(), step - 1);
        EXPECT_EQ(bo.game.participant().waiting(), waiting);
        EXPECT_TRUE(bo.game.participant().rolling());
        EXPECT_EQ(bo.endpoint.sentLines, sent) << "nothing said in reply";
    }
    EXPECT_EQ(versions, 1);
    // A flood from Cy, far ahead of its last: refused, nothing waits.
    const std::size_t refusals = bo.refusals.size();
    for (std::uint64_t i = 0; i < 10'000; ++i)
        bo.endpoint.arrived(cy, text(K::Roll, cy, next(cy) + maxWaitingPerSender + 1 + i, step + 1));
    EXPECT_EQ(bo.game.participant().waiting(), 0u);
    EXPECT_EQ(bo.refusals.size(), refusals + 10'000);
    // The others' reveals (Cy's among them) still count, and the game goes on.
    t.bus.release();
    t.bus.pump();
    EXPECT_FALSE(bo.game.participant().rolling());
    EXPECT_EQ(bo.game.participant().steps(), step);
    t.play(5000);
    ASSERT_TRUE(t.allOver());
    for (auto& p : t.places) {
        EXPECT_TRUE(p->session.game().gameOver());
        EXPECT_EQ(tableState(p->session), tableState(t.places[0]->session));
    }
}

} // namespace
} // namespace quorbel::net::testing
