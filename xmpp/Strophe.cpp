// SPDX-License-Identifier: GPL-3.0-or-later
#include "Strophe.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QThread>
#include <cstdint>
#include <cstring>
#include <utility>

namespace quorbel::xmpp::detail {

namespace {

// The library's global state (its TLS and socket layers) is set up by the
// first context and torn down after the last one, so that a program (or a
// test run) that has finished with the network leaves nothing behind.
int libraryUsers = 0;

void useLibrary() {
    std::lock_guard lock(libraryLock());
    if (libraryUsers++ == 0)
        xmpp_initialize();
}

void releaseLibrary() {
    std::lock_guard lock(libraryLock());
    if (--libraryUsers == 0)
        xmpp_shutdown();
}

// The certificate callback has no user data: each worker thread owns one
// context at a time, so the thread says whose connection it is.
thread_local Context* current = nullptr;

QString normalFingerprint(QString fp) {
    return fp.remove(QLatin1Char(':')).trimmed().toLower();
}

} // namespace

std::recursive_mutex& libraryLock() {
    static std::recursive_mutex lock;
    return lock;
}

Stanza element(xmpp_ctx_t* ctx, const char* name, const char* ns) {
    Stanza s(xmpp_stanza_new(ctx));
    xmpp_stanza_set_name(s.get(), name);
    if (ns)
        xmpp_stanza_set_ns(s.get(), ns);
    return s;
}

xmpp_stanza_t* add(xmpp_stanza_t* parent, Stanza child) {
    xmpp_stanza_t* raw = child.get();
    xmpp_stanza_add_child(parent, raw); // the parent takes its own reference
    return raw;
}

void addText(xmpp_ctx_t* ctx, xmpp_stanza_t* parent, const QByteArray& text) {
    Stanza t(xmpp_stanza_new(ctx));
    xmpp_stanza_set_text_with_size(t.get(), text.constData(), size_t(text.size()));
    add(parent, std::move(t));
}

void setAttribute(xmpp_stanza_t* s, const char* name, const QString& value) {
    xmpp_stanza_set_attribute(s, name, value.toUtf8().constData());
}

QString attribute(xmpp_stanza_t* s, const char* name) {
    const char* v = s ? xmpp_stanza_get_attribute(s, name) : nullptr;
    return v ? QString::fromUtf8(v) : QString();
}

QString bareJid(const QString& jid) {
    QString bare = jid.section(QLatin1Char('/'), 0, 0);
    const qsizetype at = bare.indexOf(QLatin1Char('@'));
    if (bare.isEmpty() || at == bare.size() - 1)
        return {};
    return bare.toLower();
}

Context::Context() {
    std::lock_guard lock(libraryLock());
    useLibrary();
    logger_.handler = &Context::log;
    logger_.userdata = this;
    ctx_ = xmpp_ctx_new(nullptr, &logger_);
    current = this;
}

Context::~Context() {
    std::lock_guard lock(libraryLock());
    if (current == this)
        current = nullptr;
    xmpp_ctx_free(ctx_);
    releaseLibrary();
}

void Context::setTrusted(const QStringList& fingerprints) {
    QStringList normal;
    for (const QString& fp : fingerprints)
        normal << normalFingerprint(fp);
    std::lock_guard lock(trustedMutex_);
    trusted_ = normal;
}

xmpp_conn_t* Context::newConnection(const Account& account, const QString& jid) {
    lastError_.clear();
    tlsMissing_ = false;
    authFailed_ = false;
    refused_.reset();
    domain_ = jid.section(QLatin1Char('@'), -1).section(QLatin1Char('/'), 0, 0);
    current = this;

    xmpp_conn_t* conn = xmpp_conn_new(ctx_);
    xmpp_conn_set_flags(conn, XMPP_CONN_FLAG_MANDATORY_TLS);
    xmpp_conn_set_jid(conn, jid.toUtf8().constData());
    if (!account.password.isEmpty())
        xmpp_conn_set_pass(conn, account.password.toUtf8().constData());
    if (!account.caFile.isEmpty())
        xmpp_conn_set_cafile(conn, account.caFile.toUtf8().constData());
    xmpp_conn_set_certfail_handler(conn, &Context::certificateFailed);
    socket_ = -1;
    xmpp_conn_set_sockopt_callback(conn, &Context::socketMade);
    return conn;
}

// The socket is learnt here, for pump to wait on; TCP keep-alive notices a
// connection whose network vanished without waiting for a message to fail.
int Context::socketMade(xmpp_conn_t* conn, void* socket) {
    if (current)
        current->socket_ = *static_cast<int*>(socket);
    return xmpp_sockopt_cb_keepalive(conn, socket);
}

void Context::pump(xmpp_conn_t* conn, int ms, int wake) {
    pollfd watched[2] = {{socket_, POLLIN, 0}, {wake, POLLIN, 0}};
    if (xmpp_conn_is_connecting(conn) || xmpp_conn_send_queue_len(conn) > 0)
        watched[0].events |= POLLOUT;
    // The TLS layer may hold decrypted bytes the socket no longer shows:
    // after data came, a few turns are taken without waiting to drain them.
    const int wait = eager_ > 0 ? 0 : ms;
    // A negative descriptor is left out by poll.
    ::poll(watched, 2, wait);
    if (watched[0].revents & POLLIN)
        eager_ = 4;
    else if (eager_ > 0)
        --eager_;
    if (watched[1].revents & POLLIN) {
        std::uint64_t posted = 0;
        [[maybe_unused]] const auto n = ::read(wake, &posted, sizeof posted);
    }
    std::lock_guard lock(libraryLock());
    xmpp_run_once(ctx_, 0);
}

int Context::certificateFailed(const xmpp_tlscert_t* cert, const char* problem) {
    Context* self = current;
    if (!self)
        return 0;
    auto text = [cert](xmpp_cert_element_t e) {
        const char* v = xmpp_tlscert_get_string(cert, e);
        return v ? QString::fromUtf8(v) : QString();
    };
    const QString fp = normalFingerprint(text(XMPP_CERT_FINGERPRINT_SHA256));
    {
        std::lock_guard lock(self->trustedMutex_);
        if (!fp.isEmpty() && self->trusted_.contains(fp))
            return 1;
    }
    // OpenSSL asks once for each certificate of the chain it cannot
    // verify; the first one refused is the one reported.
    if (!self->refused_)
        self->refused_ = Certificate{self->domain_, fp, text(XMPP_CERT_SUBJECT), text(XMPP_CERT_ISSUER),
                                     text(XMPP_CERT_NOTBEFORE), text(XMPP_CERT_NOTAFTER),
                                     problem ? QString::fromUtf8(problem) : QString()};
    return 0;
}

void Context::log(void* userdata, xmpp_log_level_t level, const char* area, const char* msg) {
    auto* self = static_cast<Context*>(userdata);
    if (level < XMPP_LEVEL_ERROR || !msg)
        return;
    self->lastError_ = QString::fromUtf8(msg);
    // The library tells these only in its log: the connection event itself
    // carries no reason.
    if (std::strstr(msg, "TLS is not supported"))
        self->tlsMissing_ = true;
    if (area && std::strcmp(area, "auth") == 0)
        self->authFailed_ = true;
}

Trouble Context::troubleOf(const xmpp_stream_error_t* streamError) const {
    if (refused_)
        return Trouble::Certificate;
    if (tlsMissing_)
        return Trouble::NoTls;
    if (authFailed_ || (streamError && streamError->type == XMPP_SE_NOT_AUTHORIZED))
        return Trouble::Authentication;
    if (streamError)
        return Trouble::Other;
    return Trouble::Network;
}

QString Context::detailOf(int error, const xmpp_stream_error_t* streamError) const {
    if (refused_)
        return refused_->problem;
    if (streamError && streamError->text)
        return QString::fromUtf8(streamError->text);
    if (error != 0)
        return QString::fromLocal8Bit(std::strerror(error));
    return lastError_;
}

JobThread::JobThread(Hooks hooks) : hooks_(std::move(hooks)), wake_fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    thread_.reset(QThread::create([this] { run(); }));
    thread_->setObjectName(QStringLiteral("xmpp"));
}

JobThread::~JobThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_->wait();
    if (wake_fd_ >= 0)
        ::close(wake_fd_);
}

void JobThread::post(std::function<void()> job) {
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        first = !std::exchange(started_, true);
    }
    if (first)
        thread_->start();
    wake_.notify_one();
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(wake_fd_, &one, sizeof one);
}

void JobThread::run() {
    {
        std::lock_guard library(libraryLock());
        hooks_.start(wake_fd_);
    }
    for (;;) {
        std::vector<std::function<void()>> batch;
        bool stop = false;
        {
            std::unique_lock lock(mutex_);
            if (!hooks_.busy())
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            batch.swap(jobs_);
            stop = stopping_;
        }
        {
            std::lock_guard library(libraryLock());
            for (auto& job : batch)
                job();
        }
        if (stop)
            break;
        if (hooks_.busy())
            hooks_.tick();
    }
    std::lock_guard library(libraryLock());
    hooks_.finish();
}

} // namespace quorbel::xmpp::detail
