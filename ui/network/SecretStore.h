// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the account's password is kept: the desktop's secret store (the
// Secret Service of GNOME Keyring or KWallet), never a plain file. Every
// call is asynchronous and reports once, on the GUI thread, to `done`,
// unless `context` (never null) is destroyed first (then nothing is
// reported). A secret
// is found by a key: the bare account address.

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace quorbel {

struct SecretResult {
    enum class Status {
        Ok,          // done; `secret` holds what was read
        NotFound,    // nothing is kept under that key (a removal of nothing is Ok)
        Unavailable, // no secret store can be reached on this desktop
        Refused,     // the store is there but refused (locked, access denied)
    };
    Status status = Status::Ok;
    QString secret;
    // For Unavailable and Refused: what the store itself said (English, for
    // a tooltip or a log; the window words the status itself).
    QString detail;
    bool ok() const { return status == Status::Ok; }
};

class SecretStore {
public:
    using Done = std::function<void(const SecretResult&)>;
    virtual ~SecretStore() = default;
    virtual void read(const QString& key, QObject* context, Done done) = 0;
    virtual void write(const QString& key, const QString& secret, QObject* context, Done done) = 0;
    virtual void remove(const QString& key, QObject* context, Done done) = 0;
};

// The desktop's store through Qt Keychain, under the service "Quorbel". It
// never falls back to a plain file: with no secret store on the desktop
// every call reports Unavailable.
class KeychainSecretStore final : public SecretStore {
public:
    void read(const QString& key, QObject* context, Done done) override;
    void write(const QString& key, const QString& secret, QObject* context, Done done) override;
    void remove(const QString& key, QObject* context, Done done) override;
};

// Secrets kept in memory, reported asynchronously as the desktop's are:
// tests. `failWith` makes every later call report that status instead.
class MemorySecretStore final : public SecretStore {
public:
    void read(const QString& key, QObject* context, Done done) override;
    void write(const QString& key, const QString& secret, QObject* context, Done done) override;
    void remove(const QString& key, QObject* context, Done done) override;

    std::map<QString, QString> secrets;
    std::optional<SecretResult::Status> failWith;
    int calls = 0;

private:
    void report(QObject* context, Done done, SecretResult result);
};

} // namespace quorbel
