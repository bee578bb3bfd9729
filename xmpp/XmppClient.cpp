// SPDX-License-Identifier: GPL-3.0-or-later
#include "XmppClient.h"

#include <QPointer>
#include <cstring>
#include <map>
#include <set>

#include "Stanzas.h"
#include "Strophe.h"

namespace quorbel::xmpp {

using namespace detail;

namespace {
// How long the library's loop waits for the network before the jobs posted
// since are looked at: the most a message waits before it leaves.
constexpr unsigned long tickMs = 10;
// How long a closing connection may take to say goodbye.
constexpr int goodbyeTicks = 100;
} // namespace

struct XmppClient::Worker {
    struct Room {
        QString nick;
        QStringList members;
        bool joined = false;
        bool configuring = false;
        int awaited = 0; // answers still due to the room's set-up
        std::map<QString, QString> occupants; // nick -> real bare address
    };

    XmppClient* owner;
    // The GUI thread's view, changed only there.
    bool connected = false;
    QString bound;

    // The worker thread's own.
    std::unique_ptr<Context> context;
    xmpp_conn_t* conn = nullptr;
    bool ended = false;   // the connection is over: release it
    bool leaving = false; // the end was asked for
    bool closing = false; // the client is going: tell it nothing more
    bool up = false;
    QString selfBare;
    std::map<QString, Room> rooms;
    std::vector<Stanza> waiting; // sent once the connection is up

    std::unique_ptr<JobThread> thread; // last: joined before the rest goes

    explicit Worker(XmppClient* client) : owner(client) {
        thread = std::make_unique<JobThread>(JobThread::Hooks{
            [this] { context = std::make_unique<Context>(); },
            [this] { return conn != nullptr; },
            [this] { tick(); },
            [this] { finish(); }});
    }

    template <class F> void tell(F&& f) {
        if (!closing)
            QMetaObject::invokeMethod(owner, std::forward<F>(f), Qt::QueuedConnection);
    }

    xmpp_ctx_t* ctx() const { return context->ctx(); }

    void send(Stanza s) {
        if (up)
            xmpp_send(conn, s.get());
        else if (conn)
            waiting.push_back(std::move(s));
    }

    void tick() {
        xmpp_run_once(ctx(), tickMs);
        if (ended) {
            xmpp_conn_release(conn);
            conn = nullptr;
            ended = false;
        }
    }

    void hangUp() {
        if (!conn)
            return;
        leaving = true;
        xmpp_disconnect(conn);
        for (int i = 0; i < goodbyeTicks && conn; ++i)
            tick();
        if (conn) { // it never said goodbye: let it go anyway
            xmpp_conn_release(conn);
            conn = nullptr;
        }
    }

    void finish() {
        closing = true;
        hangUp();
        context.reset();
    }

    void connectTo(const Account& account) {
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

    static void onConnection(xmpp_conn_t* conn, xmpp_conn_event_t event, int error,
                             xmpp_stream_error_t* streamError, void* userdata) {
        auto* self = static_cast<Worker*>(userdata);
        if (event == XMPP_CONN_CONNECT)
            self->cameUp(conn);
        else if (event == XMPP_CONN_DISCONNECT || event == XMPP_CONN_FAIL)
            self->wentDown(error, streamError);
    }

    void cameUp(xmpp_conn_t* c) {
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

    void wentDown(int error, const xmpp_stream_error_t* streamError) {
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

    static int onIq(xmpp_conn_t* c, xmpp_stanza_t* stanza, void* userdata) {
        auto* self = static_cast<Worker*>(userdata);
        const char* type = xmpp_stanza_get_type(stanza);
        if (!type || (std::strcmp(type, "get") != 0 && std::strcmp(type, "set") != 0))
            return 1;
        // A server may ping its clients and drop those that do not answer;
        // every other request is answered as not offered, as the protocol asks.
        if (xmpp_stanza_get_child_by_name_and_ns(stanza, "ping", "urn:xmpp:ping") && std::strcmp(type, "get") == 0) {
            Stanza reply(xmpp_stanza_reply(stanza));
            xmpp_stanza_set_type(reply.get(), "result");
            xmpp_send(c, reply.get());
        } else {
            Stanza reply(xmpp_stanza_reply_error(stanza, "cancel", "service-unavailable", nullptr));
            xmpp_send(c, reply.get());
        }
        (void)self;
        return 1;
    }

    static int onPresence(xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata) {
        static_cast<Worker*>(userdata)->presence(stanza);
        return 1;
    }

    static int onMessage(xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata) {
        static_cast<Worker*>(userdata)->message(stanza);
        return 1;
    }

    static int onConfigured(xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata) {
        static_cast<Worker*>(userdata)->configured(stanza);
        return 0;
    }

    static int onMembers(xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata) {
        auto* self = static_cast<Worker*>(userdata);
        const QString room = bareJid(attribute(stanza, "from"));
        auto it = self->rooms.find(room);
        if (it == self->rooms.end() || it->second.joined)
            return 0;
        if (std::strcmp(xmpp_stanza_get_type(stanza) ? xmpp_stanza_get_type(stanza) : "", "result") == 0) {
            if (--it->second.awaited == 0)
                self->joined(room);
        } else
            self->roomFailed(room, QStringLiteral("the room's members were not accepted"));
        return 0;
    }

    void joined(const QString& room) {
        rooms[room].joined = true;
        tell([o = owner, room] { emit o->roomJoined(room); });
    }

    void roomFailed(const QString& room, const QString& why) {
        rooms.erase(room);
        tell([o = owner, room, why] { emit o->roomFailed(room, why); });
    }

    void configured(xmpp_stanza_t* stanza) {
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
            const QByteArray id = "member:" + member.toUtf8() + ':' + room.toUtf8();
            xmpp_id_handler_add(conn, &Worker::onMembers, id.constData(), this);
            xmpp_send(conn, makeMember(ctx(), room, member, id.constData()).get());
        }
    }

    static QString errorCondition(xmpp_stanza_t* stanza) {
        xmpp_stanza_t* error = xmpp_stanza_get_child_by_name(stanza, "error");
        for (xmpp_stanza_t* c = error ? xmpp_stanza_get_children(error) : nullptr; c; c = xmpp_stanza_get_next(c))
            if (xmpp_stanza_is_tag(c) && xmpp_stanza_get_name(c))
                return QString::fromUtf8(xmpp_stanza_get_name(c));
        return QStringLiteral("refused");
    }

    void presence(xmpp_stanza_t* stanza) {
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
        if (!x || from.indexOf(QLatin1Char('/')) < 0)
            return;
        const QString nick = from.section(QLatin1Char('/'), 1);
        std::set<QByteArray> codes;
        for (xmpp_stanza_t* c = xmpp_stanza_get_children(x); c; c = xmpp_stanza_get_next(c))
            if (xmpp_stanza_is_tag(c) && std::strcmp(xmpp_stanza_get_name(c), "status") == 0)
                codes.insert(QByteArray(xmpp_stanza_get_attribute(c, "code") ? xmpp_stanza_get_attribute(c, "code") : ""));
        const bool gone = type == "unavailable";
        if (codes.count("110")) { // this account's own presence in the room
            if (gone)
                return void(rooms.erase(it));
            state.occupants[nick] = selfBare; // the room echoes what it sends
            if (state.joined || state.configuring)
                return;
            if (codes.count("201")) {
                state.configuring = true;
                const QByteArray id = "configure:" + room.toUtf8();
                xmpp_id_handler_add(conn, &Worker::onConfigured, id.constData(), this);
                xmpp_send(conn, configureRoom(ctx(), room, id.constData()).get());
            } else
                joined(room);
            return;
        }
        const QString real = bareJid(attribute(xmpp_stanza_get_child_by_name(x, "item"), "jid"));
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
        if (real.isEmpty() || known != state.occupants.end())
            return;
        state.occupants[nick] = real;
        if (countOf(real) == 1 && real != selfBare)
            tell([o = owner, room, real] { emit o->occupantChanged(room, real, true); });
    }

    void message(xmpp_stanza_t* stanza) {
        const char* typeText = xmpp_stanza_get_type(stanza);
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
        if (auto payload = gamePayload(stanza))
            tell([o = owner, sender, room, p = *payload] { emit o->invited(sender, room, p); });
    }
};

XmppClient::XmppClient(QObject* parent) : QObject(parent), worker_(std::make_unique<Worker>(this)) {}

XmppClient::~XmppClient() {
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
    worker_->thread->post([w = worker_.get(), room = bareJid(room), nick, members] {
        if (!w->conn)
            return;
        auto& state = w->rooms[room];
        state.nick = nick;
        state.members = members;
        if (w->up)
            xmpp_send(w->conn, joinPresence(w->ctx(), room, nick).get());
    });
}

void XmppClient::leaveRoom(const QString& room) {
    worker_->thread->post([w = worker_.get(), room = bareJid(room)] {
        auto it = w->rooms.find(room);
        if (it == w->rooms.end())
            return;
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
