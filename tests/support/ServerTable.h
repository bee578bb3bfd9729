// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Network games of three Quorbel sessions through a real XMPP server, each
// with its own connection, in one group chat, with a computer seat the host
// plays: for the tests and the traffic benchmark. Whoever is due acts, then
// everything waits (the event loop runs) until every side has counted it.

#include <QStringList>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "NetTable.h"
#include "Peer.h"
#include "RoomCarrier.h"

namespace quorbel::test {

// The room's carrier, counting what this participant sends.
class CountingCarrier final : public net::Carrier {
public:
    CountingCarrier(xmpp::XmppClient& client, const QString& room) : room_(client, room) {
        room_.arrived = [this](const std::string& from, std::string_view line) {
            if (arrived) arrived(from, line);
        };
        room_.presence = [this](const std::string& who, bool present) {
            if (presence) presence(who, present);
        };
    }
    void send(const std::vector<std::string>& lines) override {
        ++sends;
        for (const std::string& l : lines) bytes += l.size() + 1;
        room_.send(lines);
    }
    std::size_t sends = 0, bytes = 0;

private:
    xmpp::RoomCarrier room_;
};

struct ServerPlace {
    ServerPlace(const xmpp::Account& account, const net::TableSetup& setup, std::uint64_t seed,
                net::testing::MemoryLog* carriedOn)
        : carrier(peer.client, QString::fromStdString(setup.room)), session(front, seed, scripted::solved),
          log(carriedOn ? *carriedOn : ownLog), game(setup, account.jid.toStdString(), session, carrier, &log) {
        game.refused = [this](const std::string& from, const std::string& why) { refusals.push_back(from + ": " + why); };
        game.changed = [this](const Committed& c) {
            if (c.gameEnd) end = c.gameEnd;
        };
        ok = peer.connectTo(account);
    }
    Peer peer;
    scripted::Front front;
    CountingCarrier carrier;
    Session session;
    net::testing::MemoryLog ownLog;
    net::testing::MemoryLog& log;
    net::NetworkGame game;
    std::vector<std::string> refusals;
    std::optional<GameEnd> end;
    bool ok = false;
};

// Ann (alice, the host, with the computer's seat Robo), Bo (bob), Cy (carol).
class ServerTable {
public:
    explicit ServerTable(ProsodyServer& server, std::uint64_t seed = 7) : script_(seed) {
        if (!server.error().isEmpty()) {
            error = server.error().toStdString();
            return;
        }
        for (const char* name : {"alice", "bob", "carol"}) {
            if (!server.addAccount(QString::fromLatin1(name), QStringLiteral("pw"))) error = "no account";
            accounts_.push_back(server.account(QString::fromLatin1(name), QStringLiteral("pw")));
        }
        setup.version = net::protocolVersion;
        setup.room = server.room(QStringLiteral("quorbel-%1").arg(seed, 16, 16, QLatin1Char('0'))).toStdString();
        setup.host = "alice@localhost";
        setup.seats = {{"Ann", PlayerKind::Person, "alice@localhost"},
                       {"Bo", PlayerKind::Person, "bob@localhost"},
                       {"Robo", PlayerKind::Strong, "alice@localhost"},
                       {"Cy", PlayerKind::Person, "carol@localhost"}};
        places.resize(3);
    }

    // Connects participant i, joins the room (the host makes it, the others
    // are its members) and starts, or carries on from `carriedOn`. Empty, or
    // what failed.
    std::string open(std::size_t i, net::testing::MemoryLog* carriedOn = nullptr) {
        places[i] = std::make_unique<ServerPlace>(accounts_[i], setup, 40 + i, carriedOn);
        ServerPlace& p = *places[i];
        if (!p.ok) return "no connection: " + p.peer.detail.toStdString();
        const QStringList members =
            i == 0 ? QStringList{QStringLiteral("bob@localhost"), QStringLiteral("carol@localhost")} : QStringList{};
        if (!p.peer.join(QString::fromStdString(setup.room), QString::fromStdString(setup.seats[i].name), members))
            return "not in the room";
        if (!carriedOn) {
            p.game.start();
            return {};
        }
        std::string why;
        return p.game.resume(carriedOn->kept, why) ? std::string() : "not resumed: " + why;
    }

    bool quiet() const {
        const std::uint64_t steps = places[0]->game.participant().steps();
        for (const auto& p : places)
            if (!p || p->game.participant().steps() != steps || p->game.participant().rolling() ||
                p->game.participant().commandPending())
                return false;
        return true;
    }

    bool allOver() const {
        for (const auto& p : places)
            if (!p || !p->game.over()) return false;
        return true;
    }

    enum class Step { Acted, NobodyDue, Stalled };
    // Whoever is due acts once and everything waits until every side has
    // counted it; with nobody due (a roll waits for what is in flight), the
    // event loop runs a moment.
    Step step() {
        for (auto& p : places) {
            const std::size_t before = p->carrier.sends;
            if (p->game.myTurn())
                net::testing::personActs(*p, script_);
            else if (p->game.computerDue())
                p->game.computerStep();
            if (p->carrier.sends != before) return waitUntil([this] { return quiet(); }) ? Step::Acted : Step::Stalled;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return Step::NobodyDue;
    }

    // Up to `actions` actions, or to the end; the action it stalled at (no
    // side acting for ten seconds), if it did.
    std::optional<int> play(int actions) {
        QDeadlineTimer idle(10000);
        for (int i = 0; i < actions && !allOver();) {
            switch (step()) {
            case Step::Acted: ++i; idle.setRemainingTime(10000); break;
            case Step::NobodyDue: if (idle.hasExpired()) return i; break;
            case Step::Stalled: return i;
            }
        }
        return std::nullopt;
    }

    net::TableSetup setup;
    std::vector<std::unique_ptr<ServerPlace>> places;
    std::string error;

private:
    std::vector<xmpp::Account> accounts_;
    std::mt19937_64 script_;
};

} // namespace quorbel::test
