// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile traffic at the transport: an occupant that sends whatever it likes
// (a raw connection, not Quorbel's client) cannot crash or stall the
// receiver; what is not a well-formed game payload is dropped unseen.
#include <gtest/gtest.h>

#include <QDateTime>

#include "Peer.h"
#include "Strophe.h"

namespace quorbel::test {
namespace {

// A connection that sends text as it is given, in the test's own thread.
class RawClient {
public:
    explicit RawClient(const xmpp::Account& account) {
        {
            std::lock_guard lock(xmpp::detail::libraryLock());
            conn_ = context_.newConnection(account, account.jid);
            xmpp_connect_client(conn_, "127.0.0.1", account.port, &RawClient::onConnection, this);
        }
        pumpUntil([this] { return up_ || down_; });
    }
    ~RawClient() {
        {
            std::lock_guard lock(xmpp::detail::libraryLock());
            xmpp_disconnect(conn_);
        }
        pumpUntil([this] { return down_; });
        std::lock_guard lock(xmpp::detail::libraryLock());
        xmpp_conn_release(conn_);
    }
    bool up() const { return up_ && !down_; }
    void send(const QByteArray& text) {
        std::lock_guard lock(xmpp::detail::libraryLock());
        xmpp_send_raw(conn_, text.constData(), size_t(text.size()));
    }
    bool pumpUntil(const std::function<bool()>& done) {
        QDeadlineTimer deadline(20000);
        while (!done() && !deadline.hasExpired()) {
            context_.pump(conn_, 5);
            QCoreApplication::processEvents();
        }
        return done();
    }

private:
    static void onConnection(xmpp_conn_t*, xmpp_conn_event_t event, int, xmpp_stream_error_t*, void* self) {
        (event == XMPP_CONN_CONNECT ? static_cast<RawClient*>(self)->up_ : static_cast<RawClient*>(self)->down_) = true;
    }
    xmpp::detail::Context context_;
    xmpp_conn_t* conn_ = nullptr;
    bool up_ = false, down_ = false;
};

QByteArray game(const QByteArray& room, const QByteArray& element) {
    return "<message type='groupchat' to='" + room + "'><body>x</body>" + element + "</message>";
}

TEST(XmppHostile, MalformedAndOversizedPayloadsAreDroppedAndABurstArrivesWhole) {
    ProsodyServer server;
    ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
    for (const char* name : {"alice", "bob", "mallory"})
        ASSERT_TRUE(server.addAccount(QString::fromLatin1(name), QStringLiteral("pw")));
    const QString room = server.room(QStringLiteral("game1"));
    const QByteArray r = room.toUtf8();
    Peer a, b;
    ASSERT_TRUE(a.connectTo(server.account(QStringLiteral("alice"), QStringLiteral("pw"))));
    ASSERT_TRUE(b.connectTo(server.account(QStringLiteral("bob"), QStringLiteral("pw"))));
    ASSERT_TRUE(a.join(room, QStringLiteral("Ann"), {QStringLiteral("bob@localhost"), QStringLiteral("mallory@localhost")}));
    ASSERT_TRUE(b.join(room, QStringLiteral("Bo")));

    RawClient m(server.account(QStringLiteral("mallory"), QStringLiteral("pw")));
    ASSERT_TRUE(m.up());
    m.send("<presence/><presence to='" + r + "/Mal'><x xmlns='http://jabber.org/protocol/muc'/></presence>");
    ASSERT_TRUE(m.pumpUntil([&] { return a.sees({room, QStringLiteral("mallory@localhost"), true}); }));

    const QByteArray ns = "xmlns='urn:kelvora:quorbel:game'";
    const QByteArray hostile[] = {
        "<game " + ns + " v='1'>" + QByteArray(1 << 20, 'x') + "</game>", // 1 MB
        "<game " + ns + " v='1'>" + QByteArray(xmpp::maxPayloadBytes + 1, 'x') + "</game>",
        "<game " + ns + " v='1'>" + QByteArray(xmpp::maxPayloadLines, '\n') + "x</game>", // 65 lines
        "<game " + ns + " v='2'>x</game>",
        "<game " + ns + ">x</game>",
        "<game " + ns + " v='1'></game>",
        "<game " + ns + " v='1'>x<b>y</b></game>",
        "<game xmlns='urn:other' v='1'>x</game>",
        "<gamey " + ns + " v='1'>x</gamey>",
    };
    for (const QByteArray& element : hostile)
        m.send(game(r, element));
    m.send(game(r, "<game " + ns + " v='1'>last &amp; fine</game>"));
    // One sender's messages arrive in order: when the last is there, every
    // one before it was seen and dropped.
    ASSERT_TRUE(m.pumpUntil([&] { return !a.payloads.empty() && !b.payloads.empty(); }));
    for (Peer* p : {&a, &b}) {
        ASSERT_EQ(p->payloads.size(), 1u);
        EXPECT_EQ(p->payloads[0].from, QStringLiteral("mallory@localhost"));
        EXPECT_EQ(p->payloads[0].payload, QByteArray("last & fine"));
        EXPECT_TRUE(p->up);
    }

    // A burst of ten thousand messages: all arrive, in order, and the
    // connection stays up.
    constexpr int burst = 10000;
    QByteArray all;
    for (int i = 0; i < burst; ++i)
        all += game(r, "<game " + ns + " v='1'>" + QByteArray::number(i) + "</game>");
    m.send(all);
    ASSERT_TRUE(m.pumpUntil([&] { return b.payloads.size() == burst + 1; })) << b.payloads.size();
    for (int i = 0; i < burst; ++i)
        ASSERT_EQ(b.payloads[size_t(i) + 1].payload, QByteArray::number(i));
    EXPECT_TRUE(b.up);
    a.client.sendToRoom(room, "still here");
    ASSERT_TRUE(waitUntil([&] { return b.payloads.back().payload == "still here"; }));

    // Invitations: one sent days ago (a server kept it) or with a stamp that
    // does not read is not put to the player; a fresh one, or one kept an
    // hour, is.
    const auto invitation = [&](const QByteArray& payload, const QByteArray& delay) {
        return "<message to='bob@localhost'><x xmlns='jabber:x:conference' jid='" + r + "'/><game " + ns +
               " v='1'>" + payload + "</game>" + delay + "</message>";
    };
    const QByteArray hourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600).toString(Qt::ISODate).toLatin1();
    m.send(invitation("stale", "<delay xmlns='urn:xmpp:delay' stamp='2000-01-01T00:00:00Z'/>"));
    m.send(invitation("unreadable", "<delay xmlns='urn:xmpp:delay' stamp='yesterday'/>"));
    m.send(invitation("kept an hour", "<delay xmlns='urn:xmpp:delay' stamp='" + hourAgo + "'/>"));
    m.send(invitation("fresh", ""));
    ASSERT_TRUE(m.pumpUntil([&] { return b.invitations.size() == 2; }));
    EXPECT_EQ(b.invitations[0].payload, QByteArray("kept an hour"));
    EXPECT_EQ(b.invitations[1].payload, QByteArray("fresh"));
}

} // namespace
} // namespace quorbel::test
