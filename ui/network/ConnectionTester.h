// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the account window asks of the network: try the account (connect and
// log in, then leave), or create it on its server. Each attempt reports once
// by `finished`; a certificate the system does not trust is reported first
// by `certificateRefused`, then the attempt finishes with
// Trouble::Certificate. The window is tested against a fake of this; the
// real one is XmppConnectionTester.

#include <QObject>
#include <QStringList>

#include "XmppClient.h"

namespace quorbel {

class ConnectionTester : public QObject {
    Q_OBJECT
public:
    enum class Purpose { Test, Create };
    using QObject::QObject;

    // Starts an attempt, trusting the certificates of `trusted` (lower-case
    // hex SHA-256) beyond the system's; an attempt still running is
    // abandoned first (it reports nothing more).
    virtual void start(Purpose purpose, const xmpp::Account& account, const QStringList& trusted) = 0;
    // Abandons the running attempt, if any: it reports nothing more.
    virtual void cancel() = 0;

signals:
    void certificateRefused(const quorbel::xmpp::Certificate& certificate);
    // Trouble::None: the account works (Test) or exists now (Create);
    // `detail` is the library's or the server's own text (English).
    void finished(quorbel::xmpp::Trouble trouble, const QString& detail);
};

} // namespace quorbel
