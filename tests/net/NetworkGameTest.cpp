// SPDX-License-Identifier: GPL-3.0-or-later
// Whole network games of three people and a computer the host plays, over a
// bus in memory that shuffles the senders: every side ends with the same
// cards, records, placings and history, each person's score offered to the
// top ten on their own computer only. A participant killed mid-game carries
// on from its log; someone away is played by the computer; a game ended
// early goes to the history as abandoned everywhere.

#include <gtest/gtest.h>

#include "SameEnd.h"

namespace quorbel::net::testing {
namespace {

using scripted::tableState;

TEST(NetworkGame, ThreePeopleAndAComputerPlayWholeGamesToTheSameEnd) {
    for (const std::uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        Table t(seed);
        EXPECT_EQ(t.places[0]->session.driver(2), SeatDriver::Computer) << "the host plays the computer";
        EXPECT_EQ(t.places[1]->session.driver(2), SeatDriver::Elsewhere);
        EXPECT_EQ(t.places[1]->session.driver(0), SeatDriver::Elsewhere);
        EXPECT_EQ(t.places[1]->session.driver(1), SeatDriver::Here);
        t.play(5000);
        expectSameEnd(t);
        EXPECT_GT(t.places[1]->news, 0) << "the others' turns are told as the computer's";
        for (const auto& p : t.places) EXPECT_EQ(p->rolls, t.places[0]->rolls) << "every roll told, for its tumble";
        EXPECT_GE(t.places[0]->rolls, 52);
    }
}

TEST(NetworkGame, AParticipantKilledMidGameCarriesOnFromItsLogAndRejoins) {
    const struct {
        std::size_t who;
        int killAt;
        int delivered; // lines delivered of the next action's before the kill
    } cases[] = {{2, 40, 0}, {2, 97, 7}, {0, 60, 5}, {1, 33, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.killAt);
        Table t(3);
        t.play(c.killAt);
        for (auto& p : t.places) {
            if (p->game.myTurn()) personActs(*p, t.script);
            if (p->game.computerDue()) p->game.computerStep();
        }
        for (int i = 0; i < c.delivered; ++i) t.bus.deliverOne();
        ASSERT_FALSE(t.allOver());
        // Its objects go; its log stays; what is sent to it meanwhile is lost.
        MemoryLog kept = t.places[c.who]->log;
        t.bus.detach(t.places[c.who]->game.self());
        t.places[c.who].reset();
        t.play(15);
        t.open(c.who, &kept);
        std::string why;
        ASSERT_TRUE(t.places[c.who]->game.resume(kept.kept, why)) << why;
        t.bus.pump();
        t.play(5000);
        expectSameEnd(t);
    }
}

TEST(NetworkGame, AParticipantWhoseConnectionDropsCarriesOnWhenBack) {
    // Lines lost both ways while away, its own command under way among them.
    for (const int dropAt : {40, 97}) {
        SCOPED_TRACE(dropAt);
        Table t(5);
        t.play(dropAt);
        Place& cy = *t.places[2];
        for (int i = 0; i < 3; ++i) t.bus.deliverOne();
        t.bus.detach(cy.game.self());
        cy.endpoint.offline = true;
        t.play(15);
        ASSERT_FALSE(t.allOver());
        cy.endpoint.offline = false;
        t.bus.attach(cy.endpoint);
        cy.game.backAgain();
        t.bus.pump();
        t.play(5000);
        expectSameEnd(t);
    }
}

TEST(NetworkGame, AZeroIsAskedHereAndTheAnswersTravelWithTheChoice) {
    // The host's first roll, then Quorbel chosen after it: finish early? score 0?
    const struct {
        std::vector<bool> answers;
        bool counts;
    } cases[] = {{{true, true}, true}, {{true, false}, false}, {{false}, false}};
    for (const auto& c : cases) {
        Table t(5);
        Place& ann = *t.places[0];
        const std::size_t sent = t.places[1]->endpoint.sentLines;
        t.places[1]->game.roll(); // out of turn: nothing is sent
        EXPECT_EQ(t.places[1]->endpoint.sentLines, sent);
        ann.game.roll();
        t.bus.pump();
        ASSERT_EQ(ann.session.game().rollPhase, RollPhase::Roll1);
        if (!ann.session.game().box(ScoreCategory::Quorbel).empty()) continue; // five of a kind at once: nothing to ask
        std::vector<Question> asked;
        std::size_t next = 0;
        ann.game.choose(ScoreCategory::Quorbel, [&](Question q, std::optional<ScoreCategory>) {
            asked.push_back(q);
            return c.answers.at(next++);
        });
        t.bus.pump();
        EXPECT_EQ(next, c.answers.size());
        EXPECT_EQ(asked.front(), Question::FinishTurnEarly);
        for (auto& p : t.places) {
            EXPECT_EQ(p->session.game().storedScore(ScoreCategory::Quorbel, 0), c.counts ? 0 : -1);
            EXPECT_EQ(tableState(p->session), tableState(ann.session));
            EXPECT_EQ(p->front.asked, 0) << "nobody else is asked";
        }
    }
}

TEST(NetworkGame, SomeoneAwayIsPlayedByTheComputerForWhoeverLetItPlay) {
    Table t(6);
    t.play(30);
    // Cy leaves for good, between two actions.
    while (t.places[0]->game.participant().rolling()) t.step();
    const std::string cy = t.places[2]->game.self();
    t.places[2]->game.leave();
    t.bus.pump();
    EXPECT_EQ(t.places[1]->game.away(), std::vector<std::string>{cy}) << "told by its leave";
    t.bus.detach(cy);
    t.places[2].reset();
    EXPECT_EQ(t.places[0]->game.away(), std::vector<std::string>{cy});
    t.places[1]->game.letComputerPlay(cy, PlayerKind::Casual);
    t.bus.pump();
    t.places.pop_back();
    for (auto& p : t.places) EXPECT_EQ(p->session.game().players[3].kind, PlayerKind::Casual);
    EXPECT_EQ(t.places[1]->session.driver(3), SeatDriver::Computer);
    EXPECT_EQ(t.places[0]->session.driver(3), SeatDriver::Elsewhere);
    t.play(5000);
    ASSERT_TRUE(t.allOver());
    EXPECT_EQ(tableState(t.places[0]->session), tableState(t.places[1]->session));
    EXPECT_TRUE(t.places[0]->session.game().gameOver());
}

TEST(NetworkGame, AGameEndedEarlyGoesToTheHistoryAsAbandonedEverywhere) {
    Table t(8);
    t.play(60);
    // Mid-roll too: Bo ends the game while a roll waits for its reveals.
    t.bus.holdBack = [](const std::string&, const std::string&, const std::string& l) {
        return l.find(" reveal ") != std::string::npos;
    };
    for (int i = 0; i < 20 && !t.places[0]->game.participant().rolling(); ++i) t.step();
    t.places[1]->game.endGame();
    t.bus.pump();
    t.bus.holdBack = nullptr;
    t.bus.release();
    t.bus.pump();
    for (auto& p : t.places) {
        SCOPED_TRACE(p->game.self());
        for (const auto& r : p->refusals) ADD_FAILURE() << r;
        EXPECT_EQ(p->endedBy, t.places[1]->game.self());
        EXPECT_TRUE(p->game.over());
        ASSERT_EQ(p->abandoned.size(), 1u);
        EXPECT_TRUE(p->abandoned[0].abandoned);
        EXPECT_EQ(p->abandoned[0].seats, t.places[0]->abandoned[0].seats);
        EXPECT_TRUE(p->log.done);
        EXPECT_FALSE(p->game.myTurn());
    }
}

} // namespace
} // namespace quorbel::net::testing
