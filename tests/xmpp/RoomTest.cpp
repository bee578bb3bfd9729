// SPDX-License-Identifier: GPL-3.0-or-later
// Group chats on a real server: a room made members-only with real
// addresses, payloads with their senders' accounts, occupants coming and
// going (also by a crash), invitations, and the carrier of a game's lines.
#include <gtest/gtest.h>

#include <QProcess>

#include "Peer.h"
#include "RoomCarrier.h"

namespace quorbel::test {
namespace {

// Bare account addresses, compared with the `from` of payloads and invitations and with the
// address in presence entries; carol is written out where she is needed, only to be checked as
// absent.
const QString alice = QStringLiteral("alice@localhost");
const QString bob = QStringLiteral("bob@localhost");
const QString dave = QStringLiteral("dave@localhost");

// Members are initialised in declaration order, so `room` can ask `server` for the room's address;
// each test gets a fresh server.
struct XmppRoom : ::testing::Test {
    ProsodyServer server;
    QString room = server.room(QStringLiteral("game1"));
    void SetUp() override {
        // A fatal assertion in SetUp keeps the test body from running, so no test runs against a
        // server that reported an error.
        ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
        // Every account gets the password "pw", which `account()` below relies on.
        for (const char* name : {"alice", "bob", "carol", "dave"})
            ASSERT_TRUE(server.addAccount(QString::fromLatin1(name), QStringLiteral("pw")));
    }
    xmpp::Account account(const char* name) const { return server.account(QString::fromLatin1(name), QStringLiteral("pw")); }
};

TEST_F(XmppRoom, OccupantsExchangePayloadsWithTheirRealAddressesAndSeeEachOtherLeave) {
    Peer a, b, c;
    ASSERT_TRUE(a.connectTo(account("alice")));
    ASSERT_TRUE(b.connectTo(account("bob")));
    ASSERT_TRUE(c.connectTo(account("carol")));
    // Alice joins first and names bob and dave as members, so carol, who is not on the list, is
    // refused below.
    ASSERT_TRUE(a.join(room, QStringLiteral("Ann"), {bob, dave}));
    ASSERT_TRUE(b.join(room, QStringLiteral("Bo")));
    // Members only: carol is not one.
    EXPECT_FALSE(c.join(room, QStringLiteral("Cy")));
    // waitUntil polls while events are delivered; bob's presence may arrive some time after his
    // join returns.
    ASSERT_TRUE(waitUntil([&] { return a.sees({room, bob, true}); }));
    EXPECT_TRUE(b.sees({room, alice, true}));
    // Carol's refused join must never show up as her being present.
    EXPECT_FALSE(a.sees({room, QStringLiteral("carol@localhost"), true}));

    // To the room this is just bytes: its likeness to a game line plays no part here.
    a.client.sendToRoom(room, "quorbel 1 join alice@localhost 1 0");
    b.client.sendToRoom(room, "line one\nline two");
    // Two payloads each: the other occupant's message and the peer's own.
    ASSERT_TRUE(waitUntil([&] { return a.payloads.size() == 2 && b.payloads.size() == 2; }));
    for (Peer* p : {&a, &b}) {
        // Each sender's own message comes back too.
        std::map<QString, QByteArray> byFrom;
        for (const Payload& m : p->payloads) {
            EXPECT_EQ(m.room, room);
            byFrom[m.from] = m.payload;
        }
        EXPECT_EQ(byFrom[alice], QByteArray("quorbel 1 join alice@localhost 1 0"));
        EXPECT_EQ(byFrom[bob], QByteArray("line one\nline two"));
    }
    // Carol never got into the room, so nothing reached her.
    EXPECT_TRUE(c.payloads.empty());

    // Too large or too many lines: not sent at all.
    a.client.sendToRoom(room, QByteArray(xmpp::maxPayloadBytes + 1, 'x'));
    // maxPayloadLines newline bytes, which counts as too many lines.
    a.client.sendToRoom(room, QByteArray(xmpp::maxPayloadLines, '\n'));

    // Leaving in order, and by the object's end.
    b.client.leaveRoom(room);
    // Alice must see bob's departure before he rejoins, or the next check could not tell the two
    // apart.
    ASSERT_TRUE(waitUntil([&] { return a.sees({room, bob, false}); }));
    ASSERT_TRUE(b.join(room, QStringLiteral("Bo")));
    // `sees` would still find bob's first arrival, so the latest entry is checked to make sure the
    // rejoin itself was reported.
    ASSERT_TRUE(waitUntil([&] { return a.occupants.back() == Presence{room, bob, true}; }));
    {
        // Dave is a member, so he may join; this peer lives only until the closing brace.
        Peer gone;
        ASSERT_TRUE(gone.connectTo(account("dave")));
        ASSERT_TRUE(gone.join(room, QStringLiteral("Dee")));
        ASSERT_TRUE(waitUntil([&] { return a.sees({room, dave, true}); }));
    }
    // Dave must be seen leaving even though he never called leaveRoom.
    ASSERT_TRUE(waitUntil([&] { return a.sees({room, dave, false}); }));
    a.client.sendToRoom(room, "after");
    // Three for bob: alice's and his own earlier payloads plus "after"; a fourth would mean a
    // rejected payload got through.
    ASSERT_TRUE(waitUntil([&] { return b.payloads.size() == 3; }));
    EXPECT_EQ(b.payloads.back().payload, QByteArray("after"));
}

// The occupant runs in a separate process, so killing it drops its connection without a leave.
TEST_F(XmppRoom, AKilledOccupantIsSeenLeaving) {
    Peer a;
    ASSERT_TRUE(a.connectTo(account("alice")));
    ASSERT_TRUE(a.join(room, QStringLiteral("Ann"), {dave}));
    QProcess occupant;
    // QUORBEL_XMPP_OCCUPANT names the program to run; it takes the port, certificate, address,
    // password, room and nickname in that order.
    occupant.setProgram(QStringLiteral(QUORBEL_XMPP_OCCUPANT));
    occupant.setArguments({QString::number(server.port()), server.certificateFile(), dave, QStringLiteral("pw"), room,
                           QStringLiteral("Dee")});
    occupant.start();
    // The wait ends early if the process exits, so a failed start does not hold the test for the
    // full 20000 ms.
    ASSERT_TRUE(waitUntil([&] { return occupant.canReadLine() || occupant.state() == QProcess::NotRunning; }, 20000));
    // The process announces on its first output line that it joined; anything else means the join
    // failed.
    ASSERT_EQ(occupant.readLine().trimmed(), QByteArray("joined"));
    ASSERT_TRUE(waitUntil([&] { return a.sees({room, dave, true}); }));
    occupant.kill();
    occupant.waitForFinished();
    ASSERT_TRUE(waitUntil([&] { return a.sees({room, dave, false}); }));
    // Alice's own connection must survive the other occupant's crash.
    EXPECT_TRUE(a.up);
}

TEST_F(XmppRoom, AnInvitationArrivesWithItsPayload) {
    Peer a, b;
    ASSERT_TRUE(a.connectTo(account("alice")));
    ASSERT_TRUE(b.connectTo(account("bob")));
    ASSERT_TRUE(a.join(room, QStringLiteral("Ann"), {bob}));
    // The invitation carries a payload of its own, which must come back byte for byte.
    a.client.invite(bob, room, "table v1 seats 2");
    ASSERT_TRUE(waitUntil([&] { return !b.invitations.empty(); }));
    EXPECT_EQ(b.invitations[0].from, alice);
    EXPECT_EQ(b.invitations[0].room, room);
    EXPECT_EQ(b.invitations[0].payload, QByteArray("table v1 seats 2"));
}

TEST_F(XmppRoom, TheCarrierSplitsLongBatchesAndVouchesForTheSender) {
    Peer a, b;
    ASSERT_TRUE(a.connectTo(account("alice")));
    ASSERT_TRUE(b.connectTo(account("bob")));
    ASSERT_TRUE(a.join(room, QStringLiteral("Ann"), {bob}));
    // Two carriers over the same room: alice's only sends and reports presence, bob's receives
    // lines.
    xmpp::RoomCarrier sending(a.client, room);
    xmpp::RoomCarrier receiving(b.client, room);
    std::vector<std::pair<std::string, std::string>> arrived;
    std::vector<std::pair<std::string, bool>> presence;
    // Each arriving line is stored with its sender, to check both order and the vouched address.
    receiving.arrived = [&](const std::string& from, std::string_view line) { arrived.emplace_back(from, line); };
    sending.presence = [&](const std::string& who, bool present) { presence.emplace_back(who, present); };
    // Bob joins after the callbacks are set, so alice's carrier reports his arrival.
    ASSERT_TRUE(b.join(room, QStringLiteral("Bo")));
    ASSERT_TRUE(waitUntil([&] { return !presence.empty(); }));
    // The first report is bob's arrival, his address as a std::string.
    EXPECT_EQ(presence[0], std::make_pair(bob.toStdString(), true));

    std::vector<std::string> lines;
    // Lines numbered 1 to 150, so any reordering or loss shows in the comparison below.
    for (int i = 0; i < 150; ++i)
        lines.push_back("quorbel 1 hold alice@localhost " + std::to_string(i + 1) + " 3 2");
    // One call with all 150 lines; the carrier divides them into payloads itself.
    sending.send(lines);
    // Every line is attributed to alice, the sending account, and arrives in the order sent.
    ASSERT_TRUE(waitUntil([&] { return arrived.size() == lines.size(); }));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(arrived[i].first, alice.toStdString());
        EXPECT_EQ(arrived[i].second, lines[i]);
    }
    // 150 lines took three payloads of at most 64.
    EXPECT_EQ(b.payloads.size(), 3u);
}

} // namespace
} // namespace quorbel::test
