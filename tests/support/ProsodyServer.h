// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real XMPP server (Debian's prosody) for one test process: its own
// folder, a self-signed certificate for localhost and its group-chat
// service, a free port on the loopback address, accounts made before use.
// It runs as an ordinary child process and dies with the test.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "XmppClient.h"

namespace quorbel::test {

class ProsodyServer {
public:
    struct Options {
        bool tls = true;          // false: a server that offers no encryption
        bool registration = true; // in-band registration offered
    };
    ProsodyServer() : ProsodyServer(Options{}) {}
    explicit ProsodyServer(Options options);
    ~ProsodyServer();
    ProsodyServer(const ProsodyServer&) = delete;
    ProsodyServer& operator=(const ProsodyServer&) = delete;

    // Empty while it runs; else why it does not (the test fails on it).
    const QString& error() const { return error_; }

    bool addAccount(const QString& name, const QString& password);
    // An account of this server; `trustCertificate`: its certificate file
    // is given as the one to trust, else the client sees an unknown one.
    xmpp::Account account(const QString& name, const QString& password, bool trustCertificate = true) const;
    QString room(const QString& name) const { return name + QStringLiteral("@conference.localhost"); }

    quint16 port() const { return port_; }
    // The server's process (0 when it does not run): for reading what it carried.
    qint64 processId() const;
    QString certificateFile() const;
    QString fingerprint() const; // SHA-256 of the certificate, lower-case hex
    QString log() const;

private:
    bool start();
    QString path(const QString& name) const { return dir_.filePath(name); }

    Options options_;
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
    quint16 port_ = 0;
    QString error_;
};

} // namespace quorbel::test
