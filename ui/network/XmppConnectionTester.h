// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The account window's attempts made for real: a connection of its own
// (XmppClient) that logs in and leaves again, or an in-band registration
// (AccountRegistration).

#include <memory>

#include "network/ConnectionTester.h"

namespace quorbel {

class XmppConnectionTester final : public ConnectionTester {
    Q_OBJECT
public:
    using ConnectionTester::ConnectionTester;
    ~XmppConnectionTester() override;

    void start(Purpose purpose, const xmpp::Account& account, const QStringList& trusted) override;
    void cancel() override;

private:
    void finish(xmpp::Trouble trouble, const QString& detail);

    std::unique_ptr<xmpp::XmppClient> client_;
    std::unique_ptr<xmpp::AccountRegistration> registration_;
};

} // namespace quorbel
