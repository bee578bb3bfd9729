// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/NetworkPlay.h"

#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "Message.h"
#include "NetworkGameFile.h"
#include "RoomCarrier.h"
#include "UnattendedWindow.h"
#include "main/KeptGames.h"
#include "main/Main.h"
#include "network/NetworkTable.h"
#include "network/PacedCarrier.h"

namespace quorbel {

namespace {

QString domainOf(const QString& address) { return address.section(QLatin1Char('@'), 1); }

QString bare(const QString& address) { return address.section(QLatin1Char('/'), 0, 0).toLower(); }

} // namespace

// The retry timer is single-shot and restarted by lost(). On timeout it reconnects only while an
// account and a table are held and there is no connection, so once the game ends, no further retry
// happens.
NetworkPlay::NetworkPlay(TfrmMain& window, QObject* parent)
    : QObject(parent), w_(window), client_(std::make_unique<xmpp::XmppClient>()) {
    setObjectName(QStringLiteral("networkPlay"));
    conferenceOf = [](const QString& domain) { return QStringLiteral("conference.") + domain; };
    again_ = new QTimer(this);
    again_->setSingleShot(true);
    connect(again_, &QTimer::timeout, this, [this] {
        if (account_ && setup_ && !client_->isConnected()) client_->connectTo(*account_);
    });
    // Each successful connection resets the back-off, so the next loss waits 2 seconds again.
    connect(client_.get(), &xmpp::XmppClient::connected, this, [this](const QString& boundJid) {
        self_ = bare(boundJid);
        againMs_ = 0;
        // A game waiting for the connection (carried on from its journal),
        // or one whose connection was lost: its room is joined again.
        if (setup_) client_->joinRoom(QString::fromStdString(setup_->room), nick());
    });
    connect(client_.get(), &xmpp::XmppClient::disconnected, this, &NetworkPlay::lost);
    connect(client_.get(), &xmpp::XmppClient::invited, this, &NetworkPlay::invited);
    connect(client_.get(), &xmpp::XmppClient::roomJoined, this, &NetworkPlay::joined);
    connect(client_.get(), &xmpp::XmppClient::roomFailed, this, &NetworkPlay::failed);
}

// Parts are freed at once, not later.
NetworkPlay::~NetworkPlay() { endGame(false); }

// The account callback may answer later. Only an account with a non-empty address connects.
void NetworkPlay::connectAtStart() {
    if (!account) return;
    account([this](std::optional<xmpp::Account> remembered) {
        if (remembered && !remembered->jid.isEmpty()) connectWith(*remembered);
    });
}

// Being connected as the same bare address does nothing. For another account, switching_ makes
// lost() ignore the disconnection asked for here. The server's trusted fingerprints are set before
// connecting.
void NetworkPlay::connectWith(const xmpp::Account& chosen) {
    if (client_->isConnected() && bare(chosen.jid) == self_) return;
    if (client_->isConnected()) {
        switching_ = true;
        client_->disconnectFromServer();
    }
    self_ = bare(chosen.jid);
    account_ = chosen;
    if (trusted) client_->setTrusted(trusted(domainOf(self_)));
    client_->connectTo(chosen);
}

QString NetworkPlay::nick() const {
    // Unique in the room: the account's own address.
    return self_;
}

// 64 random bits as 16 zero-padded lower-case hex digits: n = 255 gives
// "quorbel-00000000000000ff@" followed by the service.
QString NetworkPlay::freshRoom(const QString& service) {
    const quint64 n = QRandomGenerator::system()->generate64();
    return QStringLiteral("quorbel-%1@%2").arg(n, 16, 16, QLatin1Char('0')).arg(service);
}

// A seat with no address is played on the host's machine, so it is given the host's address.
net::TableSetup NetworkPlay::tableOf(const std::vector<HostSeat>& seats, const std::string& self,
                                     const std::string& room) {
    net::TableSetup setup;
    setup.version = net::protocolVersion;
    setup.room = room;
    setup.host = self;
    for (const HostSeat& seat : seats)
        setup.seats.push_back({seat.name, seat.kind, seat.address.empty() ? self : seat.address});
    return setup;
}

// Any game held is left first. The participants other than the host become the room's members and
// are kept in toInvite_; startGame invites them once the room is joined.
bool NetworkPlay::host(const std::vector<HostSeat>& seats) {
    if (!client_->isConnected() || self_.isEmpty()) {
        w_.showMessage(tr("Quorbel is not connected to your network account, so the game with friends "
                          "cannot start.\rSet up your account in the New Game dialog and try again."));
        return false;
    }
    dropGame();
    const QString room = freshRoom(conferenceOf(domainOf(self_)));
    setup_ = tableOf(seats, self_.toStdString(), room.toStdString());
    resuming_.reset();
    toInvite_.clear();
    QStringList members;
    for (const std::string& p : setup_->participants())
        if (p != setup_->host) {
            toInvite_.push_back(p);
            members << QString::fromStdString(p);
        }
    client_->joinRoom(room, nick(), members);
    return true;
}

// The claimed journal is replayed on a throwaway session with a carrier that drops every line.
// Only a game that resumes and is not over is kept, with its file, in left_ and leftLog_.
// Otherwise the file object is destroyed on return.
std::optional<QString> NetworkPlay::lookForLeftGame(const std::filesystem::path& folder) {
    auto file = std::make_unique<journal::NetworkGameFile>(folder);
    std::vector<journal::JournalFault> faults;
    std::optional<net::NetworkJournal> kept = file->claim(faults);
    if (!kept) return std::nullopt;
    // Looked at: replayed on a session of its own, nothing shown or sent.
    UnattendedWindow unseen(false);
    Session look(unseen, 0, [this]() -> strategy::StrategyProvider& { return w_.strategyProvider(); });
    class Nowhere final : public net::Carrier {
    public:
        void send(const std::vector<std::string>&) override {}
    } nowhere;
    net::NetworkGame game(kept->setup, kept->self, look, nowhere, nullptr);
    std::string why;
    if (!game.resume(*kept, why) || game.over()) return std::nullopt;
    const QString offer = KeptGames::offerText(journal::offerOf(look.game()));
    left_ = std::move(kept);
    leftLog_ = std::move(file);
    return offer;
}

// std::exchange empties left_, so the offered game is resumed at most once.
void NetworkPlay::resumeLeftGame() {
    if (!left_) return;
    resume(*std::exchange(left_, std::nullopt), std::move(leftLog_));
}

// When not yet connected, the `connected` handler joins the room once setup_ is set. The player is
// told only when no account is held at all.
void NetworkPlay::resume(net::NetworkJournal kept, std::unique_ptr<net::NetworkLog> log) {
    dropGame();
    setup_ = kept.setup;
    resuming_ = std::move(kept);
    log_ = std::move(log);
    toInvite_.clear();
    if (client_->isConnected())
        client_->joinRoom(QString::fromStdString(setup_->room), nick());
    else if (!account_)
        w_.showMessage(tr("To carry on the game with friends, Quorbel needs your network account.\rSet it up "
                          "in the New Game dialog (with friends, Account...); the game carries on once "
                          "Quorbel is connected."));
}

// An invitation counts only if the payload reads as a table, this account has a seat, the sender's
// bare address is the host, and the room (lower-cased) is the table's room. Anything else is
// dropped silently. An unset askToJoin counts as a decline.
void NetworkPlay::invited(const QString& from, const QString& room, const QByteArray& payload) {
    const net::ReadSetup read = net::readSetup(std::string_view(payload.constData(), std::size_t(payload.size())));
    if (!read.setup) return; // not a table: dropped
    const net::TableSetup& setup = *read.setup;
    const auto participants = setup.participants();
    const bool seated = std::find(participants.begin(), participants.end(), self_.toStdString()) != participants.end();
    if (!seated || bare(from).toStdString() != setup.host || room.toLower().toStdString() != setup.room) return;
    if (setup_ && setup_->room == setup.room) return; // already at that table
    if (!askToJoin || !askToJoin(bare(from), setup)) return;
    dropGame();
    setup_ = setup;
    resuming_.reset();
    toInvite_.clear();
    client_->joinRoom(room, nick());
}

// Rooms of other tables are ignored. With a table already shown, this is a rejoin after a loss
// rather than a start.
void NetworkPlay::joined(const QString& room) {
    if (!setup_ || room.toLower().toStdString() != setup_->room) return;
    if (table_) return table_->connectionLost(false); // back after a loss
    startGame();
}

// switching_ is cleared on every call, so only the one disconnection it was set for is ignored.
void NetworkPlay::lost(xmpp::Trouble trouble, const QString& detail) {
    // A game under way, or one waiting for the connection to carry on.
    if (std::exchange(switching_, false) || !setup_) return;
    if (table_) table_->connectionLost(true);
    using T = xmpp::Trouble;
    // A refused login, certificate or missing TLS would fail again, so there is no retry.
    if (trouble == T::Authentication || trouble == T::Certificate || trouble == T::NoTls) {
        w_.showMessage(tr("The server no longer takes your network account (%1), so Quorbel cannot connect "
                          "again.\rSet up your account in the New Game dialog, then resume the game.")
                           .arg(detail));
        return;
    }
    // Back-off: 2000, 4000, 8000, 16000, then 30000 milliseconds for every later loss.
    againMs_ = againMs_ == 0 ? 2000 : std::min(againMs_ * 2, 30000);
    again_->start(againMs_);
}

// A failure matters only while the table has not started. The setup is dropped, so a later join of
// that room is ignored.
void NetworkPlay::failed(const QString& room, const QString& why) {
    if (!setup_ || room.toLower().toStdString() != setup_->room || table_) return;
    setup_.reset();
    resuming_.reset();
    w_.showMessage(tr("The game's group chat %1 could not be joined:\r%2").arg(room, why));
}

// Built in order of use: room carrier, paced carrier on it, then game and table. A journal is made
// only for a new game; a resumed one keeps the log from resume().
void NetworkPlay::startGame() {
    room_ = std::make_unique<xmpp::RoomCarrier>(*client_, QString::fromStdString(setup_->room));
    carrier_ = std::make_unique<PacedCarrier>(*room_);
    if (!resuming_ && journal) log_ = journal(*setup_);
    game_ = std::make_unique<net::NetworkGame>(*setup_, self_.toStdString(), w_.session(), *carrier_, log_.get());
    table_ = new NetworkTable(w_, *game_, *carrier_);
    // The window's table is its own again: the game is let go.
    table_->left = [this] { endGame(true); };
    if (resuming_) {
        std::string why;
        const net::NetworkJournal kept = *std::exchange(resuming_, std::nullopt);
        // The table is left after telling the player, and its `left` callback ends the game.
        if (!table_->resume(kept, why)) {
            w_.showMessage(tr("The network game left unfinished cannot be carried on:\r%1")
                               .arg(QString::fromStdString(why)));
            table_->leave();
            return;
        }
    } else {
        table_->start();
    }
    // Invitations go out only after the table has started, and std::exchange empties toInvite_, so
    // each friend is invited once.
    const QByteArray payload = QByteArray::fromStdString(net::encode(*setup_));
    for (const std::string& friendAddress : std::exchange(toInvite_, {}))
        client_->invite(QString::fromStdString(friendAddress), QString::fromStdString(setup_->room), payload);
}

namespace {

// A game's parts let go: each goes before what it uses.
class Retired final : public QObject {
public:
    NetworkTable* table = nullptr;
    std::unique_ptr<net::NetworkGame> game;
    std::unique_ptr<PacedCarrier> carrier;
    std::unique_ptr<xmpp::RoomCarrier> room;
    std::unique_ptr<net::NetworkLog> log;
    // Parts are freed in this explicit order, table first and log last, whatever their declaration
    // order.
    ~Retired() override {
        delete table;
        game.reset();
        carrier.reset();
        room.reset();
        log.reset();
    }
};

} // namespace

// `left` is cleared so leave() does not end the game through the callback; endGame then runs
// exactly once.
void NetworkPlay::dropGame() {
    if (NetworkTable* table = table_) {
        table->left = nullptr;
        table->leave();
    }
    endGame(true);
}

// The room is left only if it was joined for play (room_ set). Moving every part into Retired
// leaves this object free to take a new game at once.
void NetworkPlay::endGame(bool later) {
    if (setup_ && room_) client_->leaveRoom(QString::fromStdString(setup_->room));
    auto* retired = new Retired;
    retired->table = std::exchange(table_, nullptr);
    retired->game = std::move(game_);
    retired->carrier = std::move(carrier_);
    retired->room = std::move(room_);
    retired->log = std::move(log_);
    setup_.reset();
    resuming_.reset();
    // The table may be on the stack (its results, its New Game dialog):
    // let go once control is back in the event loop that called here.
    if (later) retired->deleteLater();
    else delete retired;
}

} // namespace quorbel
