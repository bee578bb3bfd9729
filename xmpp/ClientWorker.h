// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worker behind an XmppClient: it owns the library's context and the
// connection on its own thread (ClientWorker.cpp: connecting, its end,
// requests from the server; ClientRooms.cpp: group chats, payloads and
// invitations). What it learns reaches the client as queued calls.

#include <map>
#include <vector>

#include "Strophe.h"
#include "XmppClient.h"

namespace quorbel::xmpp {

struct XmppClient::Worker {
    struct Room {
        QString nick;
        QStringList members;
        bool joined = false;
        bool configuring = false;
        int awaited = 0;                      // answers still due to the room's set-up
        std::map<QString, QString> occupants; // nick -> real bare address
    };

    XmppClient* owner;
    // The GUI thread's view, changed only there.
    bool connected = false;
    QString bound;

    // The worker thread's own.
    std::unique_ptr<detail::Context> context;
    int wakeFd = -1; // readable when a job was posted
    xmpp_conn_t* conn = nullptr;
    bool ended = false;   // the connection is over: release it
    bool leaving = false; // the end was asked for
    bool closing = false; // the client is going: tell it nothing more
    bool up = false;
    QString selfBare;
    std::map<QString, Room> rooms;
    std::vector<detail::Stanza> waiting; // sent once the connection is up

    std::unique_ptr<detail::JobThread> thread; // last: joined before the rest goes

    explicit Worker(XmppClient* client);

    // Runs `f` on the client's thread, unless the client is going.
    template <class F> void tell(F&& f) {
        if (!closing)
            QMetaObject::invokeMethod(owner, std::forward<F>(f), Qt::QueuedConnection);
    }
    xmpp_ctx_t* ctx() const { return context->ctx(); }
    void send(detail::Stanza s);

    // The connection.
    void tick();
    void hangUp();
    void finish();
    void connectTo(const Account& account);
    static void onConnection(xmpp_conn_t* conn, xmpp_conn_event_t event, int error,
                             xmpp_stream_error_t* streamError, void* userdata);
    void cameUp(xmpp_conn_t* c);
    void wentDown(int error, const xmpp_stream_error_t* streamError);
    static int onIq(xmpp_conn_t* c, xmpp_stanza_t* stanza, void* userdata);

    // Rooms, payloads and invitations.
    void join(const QString& room, const QString& nick, const QStringList& members);
    static int onPresence(xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata);
    static int onMessage(xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata);
    static int onConfigured(xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata);
    static int onMembers(xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata);
    void joined(const QString& room);
    void roomFailed(const QString& room, const QString& why);
    void configured(xmpp_stanza_t* stanza);
    static QString errorCondition(xmpp_stanza_t* stanza);
    void presence(xmpp_stanza_t* stanza);
    void message(xmpp_stanza_t* stanza);
};

} // namespace quorbel::xmpp
