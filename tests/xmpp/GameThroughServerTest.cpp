// SPDX-License-Identifier: GPL-3.0-or-later
// Whole network games through a real XMPP server: three Quorbel sessions,
// each with its own connection, play in one group chat with a computer seat
// the host plays, and end with the same cards, records and standings on
// every side. One of them is killed mid-game (its connection dropped, its
// objects gone, its log kept) and comes back from its log.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "NetTable.h"
#include "Peer.h"
#include "RoomCarrier.h"

namespace quorbel::test {
namespace {

using net::testing::Keepers;
using net::testing::MemoryLog;

// The room's carrier, counting what this participant sends.
class CountingCarrier final : public net::Carrier {
public:
    CountingCarrier(xmpp::XmppClient& client, const QString& room) : room_(client, room) {
        room_.arrived = [this](const std::string& from, std::string_view line) {
            if (arrived) arrived(from, line);
        };
        room_.presence = [this](const std::string& who, bool present) {
            if (presence) presence(who, present);
        };
    }
    void send(const std::vector<std::string>& lines) override {
        ++sends;
        for (const std::string& l : lines) bytes += l.size() + 1;
        room_.send(lines);
    }
    std::size_t sends = 0, bytes = 0;

private:
    xmpp::RoomCarrier room_;
};

struct Place {
    Place(const xmpp::Account& account, const net::TableSetup& setup, std::uint64_t seed, MemoryLog* carriedOn)
        : carrier(peer.client, QString::fromStdString(setup.room)), session(front, seed, scripted::solved),
          log(carriedOn ? *carriedOn : ownLog), game(setup, account.jid.toStdString(), session, carrier, &log) {
        game.refused = [this](const std::string& from, const std::string& why) { refusals.push_back(from + ": " + why); };
        game.changed = [this](const Committed& c) {
            if (c.gameEnd) end = c.gameEnd;
        };
        ok = peer.connectTo(account);
    }
    Peer peer;
    scripted::Front front;
    CountingCarrier carrier;
    Session session;
    MemoryLog ownLog;
    MemoryLog& log;
    net::NetworkGame game;
    std::vector<std::string> refusals;
    std::optional<GameEnd> end;
    bool ok = false;
};

struct GameThroughServer : ::testing::Test {
    ProsodyServer server;
    net::TableSetup setup;
    std::vector<xmpp::Account> accounts;
    std::vector<std::unique_ptr<Place>> places;
    std::mt19937_64 script{7};

    void SetUp() override {
        ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
        for (const char* name : {"alice", "bob", "carol"}) {
            ASSERT_TRUE(server.addAccount(QString::fromLatin1(name), QStringLiteral("pw")));
            accounts.push_back(server.account(QString::fromLatin1(name), QStringLiteral("pw")));
        }
        setup.version = net::protocolVersion;
        setup.room = server.room(QStringLiteral("quorbel-0123456789abcdef")).toStdString();
        setup.host = "alice@localhost";
        setup.seats = {{"Ann", PlayerKind::Person, "alice@localhost"},
                       {"Bo", PlayerKind::Person, "bob@localhost"},
                       {"Robo", PlayerKind::Strong, "alice@localhost"},
                       {"Cy", PlayerKind::Person, "carol@localhost"}};
        places.resize(3);
    }

    // Connects participant i, joins the room (the host makes it, the others
    // its members) and starts or carries on its game.
    void open(std::size_t i, MemoryLog* carriedOn = nullptr) {
        places[i] = std::make_unique<Place>(accounts[i], setup, 40 + i, carriedOn);
        Place& p = *places[i];
        ASSERT_TRUE(p.ok) << p.peer.detail.toStdString();
        const QStringList members = i == 0 ? QStringList{QStringLiteral("bob@localhost"), QStringLiteral("carol@localhost")}
                                           : QStringList{};
        ASSERT_TRUE(p.peer.join(QString::fromStdString(setup.room), QString::fromStdString(setup.seats[i].name), members));
        if (carriedOn) {
            std::string why;
            ASSERT_TRUE(p.game.resume(carriedOn->kept, why)) << why;
        } else {
            p.game.start();
        }
    }

    bool quiet() const {
        const std::uint64_t steps = places[0]->game.participant().steps();
        for (const auto& p : places)
            if (!p || p->game.participant().steps() != steps || p->game.participant().rolling() ||
                p->game.participant().commandPending())
                return false;
        return true;
    }

    bool allOver() const {
        for (const auto& p : places)
            if (!p || !p->game.over()) return false;
        return true;
    }

    // Whoever is due acts once; then everything waits until every side has
    // counted it. False when nothing came of it in time.
    bool step() {
        for (auto& p : places) {
            const std::size_t before = p->carrier.sends;
            if (p->game.myTurn()) net::testing::personActs(*p, script);
            else if (p->game.computerDue()) p->game.computerStep();
            if (p->carrier.sends != before) return waitUntil([this] { return quiet(); });
        }
        return true;
    }

    void play(int steps) {
        for (int i = 0; i < steps && !allOver(); ++i) ASSERT_TRUE(step()) << "the game stalled at step " << i;
    }
};

TEST_F(GameThroughServer, ThreeSessionsAndAComputerPlayAWholeGameAndCarryOnAfterOneIsKilled) {
    for (std::size_t i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(open(i));
    ASSERT_TRUE(waitUntil([this] { return quiet(); }));
    ASSERT_NO_FATAL_FAILURE(play(60));
    ASSERT_FALSE(allOver());

    // Carol's program dies: its connection drops without a word, its log stays.
    MemoryLog kept = places[2]->log;
    places[2].reset();
    ASSERT_NO_FATAL_FAILURE(open(2, &kept));
    ASSERT_TRUE(waitUntil([this] { return quiet(); }));
    ASSERT_NO_FATAL_FAILURE(play(5000));
    ASSERT_TRUE(allOver());

    const Place& first = *places[0];
    std::size_t bytes = 0, sends = 0;
    for (auto& p : places) {
        SCOPED_TRACE(p->game.self());
        EXPECT_EQ(scripted::tableState(p->session), scripted::tableState(first.session));
        EXPECT_EQ(p->session.records(), first.session.records());
        EXPECT_TRUE(p->refusals.empty()) << p->refusals.front();
        ASSERT_TRUE(p->end);
        Keepers keepers;
        const GameOutcome outcome = p->session.finish(*p->end, scripted::playedAt, keepers);
        ASSERT_EQ(outcome.standings.size(), 4u);
        EXPECT_EQ(keepers.kept.size(), 1u);
        bytes += p->carrier.bytes;
        sends += p->carrier.sends;
    }
    RecordProperty("payloads", static_cast<int>(sends));
    RecordProperty("payloadBytes", static_cast<int>(bytes));
}

} // namespace
} // namespace quorbel::test
