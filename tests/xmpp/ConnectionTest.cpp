// SPDX-License-Identifier: GPL-3.0-or-later
// Connecting and registering against a real server: TLS is required, the
// certificate is trusted by the system's store, a given CA file or an
// explicitly trusted fingerprint, and every refusal says why.
#include <gtest/gtest.h>

#include <algorithm>

#include "Peer.h"

namespace quorbel::test {
namespace {

using xmpp::Trouble;

// Tests against live Prosody servers started for each test: one with TLS, one without, and for
// registration one with registration turned off. The first test runs each trust setting and
// password through a fresh Peer, expecting a connection only with trusted TLS and the right
// password, and otherwise the listed Trouble, with a refused certificate reported only for
// certificate failures. The second starts four logins at once and expects all to succeed. The
// registration test catches each outcome through Registered's signal handlers, then logs in with
// the account the first case made.
enum class Trust { SystemOnly, Fingerprint, OtherFingerprint, CaFile };

// Sixty-four 'a' characters stand in the form of a SHA-256 fingerprint that no server here is
// expected to have, so trusting it alone must still fail the certificate check.
const QString otherFingerprint(64, QLatin1Char('a'));

TEST(XmppConnection, TlsAndTrustAreRequiredAndRefusalsSayWhy) {
    ProsodyServer tls;
    ProsodyServer plain({.tls = false});
    ASSERT_TRUE(tls.error().isEmpty()) << tls.error().toStdString();
    ASSERT_TRUE(plain.error().isEmpty()) << plain.error().toStdString();
    ASSERT_TRUE(tls.addAccount(QStringLiteral("alice"), QStringLiteral("secret1")));
    ASSERT_TRUE(plain.addAccount(QStringLiteral("alice"), QStringLiteral("secret1")));

    struct Case {
        const char* name;
        ProsodyServer* server;
        Trust trust;
        const char* password;
        std::optional<Trouble> trouble; // none: connected
    };
    // The no-TLS and wrong-password cases give the CA file, so the certificate cannot be what
    // refuses them and the only failure left is the one under test.
    const Case cases[] = {
        {"system store only", &tls, Trust::SystemOnly, "secret1", Trouble::Certificate},
        {"its fingerprint trusted", &tls, Trust::Fingerprint, "secret1", std::nullopt},
        {"another fingerprint trusted", &tls, Trust::OtherFingerprint, "secret1", Trouble::Certificate},
        {"its CA file", &tls, Trust::CaFile, "secret1", std::nullopt},
        {"a server without TLS", &plain, Trust::CaFile, "secret1", Trouble::NoTls},
        {"a wrong password", &tls, Trust::CaFile, "wrong", Trouble::Authentication},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Peer peer;
        if (c.trust == Trust::Fingerprint)
            peer.client.setTrusted({c.server->fingerprint().toUpper()}); // any case is the same fingerprint
        if (c.trust == Trust::OtherFingerprint)
            peer.client.setTrusted({otherFingerprint});
        // The last argument is true only for the CaFile case; the other cases have just the system
        // store and whatever fingerprint was trusted.
        const xmpp::Account account = c.server->account(QStringLiteral("alice"), QString::fromLatin1(c.password),
                                                        c.trust == Trust::CaFile);
        const bool up = peer.connectTo(account);
        if (!c.trouble) {
            ASSERT_TRUE(up) << peer.detail.toStdString();
            EXPECT_TRUE(peer.client.isConnected());
            EXPECT_TRUE(peer.client.boundJid().startsWith(QStringLiteral("alice@localhost/")));
            EXPECT_FALSE(peer.refused);
            peer.client.disconnectFromServer();
            // A disconnect the client asked for is still reported through down, as Trouble::None,
            // so the wait ends on that report.
            ASSERT_TRUE(waitUntil([&] { return peer.down.has_value(); }));
            EXPECT_EQ(*peer.down, Trouble::None);
            EXPECT_FALSE(peer.client.isConnected());
            continue;
        }
        ASSERT_FALSE(up);
        ASSERT_TRUE(peer.down);
        // Both sides are compared as int, so a mismatch prints two numbers rather than unprintable
        // enum values.
        EXPECT_EQ(int(*peer.down), int(*c.trouble)) << peer.detail.toStdString();
        EXPECT_FALSE(peer.client.isConnected());
        // A refused certificate is reported exactly when the case expects a certificate failure,
        // including when another fingerprint was trusted.
        EXPECT_EQ(peer.refused.has_value(), *c.trouble == Trouble::Certificate);
        if (peer.refused) {
            // Only cases on the TLS server fail on the certificate, so the refused fingerprint is
            // checked against that server.
            EXPECT_EQ(peer.refused->fingerprintSha256, tls.fingerprint());
            EXPECT_EQ(peer.refused->domain, QStringLiteral("localhost"));
            EXPECT_FALSE(peer.refused->problem.isEmpty());
        }
    }
}

TEST(XmppConnection, ClientsAuthenticatingAtOnceDoNotSpoilEachOther) {
    // The library keeps state its contexts share: several clients of one
    // process connecting together once failed one another's login.
    ProsodyServer server;
    ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
    constexpr int count = 4;
    Peer peers[count];
    auto name = [](int i) { return QStringLiteral("p%1").arg(i); };
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(server.addAccount(name(i), QStringLiteral("pw")));
    // All four connectTo calls go out before any wait, so the logins overlap; the wait ends once
    // each peer is either up or down.
    for (int i = 0; i < count; ++i)
        peers[i].client.connectTo(server.account(name(i), QStringLiteral("pw")));
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(std::begin(peers), std::end(peers), [](const Peer& p) { return p.up || p.down; });
    }));
    for (const Peer& p : peers)
        EXPECT_TRUE(p.up) << p.detail.toStdString();
}

struct Registered {
    xmpp::AccountRegistration registration;
    std::optional<Trouble> trouble;
    std::optional<xmpp::Certificate> refused;
    // The handlers are connected before start is ever called, so neither signal can fire unseen;
    // trouble doubles as the sign that registration finished.
    Registered() {
        QObject::connect(&registration, &xmpp::AccountRegistration::done, &registration,
                         [this](Trouble t, const QString&) { trouble = t; });
        QObject::connect(&registration, &xmpp::AccountRegistration::certificateRefused, &registration,
                         [this](const xmpp::Certificate& c) { refused = c; });
    }
};

TEST(XmppRegistration, MakesAnAccountOnlyOverTrustedTls) {
    ProsodyServer open;
    ProsodyServer closed({.registration = false});
    ProsodyServer plain({.tls = false});
    for (const ProsodyServer* s : {&open, &closed, &plain})
        ASSERT_TRUE(s->error().isEmpty()) << s->error().toStdString();
    ASSERT_TRUE(open.addAccount(QStringLiteral("taken"), QStringLiteral("secret1")));

    struct Case {
        const char* name;
        ProsodyServer* server;
        const char* user;
        bool trustCertificate;
        Trouble trouble;
    };
    const Case cases[] = {
        {"a new name", &open, "newbie", true, Trouble::None},
        {"a taken name", &open, "taken", true, Trouble::Conflict},
        {"no registration offered", &closed, "newbie", true, Trouble::NotOffered},
        {"a server without TLS", &plain, "newbie", true, Trouble::NoTls},
        {"an untrusted certificate", &open, "other", false, Trouble::Certificate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Registered r;
        // With trustCertificate false the server's certificate is not trusted, which must stop
        // registration before any account is made.
        r.registration.start(c.server->account(QString::fromLatin1(c.user), QStringLiteral("pw-123"), c.trustCertificate));
        ASSERT_TRUE(waitUntil([&] { return r.trouble.has_value(); }));
        EXPECT_EQ(int(*r.trouble), int(c.trouble));
        EXPECT_EQ(r.refused.has_value(), c.trouble == Trouble::Certificate);
    }
    // The new account works.
    Peer peer;
    // Only the "a new name" case succeeded, so newbie with pw-123 should now exist on the open
    // server.
    EXPECT_TRUE(peer.connectTo(open.account(QStringLiteral("newbie"), QStringLiteral("pw-123"))));
}

} // namespace
} // namespace quorbel::test
