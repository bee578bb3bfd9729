// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stanzas.h"

#include <cstring>

namespace quorbel::xmpp::detail {

namespace {

// gamePayload rejects any game element whose v attribute differs from this value.
constexpr char gameVersion[] = "1";
// What other clients in the room show instead of the game element.
constexpr char invitationBody[] = "(an invitation to a game of Quorbel)";

// Appends the game element, with its version, and puts the payload in it as text.
xmpp_stanza_t* game(xmpp_ctx_t* ctx, xmpp_stanza_t* parent, const QByteArray& payload) {
    xmpp_stanza_t* g = add(parent, element(ctx, "game", gameNamespace));
    xmpp_stanza_set_attribute(g, "v", gameVersion);
    addText(ctx, g, payload);
    return g;
}

void body(xmpp_ctx_t* ctx, xmpp_stanza_t* parent, const char* text) {
    xmpp_stanza_t* b = add(parent, element(ctx, "body"));
    addText(ctx, b, QByteArray(text));
}

// Adds one data-form field holding a single value.
void field(xmpp_ctx_t* ctx, xmpp_stanza_t* form, const char* var, const char* value) {
    xmpp_stanza_t* f = add(form, element(ctx, "field"));
    xmpp_stanza_set_attribute(f, "var", var);
    xmpp_stanza_t* v = add(f, element(ctx, "value"));
    addText(ctx, v, QByteArray(value));
}

} // namespace

Stanza presenceTo(xmpp_ctx_t* ctx, const QString& to, bool available) {
    Stanza p(xmpp_presence_new(ctx));
    setAttribute(p.get(), "to", to);
    if (!available)
        xmpp_stanza_set_type(p.get(), "unavailable");
    return p;
}

// A presence addressed to room/nick with the MUC element. maxstanzas 0 asks the room to replay no
// earlier messages on entry.
Stanza joinPresence(xmpp_ctx_t* ctx, const QString& room, const QString& nick) {
    Stanza p = presenceTo(ctx, room + QLatin1Char('/') + nick, true);
    xmpp_stanza_t* x = add(p.get(), element(ctx, "x", mucNamespace));
    xmpp_stanza_t* history = add(x, element(ctx, "history"));
    xmpp_stanza_set_attribute(history, "maxstanzas", "0");
    return p;
}

// Submits the owner's form: the room persists, only members may enter, real addresses are shown to
// anyone (presence() reads them from the item's jid), and the room is not listed. Because of
// members-only, configured() must then grant membership to the other players.
Stanza configureRoom(xmpp_ctx_t* ctx, const QString& room, const char* id) {
    Stanza iq(xmpp_iq_new(ctx, "set", id));
    setAttribute(iq.get(), "to", room);
    xmpp_stanza_t* query = add(iq.get(), element(ctx, "query", "http://jabber.org/protocol/muc#owner"));
    xmpp_stanza_t* form = add(query, element(ctx, "x", "jabber:x:data"));
    xmpp_stanza_set_type(form, "submit");
    field(ctx, form, "FORM_TYPE", "http://jabber.org/protocol/muc#roomconfig");
    field(ctx, form, "muc#roomconfig_persistentroom", "1");
    field(ctx, form, "muc#roomconfig_membersonly", "1");
    field(ctx, form, "muc#roomconfig_whois", "anyone");
    field(ctx, form, "muc#roomconfig_publicroom", "0");
    return iq;
}

// Grants member affiliation to one address, with a single item in each request.
Stanza makeMember(xmpp_ctx_t* ctx, const QString& room, const QString& member, const char* id) {
    Stanza iq(xmpp_iq_new(ctx, "set", id));
    setAttribute(iq.get(), "to", room);
    xmpp_stanza_t* query = add(iq.get(), element(ctx, "query", "http://jabber.org/protocol/muc#admin"));
    xmpp_stanza_t* item = add(query, element(ctx, "item"));
    xmpp_stanza_set_attribute(item, "affiliation", "member");
    setAttribute(item, "jid", member);
    return iq;
}

Stanza roomMessage(xmpp_ctx_t* ctx, const QString& room, const QByteArray& payload) {
    // No body: a game's moves are for Quorbel alone, not text for other
    // clients in the room to show, and with no body the room keeps them in
    // no history (a game resends what a participant missed itself). A body
    // would double the bytes of a move on the wire.
    Stanza m(xmpp_message_new(ctx, "groupchat", room.toUtf8().constData(), nullptr));
    game(ctx, m.get(), payload);
    return m;
}

// A normal message to the invitee with a readable body, the conference element naming the room,
// and the game payload. message() on the receiving side reads the room jid and the payload from
// these.
Stanza invitation(xmpp_ctx_t* ctx, const QString& to, const QString& room, const QByteArray& payload) {
    Stanza m(xmpp_message_new(ctx, "normal", to.toUtf8().constData(), nullptr));
    body(ctx, m.get(), invitationBody);
    xmpp_stanza_t* x = add(m.get(), element(ctx, "x", conferenceNamespace));
    setAttribute(x, "jid", room);
    game(ctx, m.get(), payload);
    return m;
}

// The line count is the number of '\n' plus one. For example, three lines hold two breaks and fit
// when maxPayloadLines is at least 3.
bool payloadFits(const QByteArray& payload) {
    return !payload.isEmpty() && payload.size() <= maxPayloadBytes && payload.count('\n') < maxPayloadLines;
}

// Returns the game element's text only when its version matches and every child is text; any
// element child gives nullopt. The first pass only adds up lengths, so text over maxPayloadBytes
// is refused before anything is copied.
std::optional<QByteArray> gamePayload(xmpp_stanza_t* stanza) {
    xmpp_stanza_t* g = xmpp_stanza_get_child_by_name_and_ns(stanza, "game", gameNamespace);
    if (!g)
        return std::nullopt;
    const char* v = xmpp_stanza_get_attribute(g, "v");
    if (!v || std::strcmp(v, gameVersion) != 0)
        return std::nullopt;
    // Text only; its length is known before anything is copied.
    size_t length = 0;
    for (xmpp_stanza_t* c = xmpp_stanza_get_children(g); c; c = xmpp_stanza_get_next(c)) {
        if (!xmpp_stanza_is_text(c))
            return std::nullopt;
        const char* t = xmpp_stanza_get_text_ptr(c);
        length += t ? std::strlen(t) : 0;
        if (length > size_t(maxPayloadBytes))
            return std::nullopt;
    }
    QByteArray payload;
    payload.reserve(qsizetype(length));
    for (xmpp_stanza_t* c = xmpp_stanza_get_children(g); c; c = xmpp_stanza_get_next(c))
        if (const char* t = xmpp_stanza_get_text_ptr(c))
            payload.append(t);
    // This also rejects empty text and too many lines.
    if (!payloadFits(payload))
        return std::nullopt;
    return payload;
}

} // namespace quorbel::xmpp::detail
