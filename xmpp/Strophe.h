// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the connection and the registration share over the XMPP library, for
// the one thread that owns a library context: stanzas held by smart
// pointers, the TLS policy (system store, else a fingerprint the player
// trusts) with why an attempt failed, and the thread that runs jobs and the
// library's loop. Nothing here leaves the worker thread except the plain
// values it reports.

#include <strophe.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "XmppClient.h"

class QThread;

namespace quorbel::xmpp::detail {

struct StanzaRelease {
    void operator()(xmpp_stanza_t* s) const { xmpp_stanza_release(s); }
};
using Stanza = std::unique_ptr<xmpp_stanza_t, StanzaRelease>;

Stanza element(xmpp_ctx_t* ctx, const char* name, const char* ns = nullptr);
// Adds `child` to `parent` and returns it (still owned by the parent).
xmpp_stanza_t* add(xmpp_stanza_t* parent, Stanza child);
void addText(xmpp_ctx_t* ctx, xmpp_stanza_t* parent, const QByteArray& text);
void setAttribute(xmpp_stanza_t* s, const char* name, const QString& value);
QString attribute(xmpp_stanza_t* s, const char* name);
// The bare form (name@domain) of a JID; empty when it has no domain.
QString bareJid(const QString& jid);

// The library keeps state that its contexts share (seen: two connections
// authenticating at once on two threads both fail), so every call into it,
// on any thread, holds this lock; waiting for the network does not.
std::recursive_mutex& libraryLock();

// One thread's library context and the TLS policy of its connections. Made
// and used on that thread only, but for setTrusted.
class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    xmpp_ctx_t* ctx() const { return ctx_; }
    void setTrusted(const QStringList& fingerprints); // any thread

    // A connection for `account` that requires TLS and consults the trusted
    // fingerprints; a new attempt forgets what the last one learnt.
    xmpp_conn_t* newConnection(const Account& account, const QString& jid);
    // Why the attempt ended, from what the library reported.
    Trouble troubleOf(const xmpp_stream_error_t* streamError) const;
    QString detailOf(int error, const xmpp_stream_error_t* streamError) const;
    const std::optional<Certificate>& refusedCertificate() const { return refused_; }

    // One turn of the library's loop for `conn`: waits up to `ms` for its
    // socket (or `wake`, when given) without the library lock, then lets
    // the library read, write and run its timers under it. Returns at once
    // while data is flowing.
    void pump(xmpp_conn_t* conn, int ms, int wake = -1);

private:
    static void log(void* self, xmpp_log_level_t level, const char* area, const char* msg);
    static int certificateFailed(const xmpp_tlscert_t* cert, const char* problem);
    static int socketMade(xmpp_conn_t* conn, void* socket);

    xmpp_log_t logger_{};
    xmpp_ctx_t* ctx_ = nullptr;
    mutable std::mutex trustedMutex_;
    QStringList trusted_;
    QString domain_;
    QString lastError_;
    bool tlsMissing_ = false;
    bool authFailed_ = false;
    std::optional<Certificate> refused_;
    int socket_ = -1;
    int eager_ = 0; // turns still taken without waiting, after data came
};

// A thread that runs posted jobs in order; while `busy` says so it calls
// `tick` (the library's loop, which waits a little for the network)
// between them, else it sleeps until a job comes. The jobs, `start` and
// `finish` run holding the library lock; `tick` takes it itself.
class JobThread {
public:
    struct Hooks {
        std::function<void(int wake)> start; // on the thread, first; `wake`: see wakeDescriptor
        std::function<bool()> busy;
        std::function<void()> tick;
        std::function<void()> finish; // on the thread, last
    };
    // The thread starts with the first job posted: a client that is never
    // used costs no thread and no library context (nothing at start-up).
    explicit JobThread(Hooks hooks);
    ~JobThread(); // finishes the jobs posted, then `finish`, and joins
    void post(std::function<void()> job);
    // A descriptor readable when a job was posted (given to `start`), for
    // `tick` to wait on besides the network.

private:
    void run();
    Hooks hooks_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::function<void()>> jobs_;
    bool stopping_ = false;
    bool started_ = false;
    int wake_fd_ = -1;
    std::unique_ptr<QThread> thread_;
};

} // namespace quorbel::xmpp::detail
