// SPDX-License-Identifier: GPL-3.0-or-later
#include "XmppClient.h"

#include "ClientWorker.h"
#include "Stanzas.h"

namespace quorbel::xmpp {

using namespace detail;

// Each call here only posts a job to the worker's thread, which owns the connection and its rooms,
// so jobs run there in the order they were posted. Room addresses are reduced to their bare,
// lower-case form before posting, so joining and leaving look up the same key. Payloads beyond the
// limits are dropped on the caller's thread, before anything is queued. isConnected and boundJid
// read the worker's fields directly, without a job.
XmppClient::XmppClient(QObject* parent) : QObject(parent), worker_(std::make_unique<Worker>(this)) {}

XmppClient::~XmppClient() {
    // Resetting the thread runs the jobs already posted and its finish hook, then joins it, all
    // before the worker itself is destroyed.
    worker_->thread.reset();
}

void XmppClient::setTrusted(const QStringList& fingerprints) {
    worker_->thread->post([w = worker_.get(), fingerprints] { w->context->setTrusted(fingerprints); });
}

void XmppClient::connectTo(const Account& account) {
    worker_->thread->post([w = worker_.get(), account] { w->connectTo(account); });
}

void XmppClient::disconnectFromServer() {
    worker_->thread->post([w = worker_.get()] {
        if (w->conn) {
            w->leaving = true;
            xmpp_disconnect(w->conn);
        }
    });
}

bool XmppClient::isConnected() const {
    return worker_->connected;
}

QString XmppClient::boundJid() const {
    return worker_->bound;
}

void XmppClient::joinRoom(const QString& room, const QString& nick, const QStringList& members) {
    worker_->thread->post([w = worker_.get(), room = bareJid(room), nick, members] { w->join(room, nick, members); });
}

void XmppClient::leaveRoom(const QString& room) {
    worker_->thread->post([w = worker_.get(), room = bareJid(room)] {
        auto it = w->rooms.find(room);
        if (it == w->rooms.end())
            return;
        // The unavailable presence goes out only while the connection is up; the room is forgotten
        // either way.
        if (w->up)
            xmpp_send(w->conn, presenceTo(w->ctx(), room + QLatin1Char('/') + it->second.nick, false).get());
        w->rooms.erase(it);
    });
}

void XmppClient::invite(const QString& to, const QString& room, const QByteArray& payload) {
    if (!payloadFits(payload))
        return;
    worker_->thread->post([w = worker_.get(), to, room, payload] {
        w->send(invitation(w->ctx(), to, room, payload));
    });
}

void XmppClient::sendToRoom(const QString& room, const QByteArray& payload) {
    if (!payloadFits(payload))
        return;
    worker_->thread->post([w = worker_.get(), room, payload] { w->send(roomMessage(w->ctx(), room, payload)); });
}

} // namespace quorbel::xmpp
