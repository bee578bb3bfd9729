// SPDX-License-Identifier: GPL-3.0-or-later
// An invitation and a turn played through the window, over a real XMPP
// server (prosody on the loopback address): Bo, a participant without a
// window, makes the game's room with Ann as its member, invites her and
// plays first; Ann's copy shows the invitation as it arrives, joins on
// Accept, shows Bo's turn, and Ann plays hers from the keyboard, her choice
// going out with its answer. Both sides end the two turns on the same card.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include "MainTestSupport.h"
#include "NetworkGame.h"
#include "Peer.h"
#include "RoomCarrier.h"
#include "ScriptedGame.h"
#include "network/ConnectionTester.h"
#include "network/InvitationDialog.h"
#include "network/AwayBar.h"
#include "network/NetworkPlay.h"
#include "network/NetworkTable.h"
#include "network/NetworkWiring.h"
#include "network/SecretStore.h"
#include "play/PlayersPanel.h"

using namespace maintest;
using quorbel::PlayerKind;
using quorbel::RollPhase;
using quorbel::ScoreCategory;
namespace net = quorbel::net;

namespace {

class NetworkInvitationTest : public MainFixture {};

TEST_F(NetworkInvitationTest, AnInvitationAcceptedInTheWindowAndATurnPlayedThroughIt) {
    quorbel::test::ProsodyServer server;
    ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
    ASSERT_TRUE(server.addAccount(QStringLiteral("ann"), QStringLiteral("secret-a")));
    ASSERT_TRUE(server.addAccount(QStringLiteral("bo"), QStringLiteral("secret-b")));

    TestMain w;
    ModalScript script;
    script.then(startAs(QStringLiteral("Ann")));
    start(w);
    quorbel::MemorySecretStore secrets;
    quorbel::NetworkPlay play(w);
    quorbel::wireNetworkPlay(w, play, secrets, [] { return std::unique_ptr<quorbel::ConnectionTester>(); });
    play.account = [&](std::function<void(std::optional<quorbel::xmpp::Account>)> give) {
        give(server.account(QStringLiteral("ann"), QStringLiteral("secret-a")));
    };
    play.journal = nullptr; // kept nowhere
    bool annUp = false;
    QObject::connect(&play.client(), &quorbel::xmpp::XmppClient::connected, [&] { annUp = true; });
    play.connectAtStart();
    ASSERT_TRUE(quorbel::test::waitUntil([&] { return annUp; }));

    // Bo hosts: the room with Ann as its member, the game, the invitation.
    const QString room = server.room(QStringLiteral("quorbel-0011223344556677"));
    net::TableSetup setup;
    setup.version = net::protocolVersion;
    setup.room = room.toStdString();
    setup.host = "bo@localhost";
    setup.seats = {{"Bo", PlayerKind::Person, "bo@localhost"}, {"Ann", PlayerKind::Person, "ann@localhost"}};
    quorbel::test::Peer bo;
    ASSERT_TRUE(bo.connectTo(server.account(QStringLiteral("bo"), QStringLiteral("secret-b"))));
    ASSERT_TRUE(bo.join(room, QStringLiteral("bo@localhost"), {QStringLiteral("ann@localhost")}));
    quorbel::xmpp::RoomCarrier boRoom(bo.client, room);
    quorbel::scripted::Front boFront;
    quorbel::Session boSession(boFront, 5, [&w]() -> quorbel::strategy::StrategyProvider& {
        return w.strategyProvider();
    });
    net::NetworkGame boGame(setup, "bo@localhost", boSession, boRoom, nullptr);
    boGame.start();

    QString invitation;
    script.then([&](QWidget* dialog) {
        auto* shown = qobject_cast<quorbel::InvitationDialog*>(dialog);
        ASSERT_NE(shown, nullptr);
        invitation = shown->message->text();
        shown->btnAccept->click();
    });
    bo.client.invite(QStringLiteral("ann@localhost"), room, QByteArray::fromStdString(net::encode(setup)));
    ASSERT_TRUE(quorbel::test::waitUntil([&] { return play.table() != nullptr; })) << "joined on Accept";
    EXPECT_TRUE(invitation.startsWith(QStringLiteral("Bo invites you to a game of Quorbel"))) << invitation.toStdString();

    const quorbel::Game& seen = w.game();
    const quorbel::Game& boSees = boSession.game();
    const auto settled = [&] {
        return quorbel::test::waitUntil([&] {
            return !play.table()->showing() && !boGame.participant().rolling() &&
                   !play.game()->participant().rolling() && !play.game()->participant().commandPending();
        });
    };
    // Bo's turn shows on Ann's table; her controls wait.
    ASSERT_TRUE(quorbel::test::waitUntil([&] { return boGame.myTurn(); }));
    EXPECT_FALSE(w.tableOpen());
    boGame.roll();
    ASSERT_TRUE(quorbel::test::waitUntil([&] { return seen.rollPhase == RollPhase::Roll1; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(seen.faces(), boSees.faces());
    boGame.choose(ScoreCategory::Chance, [](quorbel::Question, std::optional<ScoreCategory>) { return true; });
    ASSERT_TRUE(quorbel::test::waitUntil([&] { return w.tableOpen(); })) << "Ann's turn";
    EXPECT_TRUE(w.playersPanel()->status->text().contains(QStringLiteral("Bo chooses Chance")));

    // Ann's turn from the keyboard: R, then Enter on Chance, Yes to finishing early.
    key(&w, Qt::Key_R);
    ASSERT_TRUE(quorbel::test::waitUntil([&] { return boSees.rollPhase == RollPhase::Roll1; }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(quorbel::test::waitUntil([&] { return w.tableOpen(); }));
    script.then(yes());
    key(&w, Qt::Key_Up); // into the card at its last open box: Chance
    ASSERT_EQ(QApplication::focusWidget(), w.box(ScoreCategory::Chance));
    key(w.box(ScoreCategory::Chance), Qt::Key_Return);
    ASSERT_TRUE(quorbel::test::waitUntil([&] {
        return boSees.storedScore(ScoreCategory::Chance, 1) >= 0 && seen.storedScore(ScoreCategory::Chance, 1) >= 0;
    }));
    EXPECT_EQ(boSees.storedScore(ScoreCategory::Chance, 1), seen.storedScore(ScoreCategory::Chance, 1));
    EXPECT_EQ(boSees.storedScore(ScoreCategory::Chance, 0), seen.storedScore(ScoreCategory::Chance, 0));
    EXPECT_EQ(boFront.asked, 0) << "the answer came with the choice";
    EXPECT_EQ(script.log.back().rfind("ask:", 0), 0u) << script.log.back();

    // Ann's connection drops: her table says so, Bo's roll waits for her,
    // and once she is connected again the game goes on where it was.
    quorbel::AwayBar* bar = play.table()->awayBar();
    ASSERT_NE(bar, nullptr);
    play.client().disconnectFromServer();
    ASSERT_TRUE(quorbel::test::waitUntil([&] {
        return !bar->isHidden() && bar->text->text().startsWith(QStringLiteral("The connection to the server is lost"));
    }));
    ASSERT_TRUE(boGame.myTurn());
    boGame.roll();
    ASSERT_TRUE(quorbel::test::waitUntil([&] { return seen.rollPhase == RollPhase::Roll1; }, 30000));
    ASSERT_TRUE(settled());
    EXPECT_EQ(seen.faces(), boSees.faces());
    EXPECT_FALSE(bar->text->text().contains(QStringLiteral("connection")));
}

} // namespace
