// SPDX-License-Identifier: GPL-3.0-or-later
// In-band registration: a stream opened without an account, secured by
// STARTTLS (refused when the server offers none or its certificate is not
// trusted), then the server's registration asked for the name and password.
#include "XmppClient.h"

#include <QDeadlineTimer>
#include <cstring>

#include "Strophe.h"

namespace quorbel::xmpp {

using namespace detail;

namespace {
constexpr char tlsNamespace[] = "urn:ietf:params:xml:ns:xmpp-tls";
constexpr char registerFeature[] = "http://jabber.org/features/iq-register";
constexpr char registerNamespace[] = "jabber:iq:register";
constexpr char streamsNamespace[] = "http://etherx.jabber.org/streams";
// After each stream opens, the server has ten seconds to send its features before the attempt ends
// as a network trouble.
constexpr int featuresTimeoutMs = 10000;

// A stanza with no type attribute counts as no match.
bool isType(xmpp_stanza_t* s, const char* type) {
    const char* t = xmpp_stanza_get_type(s);
    return t && std::strcmp(t, type) == 0;
}

// The text of the stanza's error/text child. It is an empty string when any part is missing, so a
// conclusion may carry no detail.
QString errorText(xmpp_stanza_t* stanza) {
    xmpp_stanza_t* error = xmpp_stanza_get_child_by_name(stanza, "error");
    xmpp_stanza_t* text = error ? xmpp_stanza_get_child_by_name(error, "text") : nullptr;
    const char* t = text ? xmpp_stanza_get_text_ptr(xmpp_stanza_get_children(text)) : nullptr;
    return t ? QString::fromUtf8(t) : QString();
}

// True only when the error child holds an element named by the condition.
bool hasError(xmpp_stanza_t* stanza, const char* condition) {
    xmpp_stanza_t* error = xmpp_stanza_get_child_by_name(stanza, "error");
    return error && xmpp_stanza_get_child_by_name(error, condition);
}
} // namespace

// Everything in the Worker is touched on its JobThread: start and setTrusted arrive as posted
// jobs, and the library's callbacks run inside tick's pump. JobThread gets four hooks: one that
// stores the wake descriptor and makes the Context, one that says whether a connection is live,
// one that pumps, and one that closes.
struct AccountRegistration::Worker {
    AccountRegistration* owner;
    std::unique_ptr<Context> context;
    int wakeFd = -1;
    xmpp_conn_t* conn = nullptr;
    // Set by the connection's end event. tick releases the connection after the pump returns, not
    // inside the library's own callback.
    bool ended = false;
    bool closing = false;
    // reported allows one done signal per start. closing silences reports once finish has begun.
    bool reported = false;
    Account account;
    // Set once the outcome is known, before the connection is closed.
    std::optional<std::pair<Trouble, QString>> outcome;
    std::unique_ptr<JobThread> thread;

    explicit Worker(AccountRegistration* o) : owner(o) {
        thread = std::make_unique<JobThread>(JobThread::Hooks{
            [this](int wake) {
            wakeFd = wake;
            context = std::make_unique<Context>();
        },
            [this] { return conn != nullptr; },
            [this] { tick(); },
            [this] { finish(); }});
    }

    xmpp_ctx_t* ctx() const { return context->ctx(); }

    // The signal is queued to the owner's thread. A second report for the same start, or one
    // during shutdown, is dropped.
    void report(Trouble trouble, const QString& detail) {
        if (reported || closing)
            return;
        reported = true;
        QMetaObject::invokeMethod(owner, [o = owner, trouble, detail] { emit o->done(trouble, detail); },
                                  Qt::QueuedConnection);
    }

    // The first outcome wins. The disconnect then leads to the end event in onConnection, which
    // reports that outcome instead of the library's reading of the close.
    void conclude(Trouble trouble, const QString& detail = {}) {
        if (!outcome)
            outcome = std::make_pair(trouble, detail);
        xmpp_disconnect(conn);
    }

    void tick() {
        context->pump(conn, 100, wakeFd);
        // The connection is released under the library's lock.
        std::lock_guard lock(libraryLock());
        if (ended) {
            xmpp_conn_release(conn);
            conn = nullptr;
            ended = false;
        }
    }

    // Asks the server to close, then pumps for up to a second so the end event can arrive. A
    // connection still alive after that is released anyway. The Context goes last, after its
    // connection.
    void finish() {
        closing = true;
        if (conn) {
            xmpp_disconnect(conn);
            const QDeadlineTimer deadline(1000);
            while (conn && !deadline.hasExpired())
                tick();
            if (conn)
                xmpp_conn_release(conn);
            conn = nullptr;
        }
        context.reset();
    }

    void start(const Account& a) {
        if (conn)
            return;
        account = a;
        reported = false;
        outcome.reset();
        const QString domain = a.jid.section(QLatin1Char('@'), -1).section(QLatin1Char('/'), 0, 0);
        conn = context->newConnection(a, domain);
        const QByteArray host = a.host.toUtf8();
        // An empty host passes null, so the library finds the server from the domain.
        if (xmpp_connect_raw(conn, host.isEmpty() ? nullptr : host.constData(), a.port, &Worker::onConnection,
                             this) != XMPP_EOK) {
            xmpp_conn_release(conn);
            conn = nullptr;
            report(Trouble::Network, QStringLiteral("cannot connect to %1").arg(domain));
        }
    }

    static void onConnection(xmpp_conn_t* c, xmpp_conn_event_t event, int error, xmpp_stream_error_t* streamError,
                             void* userdata) {
        auto* self = static_cast<Worker*>(userdata);
        // A raw connect opens no stream by itself, so the stream is opened here.
        if (event == XMPP_CONN_RAW_CONNECT) {
            xmpp_conn_open_stream_default(c);
        } else if (event == XMPP_CONN_CONNECT) {
            // A stream is open (the first, or the one after STARTTLS).
            xmpp_handler_add(c, &Worker::onFeatures, streamsNamespace, "features", nullptr, self);
            // The features handler and this timeout are added anew for each stream.
            xmpp_timed_handler_add(c, &Worker::onNoFeatures, featuresTimeoutMs, self);
        } else {
            // This is any other event, the connection's end. A refused certificate is signalled
            // separately, with the certificate, so the user can be asked to trust it.
            if (self->context->refusedCertificate())
                QMetaObject::invokeMethod(
                    self->owner, [o = self->owner, cert = *self->context->refusedCertificate()] {
                        emit o->certificateRefused(cert);
                    },
                    Qt::QueuedConnection);
            if (self->outcome)
                self->report(self->outcome->first, self->outcome->second);
            else
                self->report(self->context->troubleOf(streamError), self->context->detailOf(error, streamError));
            // tick releases the connection after this callback returns.
            self->ended = true;
        }
    }

    static int onNoFeatures(xmpp_conn_t*, void* userdata) {
        static_cast<Worker*>(userdata)->conclude(Trouble::Network, QStringLiteral("the server did not answer"));
        // Returning 0 removes this timed handler.
        return 0;
    }

    static int onFeatures(xmpp_conn_t* c, xmpp_stanza_t* features, void* userdata) {
        auto* self = static_cast<Worker*>(userdata);
        // The features came in time, so the timeout is cancelled.
        xmpp_timed_handler_delete(c, &Worker::onNoFeatures);
        // Registration is never asked over an unencrypted stream. Without STARTTLS on offer, the
        // attempt ends.
        if (!xmpp_conn_is_secured(c)) {
            if (!xmpp_stanza_get_child_by_name_and_ns(features, "starttls", tlsNamespace)) {
                self->conclude(Trouble::NoTls);
                return 0;
            }
            xmpp_handler_add(c, &Worker::onProceed, tlsNamespace, nullptr, nullptr, self);
            xmpp_send(c, element(self->ctx(), "starttls", tlsNamespace).get());
            return 0;
        }
        if (!xmpp_stanza_get_child_by_name_and_ns(features, "register", registerFeature)) {
            self->conclude(Trouble::NotOffered);
            return 0;
        }
        // The register-form id ties the server's answer to onForm.
        Stanza iq(xmpp_iq_new(self->ctx(), "get", "register-form"));
        const QString domain = self->account.jid.section(QLatin1Char('@'), -1);
        setAttribute(iq.get(), "to", domain);
        add(iq.get(), element(self->ctx(), "query", registerNamespace));
        xmpp_id_handler_add(c, &Worker::onForm, "register-form", self);
        xmpp_send(c, iq.get());
        return 0;
    }

    static int onProceed(xmpp_conn_t* c, xmpp_stanza_t* stanza, void* userdata) {
        auto* self = static_cast<Worker*>(userdata);
        const char* name = xmpp_stanza_get_name(stanza);
        // Any answer in the TLS namespace other than proceed ends the attempt.
        if (!name || std::strcmp(name, "proceed") != 0) {
            self->conclude(Trouble::NoTls, QStringLiteral("the server refused to start TLS"));
        } else if (xmpp_conn_tls_start(c) == XMPP_EOK) {
            // The stream starts again, encrypted; its features come anew.
            xmpp_conn_open_stream_default(c);
        } else {
            // A handshake that the Context failed over a certificate is told as a certificate
            // trouble with its problem. Any other failure is a network trouble.
            self->conclude(self->context->refusedCertificate() ? Trouble::Certificate : Trouble::Network,
                           self->context->refusedCertificate() ? self->context->refusedCertificate()->problem
                                                               : QStringLiteral("TLS failed"));
        }
        return 0;
    }

    static int onForm(xmpp_conn_t* c, xmpp_stanza_t* stanza, void* userdata) {
        auto* self = static_cast<Worker*>(userdata);
        xmpp_stanza_t* query = xmpp_stanza_get_child_by_name_and_ns(stanza, "query", registerNamespace);
        // The form must be a result with username and password fields. Otherwise registration
        // counts as not offered, with the server's error text if it gave one.
        if (!isType(stanza, "result") || !query || !xmpp_stanza_get_child_by_name(query, "username")
            || !xmpp_stanza_get_child_by_name(query, "password")) {
            self->conclude(Trouble::NotOffered, errorText(stanza));
            return 0;
        }
        Stanza iq(xmpp_iq_new(self->ctx(), "set", "register-submit"));
        setAttribute(iq.get(), "to", self->account.jid.section(QLatin1Char('@'), -1));
        xmpp_stanza_t* q = add(iq.get(), element(self->ctx(), "query", registerNamespace));
        addText(self->ctx(), add(q, element(self->ctx(), "username")),
                self->account.jid.section(QLatin1Char('@'), 0, 0).toUtf8());
        addText(self->ctx(), add(q, element(self->ctx(), "password")), self->account.password.toUtf8());
        xmpp_id_handler_add(c, &Worker::onSubmitted, "register-submit", self);
        xmpp_send(c, iq.get());
        return 0;
    }

    static int onSubmitted(xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata) {
        auto* self = static_cast<Worker*>(userdata);
        // Server conditions map to troubles: conflict means the name is taken, not-allowed and
        // service-unavailable mean not offered, and anything else is Other.
        if (isType(stanza, "result"))
            self->conclude(Trouble::None);
        else if (hasError(stanza, "conflict"))
            self->conclude(Trouble::Conflict, errorText(stanza));
        else if (hasError(stanza, "not-allowed") || hasError(stanza, "service-unavailable"))
            self->conclude(Trouble::NotOffered, errorText(stanza));
        else
            self->conclude(Trouble::Other, errorText(stanza));
        return 0;
    }
};

AccountRegistration::AccountRegistration(QObject* parent)
    : QObject(parent), worker_(std::make_unique<Worker>(this)) {}

// The thread is stopped first, so its finish hook runs while the Worker and its Context still
// exist.
AccountRegistration::~AccountRegistration() {
    worker_->thread.reset();
}

// Posted to the worker's thread, like start, so the Context is only touched there.
void AccountRegistration::setTrusted(const QStringList& fingerprints) {
    worker_->thread->post([w = worker_.get(), fingerprints] { w->context->setTrusted(fingerprints); });
}

void AccountRegistration::start(const Account& account) {
    worker_->thread->post([w = worker_.get(), account] { w->start(account); });
}

} // namespace quorbel::xmpp
