// SPDX-License-Identifier: GPL-3.0-or-later
// A game played again from its kept actions: from any point of a game of
// people and computers (coach on, Yes and No answers, the pace switched),
// the rebuilt table is the table as it stood then, and carried on with the
// same choices the game ends with the records of the game played straight
// through. Actions the rules do not replay are refused.

#include <gtest/gtest.h>

#include "ScriptedGame.h"

namespace quorbel {
namespace {

using namespace scripted;

TEST(Replay, FromAnyPointTheTableIsAsItStoodAndTheGameEndsAsPlayedThrough) {
    for (const std::uint64_t seed : {7u, 4242u}) {
        SCOPED_TRACE(seed);
        const Played p = playThrough(seed);
        const std::vector<Action>& all = p.log.actions;
        ASSERT_GT(all.size(), 200u);
        int answers = 0, computers = 0;
        for (const Action& a : all) {
            answers += a.kind == Action::Kind::Answer;
            computers += a.kind == Action::Kind::Computer;
        }
        EXPECT_GT(answers, 3) << "questions were asked and answered";
        EXPECT_GT(computers, 50);
        for (std::size_t k = 0; k <= all.size(); ++k) {
            SCOPED_TRACE(k);
            Table t(seed + 1000); // the kept beginning decides the dice, not this seed
            MemoryLog resumed;
            t.session.keepIn(&resumed);
            resumed.actions.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(k));
            const Cut cut = cutAt(all, k);
            const std::size_t kept = cut.kept;
            answerFrom(t.front, cut);
            const std::vector<Action> prefix = resumed.actions;
            const Replayed r = t.session.replay(p.log.start, prefix);
            ASSERT_TRUE(r.ok) << r.why;
            EXPECT_EQ(t.front.asked, static_cast<int>(kept - k)) << "the open question is asked again";
            EXPECT_EQ(tableState(t.session), stateAt(p, kept));
            if (kept > k && all[k - 1].kind == Action::Kind::Choose) {
                // Looked at without taking it up: the question is not asked,
                // and the table is as it was before the choice.
                Table look(1);
                ASSERT_TRUE(look.session.replay(p.log.start, prefix, false).ok);
                EXPECT_EQ(look.front.asked, 0);
                EXPECT_EQ(tableState(look.session), p.before[k - 1]);
            }
            // The question's answer was kept as it was given.
            ASSERT_EQ(resumed.actions.size(), kept);
            if (kept == all.size()) continue;
            // Every seventh point: carried on to the end with the same choices.
            if (k % 7 != 0) continue;
            const std::optional<GameEnd> end = carryOn(t.session, t.front, all, kept);
            ASSERT_TRUE(end.has_value());
            EXPECT_EQ(resumed.actions, all) << "the carried-on game is kept as it was played";
            EXPECT_EQ(t.session.records(), p.records);
        }
    }
}

TEST(Replay, AGameLeftForANewOneIsHandedOnWithItsCardsSoFar) {
    const Played p = playThrough(21);
    const std::vector<Action>& all = p.log.actions;
    Table t(3);
    std::vector<FinishedGame> left;
    t.session.abandonedGame = [&left](const FinishedGame& g) { left.push_back(g); };
    MemoryLog log;
    t.session.keepIn(&log);
    t.session.setSeats(seats);
    t.session.startNewGame();
    t.session.roll();
    // New Game answered No: the game goes on, and leaving it was no action of it.
    t.front.answer = [] { return false; };
    t.session.newGame();
    EXPECT_EQ(t.front.asked, 1);
    EXPECT_EQ(log.actions.size(), 1u);
    EXPECT_TRUE(left.empty());
    t.session.keepIn(nullptr);
    t.session.startNewGame();
    left.clear();
    t.session.startNewGame();
    EXPECT_TRUE(left.empty()) << "a game not rolled yet is no game to keep";
    // A resumed game not taken up is left as any other.
    const Replayed r = t.session.replay(p.log.start, std::vector<Action>(all.begin(), all.begin() + 150));
    ASSERT_TRUE(r.ok) << r.why << " at " << r.actions;
    std::vector<Card> cards;
    std::vector<int> totals;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        cards.push_back(t.session.game().players[i].card);
        totals.push_back(t.session.game().totals(i).grandTotal);
    }
    t.session.startNewGame();
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(left[0].seats.size(), seats.size());
    for (std::size_t i = 0; i < seats.size(); ++i) {
        EXPECT_EQ(left[0].seats[i].name, seats[i].name);
        EXPECT_EQ(left[0].seats[i].card, cards[i]);
        EXPECT_EQ(left[0].seats[i].finalScore, totals[i]);
    }
    // A finished game is the history's already.
    ASSERT_TRUE(t.session.replay(p.log.start, all).ok);
    ASSERT_TRUE(t.session.game().gameOver());
    t.session.startNewGame();
    EXPECT_EQ(left.size(), 1u);
}

TEST(Replay, ActionsTheRulesDoNotReplayAreRefused) {
    const Played p = playThrough(99);
    const std::vector<Action>& all = p.log.actions;
    const auto firstOf = [&all](Action::Kind kind, std::size_t from = 0) {
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].kind == kind) return i;
        return all.size();
    };
    const std::size_t roll = firstOf(Action::Kind::Roll);
    const std::size_t computer = firstOf(Action::Kind::Computer);
    ASSERT_LT(roll, all.size());
    ASSERT_LT(computer, all.size());
    struct Case {
        const char* what;
        std::function<void(GameStart&, std::vector<Action>&)> spoil;
    };
    const std::vector<Case> cases = {
        {"a roll kept with other faces",
         [&](GameStart&, std::vector<Action>& a) { a[roll].faces[0] = static_cast<std::int16_t>(a[roll].faces[0] % 6 + 1); }},
        {"no generator state", [](GameStart& s, std::vector<Action>&) { s.dice = "1 2 3"; }},
        {"another generator's state", [](GameStart& s, std::vector<Action>&) { s.dice = RollDice(5).state(); }},
        {"a hold before the first roll",
         [&](GameStart&, std::vector<Action>& a) { a.insert(a.begin(), Action{Action::Kind::Hold, 2, false, {}}); }},
        {"an answer no question asked for",
         [&](GameStart&, std::vector<Action>& a) {
             a.insert(a.begin() + static_cast<std::ptrdiff_t>(roll) + 1, Action{Action::Kind::Answer, 1, false, {}});
         }},
        {"a computer's step on a person's turn",
         [&](GameStart&, std::vector<Action>& a) { a.insert(a.begin(), Action{Action::Kind::Computer, 0, false, {}}); }},
        {"a person's roll on the computer's turn",
         [&](GameStart&, std::vector<Action>& a) { a[computer].kind = Action::Kind::Roll; }},
        {"an action after the game's end",
         [](GameStart&, std::vector<Action>& a) { a.push_back(Action{Action::Kind::Roll, 0, false, {}}); }},
        {"a computer seat kept as a person's",
         [](GameStart& s, std::vector<Action>&) { s.seats[1].kind = PlayerKind::Person; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameStart start = p.log.start;
        std::vector<Action> actions = all;
        c.spoil(start, actions);
        Table t(99);
        const Replayed r = t.session.replay(start, actions);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.why.empty());
        // The session plays a new game as usual afterwards.
        t.session.setSeats(seats);
        t.session.startNewGame();
        t.session.roll();
        EXPECT_EQ(t.session.game().rollPhase, RollPhase::Roll1);
    }
}

} // namespace
} // namespace quorbel
