// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A client under test with everything it reported, and waiting for it in
// the test's own thread (the event loop runs; nothing sleeps).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "ProsodyServer.h"
#include "XmppClient.h"

namespace quorbel::test {

// Runs the calling thread's event loop, testing `done` after each batch of events. It returns true
// as soon as `done` holds, at once with no events handled if it already does, and false once `ms`
// milliseconds pass without it.
inline bool waitUntil(const std::function<bool()>& done, int ms = 15000) {
    QTimer wake; // so that the deadline is seen when nothing else comes
    // The timer fires every 20 ms, so an expired deadline is noticed at most about that late.
    wake.start(20);
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Filled from room payloads and from invitations alike; for an invitation, `from` is the inviter
// and `payload` is what came with it.
struct Payload {
    QString room, from;
    QByteArray payload;
};

struct Presence {
    QString room, jid;
    bool present;
    bool operator==(const Presence&) const = default;
};

struct Peer {
    xmpp::XmppClient client;
    // True from `connected` until the next `disconnected`. The lists below only grow, and `down`
    // keeps the last trouble; none of it is cleared on reconnect.
    bool up = false;
    std::optional<xmpp::Trouble> down;
    QString detail;
    std::optional<xmpp::Certificate> refused;
    std::vector<QString> joined, failed;
    std::vector<Payload> payloads, invitations;
    std::vector<Presence> occupants;

    Peer() {
        using xmpp::XmppClient;
        QObject::connect(&client, &XmppClient::connected, &client, [this] { up = true; });
        QObject::connect(&client, &XmppClient::disconnected, &client, [this](xmpp::Trouble t, const QString& d) {
            up = false;
            down = t;
            detail = d;
        });
        QObject::connect(&client, &XmppClient::certificateRefused, &client,
                         [this](const xmpp::Certificate& c) { refused = c; });
        QObject::connect(&client, &XmppClient::roomJoined, &client, [this](const QString& r) { joined.push_back(r); });
        QObject::connect(&client, &XmppClient::roomFailed, &client,
                         [this](const QString& r, const QString&) { failed.push_back(r); });
        QObject::connect(&client, &XmppClient::roomPayload, &client,
                         [this](const QString& r, const QString& f, const QByteArray& p) { payloads.push_back({r, f, p}); });
        QObject::connect(&client, &XmppClient::invited, &client,
                         [this](const QString& f, const QString& r, const QByteArray& p) { invitations.push_back({r, f, p}); });
        QObject::connect(&client, &XmppClient::occupantChanged, &client,
                         [this](const QString& r, const QString& j, bool p) { occupants.push_back({r, j, p}); });
    }

    bool connectTo(const xmpp::Account& account) {
        client.connectTo(account);
        // Either outcome ends the wait, so a `down` left from an earlier disconnect ends it at
        // once. The result is true only if the client is up.
        return waitUntil([this] { return up || down; }) && up;
    }

    bool join(const QString& room, const QString& nick, const QStringList& members = {}) {
        // Counting both lists catches the result whichever signal brings it, though any later
        // result, even for another room, ends the wait.
        const size_t before = joined.size() + failed.size();
        client.joinRoom(room, nick, members);
        // `failed` is checked as a whole, so one earlier failed join makes every later join return
        // false.
        return waitUntil([&] { return joined.size() + failed.size() > before; }) && failed.empty();
    }

    // Looks for an exact match on room, JID and presence among all changes seen, so a presence
    // later reversed still counts.
    bool sees(const Presence& p) const {
        return std::find(occupants.begin(), occupants.end(), p) != occupants.end();
    }
};

} // namespace quorbel::test
