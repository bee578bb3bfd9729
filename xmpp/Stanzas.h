// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stanzas Quorbel sends (group-chat joins, the room's configuration and
// members, game messages, direct invitations) and the strict reading of a
// game element from one that arrives.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "Strophe.h"

namespace quorbel::xmpp::detail {

inline constexpr char mucNamespace[] = "http://jabber.org/protocol/muc";
inline constexpr char mucUserNamespace[] = "http://jabber.org/protocol/muc#user";
inline constexpr char conferenceNamespace[] = "jabber:x:conference";

Stanza presenceTo(xmpp_ctx_t* ctx, const QString& to, bool available);
// Entering a room as `nick`, with none of its history.
Stanza joinPresence(xmpp_ctx_t* ctx, const QString& room, const QString& nick);
// A new room made persistent, members-only, not listed, real addresses
// visible to every occupant.
Stanza configureRoom(xmpp_ctx_t* ctx, const QString& room, const char* id);
Stanza makeMember(xmpp_ctx_t* ctx, const QString& room, const QString& member, const char* id);
Stanza roomMessage(xmpp_ctx_t* ctx, const QString& room, const QByteArray& payload);
Stanza invitation(xmpp_ctx_t* ctx, const QString& to, const QString& room, const QByteArray& payload);

// The payload of the stanza's game element: version 1, text only, not
// empty, at most maxPayloadBytes and maxPayloadLines. Anything else: none.
std::optional<QByteArray> gamePayload(xmpp_stanza_t* stanza);

// Whether a payload may be sent as it is (what gamePayload would accept).
bool payloadFits(const QByteArray& payload);

} // namespace quorbel::xmpp::detail
