// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games of people at three places, each with its own session (seeded
// apart, so the dice can only agree through the fair rolls; one with the
// sound off): every message goes to every participant, the sender
// included, in order or shuffled. Every side ends the game with the same
// table and records. Hostile messages in the middle of a roll are refused
// and change nothing. A roll waits for every chain's head.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <random>

#include "ChoiceProbe.h"
#include "Entropy.h"
#include "Participant.h"
#include "ScriptedGame.h"

namespace quorbel::net {
namespace {

using scripted::tableState;

const std::vector<std::string> names = {"ann", "bo", "cy"};

struct Side {
    Side(const std::string& self, std::uint64_t seed)
        : session(front, seed, scripted::solved), me(self, names, names, session, HashChain(self, freshContribution())) {
        session.setSeats({Seat{"Ann"}, Seat{"Bo"}, Seat{"Cy"}});
        session.startNewGame();
    }
    scripted::Front front; // every question answered Yes, alike on every side
    Session session;
    Participant me;
};

struct Parcel {
    std::size_t to;
    std::string from, text;
};

struct Network {
    // Everyone joins (with its chain's head) unless told otherwise.
    explicit Network(std::uint64_t shuffleSeed, bool joined = true) : shuffle(shuffleSeed) {
        for (std::size_t i = 0; i < names.size(); ++i) sides.push_back(std::make_unique<Side>(names[i], 100 + i));
        sides[1]->session.game().pMute = true; // one side hears no rattle, and draws none
        for (auto& s : sides) s->me.refused = [](const std::string& from, const std::string& why) {
            ADD_FAILURE() << "refused after waiting, from " << from << ": " << why;
        };
        if (!joined) return;
        for (auto& s : sides) s->me.join();
        pump(true);
    }
    void collect() {
        for (auto& s : sides)
            for (const std::string& text : s->me.take())
                for (std::size_t to = 0; to < sides.size(); ++to) inFlight.push_back({to, s->me.self(), text});
    }
    // Delivers until nothing is in flight; `holdBack` keeps matching parcels.
    void pump(bool shuffled, const std::function<bool(const Parcel&)>& holdBack = {}) {
        collect();
        while (!inFlight.empty()) {
            const std::size_t at = shuffled ? shuffle() % inFlight.size() : 0;
            Parcel p = inFlight[at];
            inFlight.erase(inFlight.begin() + static_cast<std::ptrdiff_t>(at));
            if (holdBack && holdBack(p)) {
                heldBack.push_back(p);
                continue;
            }
            const Verdict v = sides[p.to]->me.receive(p.from, p.text);
            // Only copies sent again for one who joined are refused, as seen.
            EXPECT_TRUE(v.kind != Verdict::Kind::Refused || v.seen) << p.text << ": " << v.why;
            if (p.to == 0) delivered.push_back(p);
            collect();
        }
    }
    // The player on turn's next command: roll, hold die 1 and roll again,
    // then the first open box.
    void act() {
        const Game& g = sides[0]->session.game();
        Participant& p = sides[static_cast<std::size_t>(g.playerSlot())]->me;
        if (g.rollPhase == RollPhase::BeforeFirstRoll)
            p.askRoll();
        else if (g.rollPhase == RollPhase::Roll1 && !g.dice.die(1).held)
            p.hold(1);
        else if (g.rollPhase == RollPhase::Roll1)
            p.askRoll();
        else
            for (const CategoryInfo& c : categories)
                if (g.storedScore(c.category, static_cast<std::size_t>(g.playerSlot())) == -1) {
                    // Every question answered Yes, asked here and carried with the choice.
                    p.choose(c.category, probeChoice(g, c.category, [](Question, std::optional<ScoreCategory>) {
                                             return true;
                                         }).answers);
                    break;
                }
    }
    void playToTheEnd(bool shuffled) {
        for (int guard = 0; guard < 2000 && !sides[0]->session.game().gameOver(); ++guard) {
            act();
            pump(shuffled);
        }
    }
    std::vector<std::unique_ptr<Side>> sides;
    std::deque<Parcel> inFlight, heldBack;
    std::vector<Parcel> delivered; // to the first side, in order
    std::mt19937_64 shuffle;
};

void expectAllEqual(const Network& n) {
    const std::string first = tableState(n.sides[0]->session);
    EXPECT_TRUE(n.sides[0]->session.game().gameOver());
    for (const auto& s : n.sides) {
        SCOPED_TRACE(s->me.self());
        EXPECT_EQ(tableState(s->session), first);
        EXPECT_TRUE(s->me.lastCommitted().gameEnd) << "the game's end is told on every side";
        EXPECT_EQ(s->me.waiting(), 0u);
        EXPECT_FALSE(s->me.rolling());
    }
}

TEST(FairPlay, ThreePlacesPlayAWholeGameToTheSameEndInOrderOrShuffled) {
    for (const bool shuffled : {false, true}) {
        SCOPED_TRACE(shuffled);
        Network n(7);
        n.playToTheEnd(shuffled);
        expectAllEqual(n);
    }
}

TEST(FairPlay, HostileMessagesMidRollAreRefusedAndChangeNothing) {
    Network n(11);
    // Ann's first turn, then Bo's first roll (its link with it) up to the others' links, which are held back.
    for (int i = 0; i < 4; ++i) {
        n.act();
        n.pump(true);
    }
    n.act();
    n.pump(true, [](const Parcel& p) { return p.text.find(" reveal ") != std::string::npos; });
    Side& cy = *n.sides[2];
    ASSERT_TRUE(cy.me.rolling());
    ASSERT_EQ(cy.me.onTurn(), "bo");
    const std::uint64_t step = cy.me.steps() + 1; // the roll under way
    std::map<std::string, std::uint64_t> seq;
    for (const Parcel& p : n.delivered) seq[p.from] = std::max(seq[p.from], decode(p.text).message->seq);
    const auto next = [&seq](const std::string& who) { return seq[who] + 1; };
    const auto text = [](Message::Kind k, const std::string& who, std::uint64_t s, std::uint64_t at, int value = 0,
                         Bytes32 bytes = {}) { return encode(Message{k, who, s, at, value, bytes, {}, 0}); };
    using K = Message::Kind;
    const Parcel& firstOfAnn = *std::find_if(n.delivered.begin(), n.delivered.end(), [](const Parcel& p) {
        return p.from == "ann" && p.text.find(" roll ") != std::string::npos;
    });
    const Parcel& later = n.delivered.back();
    const struct {
        const char* what;
        std::string from, text;
    } hostile[] = {
        {"a link that does not hash to the last one", "ann", text(K::Reveal, "ann", next("ann"), step, 0, freshContribution())},
        {"a link for a roll already made", "cy", text(K::Reveal, "cy", next("cy"), 1, 0, freshContribution())},
        {"a second link of the roller's", "bo", text(K::Reveal, "bo", next("bo"), step, 0, freshContribution())},
        {"a join with another chain", "ann", text(K::Join, "ann", next("ann"), 0, 0, freshContribution())},
        {"a replayed message", later.from, later.text},
        {"a replayed roll request", "ann", firstOfAnn.text},
        {"a participant not in the game", "eve", text(K::Roll, "eve", 1, step)},
        {"a message in another's name", "cy", text(K::Hold, "bo", next("bo"), step + 1, 2)},
        {"an action out of turn, during the roll", "ann", text(K::Roll, "ann", next("ann"), step)},
        {"an action during the roll", "bo", text(K::Hold, "bo", next("bo"), step, 3)},
        {"an action for a step taken", "bo", text(K::Roll, "bo", next("bo"), step - 1)},
        {"an action far ahead", "bo", text(K::Hold, "bo", next("bo"), step + 1000, 3)},
        {"a seat for the computer of no strength", "bo", text(K::Seat, "bo", next("bo"), step, 0)},
        {"a message of a megabyte", "bo", text(K::Roll, "bo", next("bo"), step) + std::string(1 << 20, ' ')},
        {"a malformed reveal", "bo", "quorbel 2 reveal bo " + std::to_string(next("bo")) + " 5 zz"},
        {"another version", "bo", "quorbel 1 join bo 9 0"},
        {"no game action at all", "bo", "<message/>"},
    };
    for (const auto& h : hostile) {
        SCOPED_TRACE(h.what);
        const std::string before = tableState(cy.session);
        const std::uint64_t steps = cy.me.steps();
        const std::size_t waiting = cy.me.waiting();
        const Verdict v = cy.me.receive(h.from, h.text);
        EXPECT_EQ(v.kind, Verdict::Kind::Refused);
        EXPECT_FALSE(v.why.empty());
        EXPECT_EQ(tableState(cy.session), before);
        EXPECT_EQ(cy.me.steps(), steps);
        EXPECT_EQ(cy.me.waiting(), waiting);
        EXPECT_TRUE(cy.me.rolling());
        EXPECT_TRUE(cy.me.take().empty()) << "nothing said in reply";
    }
    // The honest reveals arrive after all: the game goes on to the same end everywhere.
    for (const Parcel& p : n.heldBack) n.inFlight.push_back(p);
    n.heldBack.clear();
    n.pump(true);
    EXPECT_FALSE(cy.me.rolling());
    n.playToTheEnd(true);
    expectAllEqual(n);
}

TEST(FairPlay, ARollWaitsForTheHeadOfEveryoneWhoTakesPart) {
    Network n(13, false);
    Participant& ann = n.sides[0]->me;
    ann.join();
    ann.askRoll();
    n.sides[1]->me.join();
    n.pump(true);
    for (const auto& s : n.sides) {
        SCOPED_TRACE(s->me.self());
        EXPECT_FALSE(s->me.rolling()) << "Cy's head is missing: nobody has shown a link but the roller";
        EXPECT_EQ(s->me.waiting(), 1u);
        EXPECT_FALSE(s->me.headsIn());
    }
    // Nor can one without a chain take a seat, and so a part in the rolls.
    const Verdict seat = n.sides[0]->me.receive("cy", encode(Message{Message::Kind::Seat, "cy", 1, 1, 0, {}, {}, 2}));
    EXPECT_EQ(seat.kind, Verdict::Kind::Refused);
    EXPECT_EQ(n.sides[0]->session.game().players[0].kind, PlayerKind::Person);
    n.sides[2]->me.join();
    n.pump(true);
    for (const auto& s : n.sides) {
        EXPECT_TRUE(s->me.headsIn());
        EXPECT_EQ(s->me.rolls(), 1u);
        EXPECT_EQ(s->me.waiting(), 0u);
        EXPECT_EQ(scripted::tableState(s->session), scripted::tableState(n.sides[0]->session));
    }
    n.playToTheEnd(true);
    expectAllEqual(n);
}

} // namespace
} // namespace quorbel::net
