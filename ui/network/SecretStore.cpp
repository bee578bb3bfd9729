// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/SecretStore.h"

#include <QTimer>

#include <qt6keychain/keychain.h>

#include <utility>

namespace quorbel {

namespace {

const QString service = QStringLiteral("Quorbel");

SecretResult resultOf(const QKeychain::Job& job) {
    SecretResult r;
    switch (job.error()) {
    case QKeychain::NoError: r.status = SecretResult::Status::Ok; break;
    case QKeychain::EntryNotFound: r.status = SecretResult::Status::NotFound; break;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
    case QKeychain::CouldNotDeleteEntry: r.status = SecretResult::Status::Refused; break;
    // No store on the bus, no bus at all, or a collection that cannot be
    // opened (no keyring unlocked): nothing can be kept.
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError: r.status = SecretResult::Status::Unavailable; break;
    }
    if (!r.ok() && r.status != SecretResult::Status::NotFound) r.detail = job.errorString();
    return r;
}

// Runs `job` and reports its end to `done` while `context` lives. The job
// deletes itself once finished.
void run(QKeychain::Job* job, QObject* context, SecretStore::Done done) {
    // The job is set to delete itself once it has finished, so nothing here keeps or frees it, and
    // `run` holds no pointer to it after `start`.
    job->setAutoDelete(true);
    // With `context` as the receiver, the connection is dropped when `context` is destroyed, so
    // `done` is not called after that; the moved-in `done` lives inside the lambda until then.
    QObject::connect(job, &QKeychain::Job::finished, context, [done = std::move(done)](QKeychain::Job* finished) {
        SecretResult r = resultOf(*finished);
        // Only a successful read carries a secret: write and delete jobs fail the cast and leave
        // `secret` empty.
        if (r.ok())
            if (auto* reading = qobject_cast<QKeychain::ReadPasswordJob*>(finished)) r.secret = reading->textData();
        done(r);
    });
    // Started only after `finished` is connected, so its end cannot pass unheard.
    job->start();
}

} // namespace

void KeychainSecretStore::read(const QString& key, QObject* context, Done done) {
    auto* job = new QKeychain::ReadPasswordJob(service);
    job->setKey(key);
    run(job, context, std::move(done));
}

void KeychainSecretStore::write(const QString& key, const QString& secret, QObject* context, Done done) {
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setKey(key);
    // Stored as text, to be read back through `textData` by the read job.
    job->setTextData(secret);
    run(job, context, std::move(done));
}

void KeychainSecretStore::remove(const QString& key, QObject* context, Done done) {
    auto* job = new QKeychain::DeletePasswordJob(service);
    job->setKey(key);
    // Removing what is not there leaves the store as asked.
    run(job, context, [done = std::move(done)](SecretResult r) {
        // For example, removing a key that was never written gives EntryNotFound, then NotFound,
        // and is reported as Ok.
        if (r.status == SecretResult::Status::NotFound) r.status = SecretResult::Status::Ok;
        done(r);
    });
}

// Every call counts in `calls`, failed ones too. With `failWith` set, the result is replaced by
// that status, an empty secret and a fixed detail. The zero-delay timer defers `done` to a later
// pass of the event loop and drops it if `context` goes first, as the keychain's jobs do.
void MemorySecretStore::report(QObject* context, Done done, SecretResult result) {
    ++calls;
    if (failWith) result = {*failWith, {}, QStringLiteral("test failure")};
    QTimer::singleShot(0, context, [done = std::move(done), result] { done(result); });
}

void MemorySecretStore::read(const QString& key, QObject* context, Done done) {
    const auto found = secrets.find(key);
    report(context, std::move(done),
           found == secrets.end() ? SecretResult{SecretResult::Status::NotFound, {}, {}}
                                  : SecretResult{SecretResult::Status::Ok, found->second, {}});
}

void MemorySecretStore::write(const QString& key, const QString& secret, QObject* context, Done done) {
    // A failing store leaves the map untouched, so a failed write keeps any earlier value.
    if (!failWith) secrets[key] = secret;
    report(context, std::move(done), {});
}

void MemorySecretStore::remove(const QString& key, QObject* context, Done done) {
    // Erasing a missing key changes nothing and reports Ok, as the keychain store does for a
    // removal of nothing.
    if (!failWith) secrets.erase(key);
    report(context, std::move(done), {});
}

} // namespace quorbel
