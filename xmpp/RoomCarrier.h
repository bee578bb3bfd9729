// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game's lines carried over one group chat of an XmppClient: lines sent
// together travel in one game payload (as many as fit), each line that
// arrives is handed on with the account that sent it, as the room vouches,
// and occupants coming and going are the participants' presence.

#include <QObject>
#include <QString>

#include "Carrier.h"
#include "XmppClient.h"

namespace quorbel::xmpp {

class RoomCarrier : public QObject, public net::Carrier {
    Q_OBJECT
public:
    // The client must outlive the carrier; the room is joined by whoever
    // owns the client.
    RoomCarrier(XmppClient& client, const QString& room, QObject* parent = nullptr);
    void send(const std::vector<std::string>& lines) override;

private:
    void payload(const QString& room, const QString& from, const QByteArray& payload);
    void occupant(const QString& room, const QString& jid, bool present);

    XmppClient& client_;
    QString room_;
};

} // namespace quorbel::xmpp
