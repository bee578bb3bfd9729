// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Network play as the application holds it: the account's connection (the
// address remembered in the store, the password in the desktop's secret
// store), the invitations that arrive, and the one game played from
// several places at a time in the main window, with its room, its carrier
// and its journal.
//
// At start it connects when an account is remembered. An invitation is
// shown as it arrives; on Accept the room is joined and the game starts in
// the main window. Hosting: the seats of the New Game dialog with friends'
// addresses become the table (a fresh room on the account's conference
// service), the room is made with the friends as its members, each friend
// is invited, and the game starts. A game this player left unfinished (its
// journal) is carried on by rejoining its room.
//
// Whatever arrives (an invitation's table, a room's lines) is checked
// before it counts: an invitation that does not read as a table that seats
// this account is dropped without a word.

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NetworkGame.h"
#include "TableSetup.h"
#include "XmppClient.h"

namespace quorbel {

namespace xmpp {
class RoomCarrier;
}
class NetworkTable;
class PacedCarrier;
class TfrmMain;

// A seat as the New Game dialog sets it up: a friend's has an address.
struct HostSeat {
    std::string name;
    PlayerKind kind = PlayerKind::Person;
    std::string address; // a friend's account; empty: played here
};

class NetworkPlay : public QObject {
    Q_DECLARE_TR_FUNCTIONS(NetworkPlay)
public:
    NetworkPlay(TfrmMain& window, QObject* parent = nullptr);
    ~NetworkPlay() override;

    // ---- What the application hands in. ----
    // The account to connect with, once its password is known (none: no
    // account remembered); asked at start.
    std::function<void(std::function<void(std::optional<xmpp::Account>)>)> account;
    // The certificates the player trusts for a server (fingerprints).
    std::function<QStringList(const QString& domain)> trusted;
    // Shows an invitation; true: Accept.
    std::function<bool(const QString& from, const net::TableSetup& setup)> askToJoin;
    // The journal a game is kept in, made for the table about to start
    // (none: not kept).
    std::function<std::unique_ptr<net::NetworkLog>(const net::TableSetup&)> journal;
    // The conference service of a domain ("conference.<domain>" unless said).
    std::function<QString(const QString& domain)> conferenceOf;

    xmpp::XmppClient& client() { return *client_; }
    QString self() const { return self_; }

    // Connects with the remembered account, if any.
    void connectAtStart();
    // Connects with `account` (the account window's), unless connected with it already.
    void connectWith(const xmpp::Account& account);
    // Hosts a game of `seats` (at least one with an address); false when
    // there is no connection to host it on (told to the player).
    bool host(const std::vector<HostSeat>& seats);
    // Carries on a game a journal kept, kept on in `log`: its room is
    // joined again (once connected).
    void resume(net::NetworkJournal kept, std::unique_ptr<net::NetworkLog> log);
    // The newest network game this player left unfinished, claimed from
    // the journals in `folder` and looked at without showing it: the
    // start-up dialog's offer ("Resume: ..."), or none.
    std::optional<QString> lookForLeftGame(const std::filesystem::path& folder);
    // Carries on the game lookForLeftGame offered.
    void resumeLeftGame();

    // The game under way in the window, if any (tests).
    net::NetworkGame* game() const { return game_.get(); }
    NetworkTable* table() const { return table_; }

    // A fresh room's address on `service`: quorbel-<16 hex digits>@service.
    static QString freshRoom(const QString& service);
    // The table `seats` make, hosted by `self` in `room`.
    static net::TableSetup tableOf(const std::vector<HostSeat>& seats, const std::string& self,
                                   const std::string& room);

private:
    void invited(const QString& from, const QString& room, const QByteArray& payload);
    void joined(const QString& room);
    void failed(const QString& room, const QString& why);
    void startGame(); // the room is joined: the game starts (or carries on) in the window
    // The room is left and the game's parts let go (`later`: once control is
    // back in the event loop, as the table may be on the stack).
    void endGame(bool later);
    void dropGame();  // the game under way, if any, is left for another
    QString nick() const;
    // The connection ended: during a game it is made again, ever more
    // slowly (up to half a minute apart), unless the server refused the
    // account, which the player is told.
    void lost(xmpp::Trouble trouble, const QString& detail);

    TfrmMain& w_;
    std::unique_ptr<xmpp::XmppClient> client_;
    QString self_; // this account's bare address, once connected
    // The table being joined or played, and how it starts.
    std::optional<net::TableSetup> setup_;
    std::optional<net::NetworkJournal> resuming_;
    std::vector<std::string> toInvite_;
    std::unique_ptr<xmpp::RoomCarrier> room_;
    std::unique_ptr<PacedCarrier> carrier_;
    std::unique_ptr<net::NetworkLog> log_;
    // The game lookForLeftGame claimed, with the log it goes on in.
    std::optional<net::NetworkJournal> left_;
    std::unique_ptr<net::NetworkLog> leftLog_;
    std::unique_ptr<net::NetworkGame> game_;
    NetworkTable* table_ = nullptr;
    // The account connected with last, to connect again after a loss.
    std::optional<xmpp::Account> account_;
    QTimer* again_ = nullptr;
    int againMs_ = 0;
    bool switching_ = false; // the disconnection was asked for here
};

} // namespace quorbel
