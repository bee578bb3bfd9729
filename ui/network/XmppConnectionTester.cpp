// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/XmppConnectionTester.h"

namespace quorbel {

XmppConnectionTester::~XmppConnectionTester() { cancel(); }

void XmppConnectionTester::start(Purpose purpose, const xmpp::Account& account, const QStringList& trusted) {
    cancel();
    if (purpose == Purpose::Create) {
        registration_ = std::make_unique<xmpp::AccountRegistration>();
        connect(registration_.get(), &xmpp::AccountRegistration::certificateRefused, this,
                &ConnectionTester::certificateRefused);
        connect(registration_.get(), &xmpp::AccountRegistration::done, this, &XmppConnectionTester::finish);
        registration_->setTrusted(trusted);
        registration_->start(account);
        return;
    }
    client_ = std::make_unique<xmpp::XmppClient>();
    connect(client_.get(), &xmpp::XmppClient::certificateRefused, this, &ConnectionTester::certificateRefused);
    // Logged in: the account works, and the connection has served its turn.
    connect(client_.get(), &xmpp::XmppClient::connected, this, [this] { finish(xmpp::Trouble::None, {}); });
    connect(client_.get(), &xmpp::XmppClient::disconnected, this, &XmppConnectionTester::finish);
    client_->setTrusted(trusted);
    client_->connectTo(account);
}

void XmppConnectionTester::cancel() {
    // Their signals go with them; the client disconnects as it goes.
    client_.reset();
    registration_.reset();
}

void XmppConnectionTester::finish(xmpp::Trouble trouble, const QString& detail) {
    // One report per attempt: what the attempt says after it is ignored. It
    // is not destroyed inside its own signal but once control is back, and
    // it is let go before the report, which may start the next attempt.
    if (!client_ && !registration_) return;
    if (client_) {
        client_->disconnect(this);
        client_.release()->deleteLater();
    }
    if (registration_) {
        registration_->disconnect(this);
        registration_.release()->deleteLater();
    }
    emit finished(trouble, detail);
}

} // namespace quorbel
