// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/NetworkWiring.h"

#include <QDialog>

#include <utility>
#include <vector>

#include "AccountRecord.h"
#include "NetworkGameFile.h"
#include "main/Main.h"
#include "network/AccountWindow.h"
#include "network/InvitationDialog.h"
#include "network/NetworkPlay.h"
#include "network/SecretStore.h"
#include "newgame/New.h"

namespace quorbel {

namespace {

// The name a participant plays under: their first person's seat.
QString seatName(const net::TableSetup& setup, const std::string& participant) {
    // The first human seat owned by the participant gives the name; a participant with none shows
    // as the raw id.
    for (const auto& seat : setup.seats)
        if (seat.owner == participant && !isComputer(seat.kind)) return QString::fromStdString(seat.name);
    return QString::fromStdString(participant);
}

} // namespace

void wireNetworkPlay(TfrmMain& w, NetworkPlay& play, SecretStore& secrets,
                     std::function<std::unique_ptr<ConnectionTester>()> makeTester) {
    // A fresh tester is made for each account window. The callback returns false when the window
    // is cancelled or no account was set; otherwise it connects with the entered address and
    // password.
    w.openAccount = [&w, &play, &secrets, makeTester](QWidget* over) {
        const std::unique_ptr<ConnectionTester> tester = makeTester();
        AccountWindow window(over, w.storeAccess(), secrets, *tester);
        if (window.exec() != QDialog::Accepted || !window.account()) return false;
        xmpp::Account account;
        account.jid = window.account()->address;
        account.password = window.account()->password;
        play.connectWith(account);
        return true;
    };
    w.hostWithFriends = [&play](const std::vector<ChosenSeat>& seats) {
        std::vector<HostSeat> table;
        // Each chosen seat's name, kind and address become a host seat, in the same order.
        for (const ChosenSeat& seat : seats) table.push_back({seat.name, seat.kind, seat.address});
        play.host(table);
    };
    play.account = [&w, &play, &secrets](std::function<void(std::optional<xmpp::Account>)> give) {
        RememberedAccount remembered;
        w.storeAccess().use(&w, [&](KeyStore& store) { remembered = LoadAccount(store); });
        // With no remembered address, or a password not meant to be remembered, the callback
        // answers with no account at once.
        if (remembered.address.empty() || !remembered.rememberPassword) return give(std::nullopt);
        const QString address = QString::fromStdString(remembered.address);
        // The password is read asynchronously with `play` as context; a failed read also gives no
        // account.
        secrets.read(address, &play, [give, address](const SecretResult& result) {
            if (!result.ok()) return give(std::nullopt);
            xmpp::Account account;
            account.jid = address;
            account.password = result.secret;
            give(account);
        });
    };
    play.journal = [&w](const net::TableSetup&) -> std::unique_ptr<net::NetworkLog> {
        // An empty journalFolder falls back to the default folder, as lookForNetworkGame does.
        return std::make_unique<journal::NetworkGameFile>(
            w.journalFolder.empty() ? journal::GameJournal::defaultFolder() : w.journalFolder);
    };
    w.lookForNetworkGame = [&w, &play] {
        return play.lookForLeftGame(w.journalFolder.empty() ? journal::GameJournal::defaultFolder()
                                                            : w.journalFolder);
    };
    w.resumeNetworkGame = [&play] { play.resumeLeftGame(); };
    play.trusted = [&w](const QString& domain) {
        QStringList fingerprints;
        // The fingerprints stored for the domain are returned; an empty list results when none are
        // stored.
        w.storeAccess().use(&w, [&](KeyStore& store) {
            for (const std::string& f : LoadTrustedCertificates(store, domain.toStdString()))
                fingerprints << QString::fromStdString(f);
        });
        return fingerprints;
    };
    play.askToJoin = [&w, &play](const QString& from, const net::TableSetup& setup) {
        // The others at the table: every seat but the inviter's and this player's.
        std::vector<InvitedSeat> others;
        // Seats of neither the host nor this player are listed, plus the host's computer seats;
        // the host's human seats and this player's own seats are left out.
        for (const auto& seat : setup.seats)
            if (seat.owner != setup.host && seat.owner != play.self().toStdString())
                others.push_back({QString::fromStdString(seat.name), seat.kind});
            else if (seat.owner == setup.host && isComputer(seat.kind))
                others.push_back({QString::fromStdString(seat.name), seat.kind});
        InvitationDialog dialog(&w, seatName(setup, from.toStdString()), others, setup.version);
        return dialog.exec() == QDialog::Accepted;
    };
}

} // namespace quorbel
