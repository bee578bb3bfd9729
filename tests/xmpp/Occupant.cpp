// SPDX-License-Identifier: GPL-3.0-or-later
// An occupant to be killed: connects, joins a room, says "joined" on its
// standard output and stays until killed.
//   xmpp_occupant <port> <ca file> <jid> <password> <room> <nick>
#include <QCoreApplication>
#include <cstdio>

#include "XmppClient.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7)
        return 2;
    quorbel::xmpp::XmppClient client;
    quorbel::xmpp::Account account;
    account.host = QStringLiteral("127.0.0.1");
    account.port = quint16(args[1].toUInt());
    account.caFile = args[2];
    account.jid = args[3];
    account.password = args[4];
    QObject::connect(&client, &quorbel::xmpp::XmppClient::connected, &client,
                     [&] { client.joinRoom(args[5], args[6]); });
    QObject::connect(&client, &quorbel::xmpp::XmppClient::roomJoined, &client, [] {
        std::puts("joined");
        std::fflush(stdout);
    });
    QObject::connect(&client, &quorbel::xmpp::XmppClient::disconnected, &app, [] { QCoreApplication::exit(1); });
    client.connectTo(account);
    return app.exec();
}
