// SPDX-License-Identifier: GPL-3.0-or-later
#include "RoomCarrier.h"

namespace quorbel::xmpp {

// room_ is kept lowercase; payloads and occupant changes reported under any other spelling are
// ignored.
RoomCarrier::RoomCarrier(XmppClient& client, const QString& room, QObject* parent)
    : QObject(parent), client_(client), room_(room.toLower()) {
    connect(&client, &XmppClient::roomPayload, this, &RoomCarrier::payload);
    connect(&client, &XmppClient::occupantChanged, this, &RoomCarrier::occupant);
}

// Packs lines into payloads joined by '\n', flushing the batch before a line that would push it
// past maxPayloadLines lines or maxPayloadBytes bytes. For example, maxPayloadLines+1 short lines
// go out as two payloads.
void RoomCarrier::send(const std::vector<std::string>& lines) {
    QByteArray batch;
    int count = 0;
    auto flush = [&] {
        if (count > 0)
            client_.sendToRoom(room_, batch);
        batch.clear();
        count = 0;
    };
    for (const std::string& line : lines) {
        // A line never holds a line break; one that did would arrive as two.
        if (line.empty() || line.find('\n') != std::string::npos)
            continue;
        // The separator is counted only when the batch already holds a line.
        const qsizetype grown = batch.size() + (count > 0 ? 1 : 0) + qsizetype(line.size());
        if (count == maxPayloadLines || grown > maxPayloadBytes)
            flush();
        if (count > 0)
            batch.append('\n');
        batch.append(line.data(), qsizetype(line.size()));
        ++count;
    }
    flush();
}

// Splits a payload back into lines, skipping empty pieces. Each line is handed on with the
// sender's real address.
void RoomCarrier::payload(const QString& room, const QString& from, const QByteArray& payload) {
    if (room != room_ || !arrived)
        return;
    const std::string sender = from.toStdString();
    for (const QByteArray& line : payload.split('\n'))
        if (!line.isEmpty())
            arrived(sender, std::string_view(line.constData(), size_t(line.size())));
}

void RoomCarrier::occupant(const QString& room, const QString& jid, bool present) {
    if (room == room_ && presence)
        presence(jid.toStdString(), present);
}

} // namespace quorbel::xmpp
