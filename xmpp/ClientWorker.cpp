// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDeadlineTimer>
#include <cstring>

#include "ClientWorker.h"
#include "Stanzas.h"

namespace quorbel::xmpp {

using namespace detail;

namespace {
// The longest the worker sleeps (a posted job or the network wakes it at
// once): while the connection is being made the library's timers need this
// grain; once it is up none is set, and an idle game wakes once a second.
constexpr int tickMs = 100;
constexpr int idleTickMs = 1000;
// How long a closing connection may take to say goodbye.
constexpr int goodbyeMs = 1000;
} // namespace

XmppClient::Worker::Worker(XmppClient* client) : owner(client) {
    thread = std::make_unique<JobThread>(JobThread::Hooks{
        [this](int wake) {
            wakeFd = wake;
            context = std::make_unique<Context>();
        },
        [this] { return conn != nullptr; },
        [this] { tick(); },
        [this] { finish(); }});
}

void XmppClient::Worker::send(Stanza s) {
    if (up)
        xmpp_send(conn, s.get());
    else if (conn)
        waiting.push_back(std::move(s));
}

void XmppClient::Worker::tick() {
    context->pump(conn, up ? idleTickMs : tickMs, wakeFd);
    std::lock_guard lock(libraryLock());
    if (ended) {
        xmpp_conn_release(conn);
        conn = nullptr;
        ended = false;
    }
}

void XmppClient::Worker::hangUp() {
    if (!conn)
        return;
    leaving = true;
    xmpp_disconnect(conn);
    const QDeadlineTimer deadline(goodbyeMs);
    while (conn && !deadline.hasExpired())
        tick();
    if (conn) { // it never said goodbye: let it go anyway
        xmpp_conn_release(conn);
        conn = nullptr;
    }
}

void XmppClient::Worker::finish() {
    closing = true;
    hangUp();
    context.reset();
}

void XmppClient::Worker::connectTo(const Account& account) {
    hangUp();
    leaving = false;
    conn = context->newConnection(account, account.jid);
    const QByteArray host = account.host.toUtf8();
    if (xmpp_connect_client(conn, host.isEmpty() ? nullptr : host.constData(), account.port,
                            &Worker::onConnection, this) != XMPP_EOK) {
        xmpp_conn_release(conn);
        conn = nullptr;
        const QString detail = QStringLiteral("cannot connect to %1").arg(account.jid);
        tell([o = owner, detail] { emit o->disconnected(Trouble::Network, detail); });
    }
}

void XmppClient::Worker::onConnection(xmpp_conn_t* conn, xmpp_conn_event_t event, int error,
                                      xmpp_stream_error_t* streamError, void* userdata) {
    auto* self = static_cast<Worker*>(userdata);
    if (event == XMPP_CONN_CONNECT)
        self->cameUp(conn);
    else if (event == XMPP_CONN_DISCONNECT || event == XMPP_CONN_FAIL)
        self->wentDown(error, streamError);
}

void XmppClient::Worker::cameUp(xmpp_conn_t* c) {
    up = true;
    const QString jid = QString::fromUtf8(xmpp_conn_get_bound_jid(c));
    selfBare = bareJid(jid);
    xmpp_handler_add(c, &Worker::onMessage, nullptr, "message", nullptr, this);
    xmpp_handler_add(c, &Worker::onPresence, nullptr, "presence", nullptr, this);
    xmpp_handler_add(c, &Worker::onIq, nullptr, "iq", nullptr, this);
    // Without it the server counts the account as away, and messages
    // to its bare address (invitations) wait offline.
    xmpp_send(c, Stanza(xmpp_presence_new(ctx())).get());
    tell([o = owner, jid] {
        o->worker_->connected = true;
        o->worker_->bound = jid;
        emit o->connected(jid);
    });
    for (auto& [room, state] : rooms)
        xmpp_send(c, joinPresence(ctx(), room, state.nick).get());
    for (Stanza& s : waiting)
        xmpp_send(c, s.get());
    waiting.clear();
}

void XmppClient::Worker::wentDown(int error, const xmpp_stream_error_t* streamError) {
    const Trouble trouble = leaving ? Trouble::None : context->troubleOf(streamError);
    const QString detail = leaving ? QString() : context->detailOf(error, streamError);
    if (trouble == Trouble::Certificate)
        tell([o = owner, c = *context->refusedCertificate()] { emit o->certificateRefused(c); });
    tell([o = owner, trouble, detail] {
        o->worker_->connected = false;
        o->worker_->bound.clear();
        emit o->disconnected(trouble, detail);
    });
    up = false;
    ended = true;
    rooms.clear();
    waiting.clear();
}

int XmppClient::Worker::onIq(xmpp_conn_t* c, xmpp_stanza_t* stanza, void* userdata) {
    auto* self = static_cast<Worker*>(userdata);
    const char* type = xmpp_stanza_get_type(stanza);
    if (!type || (std::strcmp(type, "get") != 0 && std::strcmp(type, "set") != 0))
        return 1;
    // A server may ping its clients and drop those that do not answer;
    // every other request is answered as not offered, as the protocol asks.
    if (std::strcmp(type, "get") == 0 && xmpp_stanza_get_child_by_name_and_ns(stanza, "ping", "urn:xmpp:ping")) {
        Stanza reply(xmpp_iq_new(self->ctx(), "result", xmpp_stanza_get_id(stanza)));
        if (const char* from = xmpp_stanza_get_from(stanza))
            xmpp_stanza_set_to(reply.get(), from);
        xmpp_send(c, reply.get());
    } else {
        Stanza reply(xmpp_stanza_reply_error(stanza, "cancel", "service-unavailable", nullptr));
        xmpp_send(c, reply.get());
    }
    return 1;
}

} // namespace quorbel::xmpp
