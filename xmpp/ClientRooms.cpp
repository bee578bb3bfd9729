// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDateTime>

#include <cstring>
#include <set>

#include "ClientWorker.h"
#include "Stanzas.h"

namespace quorbel::xmpp {

namespace {
constexpr qint64 staleInvitationSeconds = 6 * 3600;
} // namespace

using namespace detail;

// Records the nick and members even before the connection is up, because cameUp sends a
// joinPresence for every entry in rooms, so a join asked for while connecting is sent once
// connected. With no connection at all, the room is refused at once. Joining a room already in the
// map replaces its nick and members but keeps its other state.
void XmppClient::Worker::join(const QString& room, const QString& nick, const QStringList& members) {
    if (!conn) {
        tell([o = owner, room] { emit o->roomFailed(room, QStringLiteral("not connected")); });
        return;
    }
    Room& state = rooms[room];
    state.nick = nick;
    state.members = members;
    if (up)
        xmpp_send(conn, joinPresence(ctx(), room, nick).get());
}

// Returning 1 keeps the handler registered, so every later presence reaches presence() as well.
int XmppClient::Worker::onPresence(xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata) {
    static_cast<Worker*>(userdata)->presence(stanza);
    return 1;
}

int XmppClient::Worker::onMessage(xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata) {
    static_cast<Worker*>(userdata)->message(stanza);
    return 1;
}

// An answer that does not come from the room (another entity may guess the
// request's name) leaves the handler waiting for the room's own.
int XmppClient::Worker::onConfigured(xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata) {
    auto* self = static_cast<Worker*>(userdata);
    auto it = self->rooms.find(bareJid(attribute(stanza, "from")));
    // Returning 1 leaves the id handler in place: the answer names a room that is unknown, not
    // being configured, or already adding members.
    if (it == self->rooms.end() || !it->second.configuring || it->second.awaited > 0)
        return 1;
    self->configured(stanza);
    // Returning 0 removes the id handler once the room's own answer has been handled.
    return 0;
}

// Handles one answer for each member request. Each result lowers awaited, and the last one marks
// the room joined. For example, two members start awaited at 2; one result leaves 1, and the
// second reaches 0 and calls joined(). Any other type fails the room and erases it, so later
// answers find no entry and return 1.
int XmppClient::Worker::onMembers(xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata) {
    auto* self = static_cast<Worker*>(userdata);
    const QString room = bareJid(attribute(stanza, "from"));
    auto it = self->rooms.find(room);
    if (it == self->rooms.end() || it->second.joined || it->second.awaited == 0)
        return 1;
    // A stanza without a type counts as not a result.
    if (std::strcmp(xmpp_stanza_get_type(stanza) ? xmpp_stanza_get_type(stanza) : "", "result") == 0) {
        if (--it->second.awaited == 0)
            self->joined(room);
    } else
        self->roomFailed(room, QStringLiteral("the room's members were not accepted"));
    return 0;
}

void XmppClient::Worker::joined(const QString& room) {
    rooms[room].joined = true;
    tell([o = owner, room] { emit o->roomJoined(room); });
}

// Erasing drops the room's whole state, so any later presence or answer from it is ignored until
// join() is called again.
void XmppClient::Worker::roomFailed(const QString& room, const QString& why) {
    rooms.erase(room);
    tell([o = owner, room, why] { emit o->roomFailed(room, why); });
}

// Reached through onConfigured when the new room answers its configuration. Each listed member is
// reduced to a bare address, and this account's own address and empty ones are dropped. For
// example, with selfBare me@x, the list {"a@x/r", "me@x"} becomes ["a@x"] and awaited becomes 1.
// An empty list means nobody else needs adding, so the room counts as joined at once.
void XmppClient::Worker::configured(xmpp_stanza_t* stanza) {
    const QString room = bareJid(attribute(stanza, "from"));
    auto it = rooms.find(room);
    if (it == rooms.end())
        return;
    const char* type = xmpp_stanza_get_type(stanza);
    if (!type || std::strcmp(type, "result") != 0)
        return roomFailed(room, QStringLiteral("the room could not be set up"));
    QStringList members;
    for (const QString& m : it->second.members)
        if (bareJid(m) != selfBare && !bareJid(m).isEmpty())
            members << bareJid(m);
    if (members.isEmpty())
        return joined(room);
    // One member a request: servers may read only the first item of one.
    it->second.awaited = int(members.size());
    for (const QString& member : members) {
        // The id holds both member and room, so each request's answer reaches onMembers under its
        // own id.
        const QByteArray id = "member:" + member.toUtf8() + ':' + room.toUtf8();
        xmpp_id_handler_add(conn, &Worker::onMembers, id.constData(), this);
        xmpp_send(conn, makeMember(ctx(), room, member, id.constData()).get());
    }
}

// Returns the name of the first element child of the stanza's error element. Returns "refused"
// when there is no error element or it holds only text.
QString XmppClient::Worker::errorCondition(xmpp_stanza_t* stanza) {
    xmpp_stanza_t* error = xmpp_stanza_get_child_by_name(stanza, "error");
    for (xmpp_stanza_t* c = error ? xmpp_stanza_get_children(error) : nullptr; c; c = xmpp_stanza_get_next(c))
        if (xmpp_stanza_is_tag(c) && xmpp_stanza_get_name(c))
            return QString::fromUtf8(xmpp_stanza_get_name(c));
    return QStringLiteral("refused");
}

// Only presences from rooms in the map count. An error presence fails a room only while it is
// still joining; after that it is ignored.
void XmppClient::Worker::presence(xmpp_stanza_t* stanza) {
    const QString from = attribute(stanza, "from");
    const QString room = bareJid(from);
    auto it = rooms.find(room);
    if (it == rooms.end())
        return;
    Room& state = it->second;
    const char* typeText = xmpp_stanza_get_type(stanza);
    const QByteArray type(typeText ? typeText : "");
    if (type == "error") {
        if (!state.joined)
            roomFailed(room, errorCondition(stanza));
        return;
    }
    xmpp_stanza_t* x = xmpp_stanza_get_child_by_name_and_ns(stanza, "x", mucUserNamespace);
    // Without the MUC user element or a nick resource, the presence says nothing about an
    // occupant.
    if (!x || from.indexOf(QLatin1Char('/')) < 0)
        return;
    const QString nick = from.section(QLatin1Char('/'), 1);
    std::set<QByteArray> codes;
    for (xmpp_stanza_t* c = xmpp_stanza_get_children(x); c; c = xmpp_stanza_get_next(c))
        if (xmpp_stanza_is_tag(c) && std::strcmp(xmpp_stanza_get_name(c), "status") == 0)
            codes.insert(QByteArray(xmpp_stanza_get_attribute(c, "code") ? xmpp_stanza_get_attribute(c, "code") : ""));
    const bool gone = type == "unavailable";
    if (codes.count("110")) { // this account's own presence in the room
        // Out of the room (put out, or the room went); while joining, it
        // answers an earlier leave and is not about this join.
        if (gone) {
            if (state.joined)
                rooms.erase(it);
            return;
        }
        // Mapping the own nick to selfBare lets message() accept the room's echo of this account's
        // own payloads and report them under selfBare.
        state.occupants[nick] = selfBare; // the room echoes what it sends
        // Later self-presences, or ones that arrive while configuring, change nothing more.
        if (state.joined || state.configuring)
            return;
        // Status 201 marks a room this join has just created. It must be configured before members
        // are added and the room counts as joined.
        if (codes.count("201")) {
            state.configuring = true;
            const QByteArray id = "configure:" + room.toUtf8();
            xmpp_id_handler_add(conn, &Worker::onConfigured, id.constData(), this);
            xmpp_send(conn, configureRoom(ctx(), room, id.constData()).get());
        } else
            joined(room);
        return;
    }
    // The item's jid is the occupant's real address, which rooms set up by configureRoom show to
    // everyone. It is empty where a room hides it.
    const QString real = bareJid(attribute(xmpp_stanza_get_child_by_name(x, "item"), "jid"));
    // Counts the nicks mapped to one address, so an account with several nicks is announced once.
    // For example, a@x as nicks p then q: p joins (1, present), q joins (2, silent), p leaves (1,
    // silent), q leaves (0, gone).
    auto countOf = [&state](const QString& jid) {
        int n = 0;
        for (const auto& [k, v] : state.occupants)
            n += v == jid;
        return n;
    };
    auto known = state.occupants.find(nick);
    if (gone) {
        if (known == state.occupants.end())
            return;
        const QString was = known->second;
        state.occupants.erase(known);
        if (countOf(was) == 0 && was != selfBare)
            tell([o = owner, room, was] { emit o->occupantChanged(room, was, false); });
        return;
    }
    // A known nick keeps its first address, and an occupant with no real address is not tracked.
    if (real.isEmpty() || known != state.occupants.end())
        return;
    state.occupants[nick] = real;
    if (countOf(real) == 1 && real != selfBare)
        tell([o = owner, room, real] { emit o->occupantChanged(room, real, true); });
}

// Groupchat payloads count only from a nick in occupants and are reported under that occupant's
// real address. Other messages are treated as invitations.
void XmppClient::Worker::message(xmpp_stanza_t* stanza) {
    const char* typeText = xmpp_stanza_get_type(stanza);
    // A message without a type is read as "normal", as XMPP defines.
    const QByteArray type(typeText ? typeText : "normal");
    const QString from = attribute(stanza, "from");
    if (type == "groupchat") {
        auto it = rooms.find(bareJid(from));
        if (it == rooms.end() || from.indexOf(QLatin1Char('/')) < 0)
            return;
        auto sender = it->second.occupants.find(from.section(QLatin1Char('/'), 1));
        if (sender == it->second.occupants.end())
            return;
        if (auto payload = gamePayload(stanza))
            tell([o = owner, room = it->first, real = sender->second, p = *payload] {
                emit o->roomPayload(room, real, p);
            });
        return;
    }
    if (type == "error")
        return;
    xmpp_stanza_t* x = xmpp_stanza_get_child_by_name_and_ns(stanza, "x", conferenceNamespace);
    const QString room = bareJid(attribute(x, "jid"));
    const QString sender = bareJid(from);
    if (room.isEmpty() || sender.isEmpty())
        return;
    // An invitation the server kept while this account was away carries
    // when it was sent: one from more than a few hours ago is for a game
    // long over or given up, and is not put to the player.
    if (xmpp_stanza_t* delay = xmpp_stanza_get_child_by_name_and_ns(stanza, "delay", "urn:xmpp:delay")) {
        const QDateTime sent = QDateTime::fromString(attribute(delay, "stamp"), Qt::ISODateWithMs);
        // An unreadable stamp also drops the invitation. For example, a stamp seven hours old
        // gives 25200 seconds, which is more than 21600.
        if (!sent.isValid() || sent.secsTo(QDateTime::currentDateTimeUtc()) > staleInvitationSeconds)
            return;
    }
    if (auto payload = gamePayload(stanza))
        tell([o = owner, sender, room, p = *payload] { emit o->invited(sender, room, p); });
}

} // namespace quorbel::xmpp
