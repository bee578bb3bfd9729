// SPDX-License-Identifier: GPL-3.0-or-later
// A game played from two places, one of them this window (Ann, who hosts
// it), the other a participant without a window (Bo), over a carrier in
// memory that delivers through the event loop as a room would. Ann's turn
// is played with the keyboard and the mouse through the window, her choice
// going out with its answer; Bo's turn shows as the computer's does: the
// dice tumble after his roll counted, with the rattle, and his holds and
// choice on the panel. While it is Bo's turn the table takes nothing from
// Ann. Bo away: the away bar says so, offers after a while to let the
// computer play or to end the game (by keys), and goes when he is back.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "MainTestSupport.h"
#include "NetworkGame.h"
#include "ScriptedGame.h"
#include "main/MainImage.h"
#include "network/AwayBar.h"
#include "network/NetworkTable.h"
#include "network/PacedCarrier.h"
#include "network/RollShow.h"
#include "play/PlayersPanel.h"

using namespace maintest;
using quorbel::PlayerKind;
using quorbel::RollPhase;
using quorbel::ScoreCategory;
namespace net = quorbel::net;

namespace {

// Every line to every participant present, the sender included, each in
// the order sent, one event-loop turn later; presence as participants come
// and go.
class Bus {
public:
    class End final : public net::Carrier {
    public:
        End(Bus& bus, std::string who) : bus_(bus), who_(std::move(who)) {}
        void send(const std::vector<std::string>& lines) override { bus_.post(who_, lines); }
        const std::string& who() const { return who_; }

    private:
        Bus& bus_;
        std::string who_;
    };

    End& end(const std::string& who) {
        auto& e = ends_[who];
        if (!e) e = std::make_unique<End>(*this, who);
        present_.insert(who);
        return *e;
    }
    void leave(const std::string& who) {
        present_.erase(who);
        for (const auto& other : present_) tell(other, who, false);
    }
    void comeBack(const std::string& who) {
        present_.insert(who);
        for (const auto& other : present_)
            if (other != who) tell(other, who, true);
    }

    bool idle() const { return queue_.empty(); }

private:
    struct Item {
        std::string to, from, line;
        bool presence = false, present = false;
    };
    void tell(const std::string& to, const std::string& who, bool present) {
        queue_.push_back({to, who, {}, true, present});
        schedule();
    }
    void post(const std::string& from, const std::vector<std::string>& lines) {
        for (const auto& to : present_)
            for (const std::string& line : lines) queue_.push_back({to, from, line});
        schedule();
    }
    void schedule() {
        if (!scheduled_) QTimer::singleShot(0, &context_, [this] { drain(); }); // gone with the bus
        scheduled_ = true;
    }
    void drain() {
        scheduled_ = false;
        while (!queue_.empty()) {
            const Item item = queue_.front();
            queue_.pop_front();
            if (!present_.contains(item.to)) continue;
            End& e = *ends_[item.to];
            if (item.presence) {
                if (e.presence) e.presence(item.from, item.present);
            } else if (e.arrived) {
                e.arrived(item.from, item.line);
            }
        }
    }
    std::map<std::string, std::unique_ptr<End>> ends_;
    std::set<std::string> present_;
    std::deque<Item> queue_;
    bool scheduled_ = false;
    QObject context_;
};

template <typename F> bool waitFor(F done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return done();
}

class NetworkTableTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        script.then(startAs(QStringLiteral("Ann")));
        start(w);
        setup.version = net::protocolVersion;
        setup.room = "quorbel-00112233aabbccdd@conference.example.org";
        setup.host = "ann@example.org";
        setup.seats = {{"Ann", PlayerKind::Person, "ann@example.org"}, {"Bo", PlayerKind::Person, "bo@example.org"}};
        annEnd = &bus.end("ann@example.org");
        boEnd = &bus.end("bo@example.org");
        paced = std::make_unique<quorbel::PacedCarrier>(*annEnd);
        ann = std::make_unique<net::NetworkGame>(setup, "ann@example.org", w.session(), *paced, nullptr);
        table = new quorbel::NetworkTable(w, *ann, *paced);
        bo = std::make_unique<net::NetworkGame>(setup, "bo@example.org", boSession, *boEnd, nullptr);
        table->start();
        bo->start();
        ASSERT_TRUE(waitFor([this] { return w.tableOpen(); })) << "Ann's turn, both at the table";
    }
    void TearDown() override {
        delete table;
        bo.reset();
        ann.reset();
        paced.reset();
    }

    // Until the table has shown what counted and is at rest on both sides.
    bool settled() {
        return waitFor([this] {
            return bus.idle() && !table->showing() && paced->waiting() == 0 && !ann->participant().rolling() &&
                   !bo->participant().rolling() && !w.game().dice.anyTimerRunning();
        });
    }
    QString said() { return w.playersPanel()->status->text(); }
    quorbel::AwayBar& bar() { return *table->awayBar(); }

    TestMain w;
    ModalScript script;
    Bus bus;
    net::TableSetup setup;
    Bus::End* annEnd = nullptr;
    Bus::End* boEnd = nullptr;
    std::unique_ptr<quorbel::PacedCarrier> paced;
    std::unique_ptr<net::NetworkGame> ann;
    quorbel::NetworkTable* table = nullptr;
    quorbel::scripted::Front boFront;
    quorbel::Session boSession{boFront, 99, [this]() -> quorbel::strategy::StrategyProvider& {
                                   return w.strategyProvider();
                               }};
    std::unique_ptr<net::NetworkGame> bo;
};

TEST_F(NetworkTableTest, AnnsTurnGoesOutFromTheWindowAndBosShowsLikeTheComputers) {
    const quorbel::Game& seen = w.game();
    const quorbel::Game& boSees = boSession.game();
    ASSERT_NE(w.playersPanel(), nullptr);
    EXPECT_TRUE(w.playersPanel()->isVisible());
    EXPECT_EQ(said(), QStringLiteral("Ann's turn"));

    // Ann rolls with R: it counts when every side has taken part, then the
    // dice tumble on her screen at a roll's pace, with the rattle.
    w.sounds.clear();
    key(&w, Qt::Key_R);
    ASSERT_TRUE(waitFor([&] { return table->showing(); })) << "the roll shown as it tumbles";
    EXPECT_FALSE(w.tableOpen()) << "no command while the dice tumble";
    ASSERT_TRUE(settled());
    EXPECT_EQ(seen.rollPhase, RollPhase::Roll1);
    EXPECT_EQ(seen.faces(), boSees.faces()) << "the same dice on both sides";
    EXPECT_TRUE(std::any_of(w.sounds.begin(), w.sounds.end(), [](Sound s) {
        return s == Sound::DiceRattle1 || s == Sound::DiceRattle2;
    }));

    // A hold with the key 2 reaches Bo.
    key(&w, Qt::Key_2);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(boSees.dice.die(2).held);
    EXPECT_TRUE(seen.dice.die(2).held);

    // Chance after the first roll: the window asks before it goes out, and
    // the answer travels with it; Bo's side asks nobody.
    script.then(yes());
    key(&w, Qt::Key_Up); // into the card at its last open box: Chance
    ASSERT_EQ(QApplication::focusWidget(), w.box(ScoreCategory::Chance));
    key(w.box(ScoreCategory::Chance), Qt::Key_Return);
    ASSERT_TRUE(settled());
    ASSERT_EQ(script.log.size(), 2u);
    EXPECT_EQ(script.log.back().rfind("ask:", 0), 0u) << script.log.back();
    EXPECT_EQ(boFront.asked, 0);
    EXPECT_EQ(boSees.storedScore(ScoreCategory::Chance, 0), seen.storedScore(ScoreCategory::Chance, 0));
    EXPECT_GT(seen.storedScore(ScoreCategory::Chance, 0), 0);
    ASSERT_EQ(seen.playerOnTurn, 1);
    EXPECT_EQ(said(), QStringLiteral("Bo's turn"));

    // Bo's turn: the table takes nothing from Ann.
    EXPECT_FALSE(w.tableOpen());
    click(w.imgDiceRoll);
    key(&w, Qt::Key_R);
    ASSERT_TRUE(settled());
    EXPECT_EQ(boSees.rollPhase, RollPhase::BeforeFirstRoll);

    // Bo rolls: his dice tumble on Ann's screen as hers did.
    w.sounds.clear();
    bo->roll();
    ASSERT_TRUE(waitFor([&] { return table->showing(); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(seen.faces(), boSees.faces());
    EXPECT_FALSE(w.sounds.empty());
    // His holds and his next roll, then his choice, on the panel.
    bo->hold(1);
    ASSERT_TRUE(settled());
    bo->hold(3);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(seen.dice.die(3).held);
    bo->roll();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(said().startsWith(QStringLiteral("Bo holds"))) << said().toStdString();
    bo->choose(ScoreCategory::Chance, [](quorbel::Question, std::optional<ScoreCategory>) { return true; });
    ASSERT_TRUE(settled());
    EXPECT_TRUE(said().startsWith(QStringLiteral("Bo chooses Chance"))) << said().toStdString();
    EXPECT_TRUE(said().endsWith(QStringLiteral("Ann's turn"))) << said().toStdString();
    EXPECT_TRUE(w.tableOpen());
    EXPECT_EQ(seen.storedScore(ScoreCategory::Chance, 1), boSees.storedScore(ScoreCategory::Chance, 1));
}

TEST_F(NetworkTableTest, TheAwayBarSaysWhoIsAwayOffersTheChoicesByKeysAndGoesWhenTheyAreBack) {
    EXPECT_FALSE(bar().isVisible());
    bus.leave("bo@example.org");
    ASSERT_TRUE(waitFor([&] { return bar().isVisible(); }));
    EXPECT_EQ(bar().text->text(), QStringLiteral("Bo is away."));
    EXPECT_FALSE(bar().offering()) << "the choices wait a while";
    table->setOfferDelay(30);
    ASSERT_TRUE(waitFor([&] { return bar().offering(); }));
    EXPECT_TRUE(bar().btnLetComputer->isVisible());
    EXPECT_TRUE(bar().btnEndGame->isVisible());
    EXPECT_TRUE(bar().text->accessibleName().contains(QStringLiteral("(L)")));

    // Back: the bar goes.
    bus.comeBack("bo@example.org");
    ASSERT_TRUE(waitFor([&] { return !bar().isVisible(); }));

    // Away again: L opens the strengths, Enter takes Strong; the computer
    // plays Bo's seat on Ann's side from then on.
    bus.leave("bo@example.org");
    ASSERT_TRUE(waitFor([&] { return bar().offering(); }));
    key(&w, Qt::Key_L);
    ASSERT_TRUE(waitFor([&] { return bar().strengths->isVisible(); }));
    key(bar().strengths, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return bar().btnLetComputer->isHidden(); }));
    EXPECT_EQ(bar().text->text(), QStringLiteral("Bo is away.")) << "still away, his seat played";
    EXPECT_TRUE(bar().offering()) << "the game can still be ended";

    // Ann's turn, then Bo's played by the computer here.
    key(&w, Qt::Key_R);
    ASSERT_TRUE(settled());
    script.then(yes());
    click(w.box(ScoreCategory::Chance));
    ASSERT_TRUE(waitFor([&] { return w.game().playerOnTurn == 0 && w.game().TurnNumber == 3; }, 20000))
        << "the computer played Bo's turn";

    // E ends the game for everyone, asked first.
    script.then(yes());
    key(&w, Qt::Key_E);
    ASSERT_TRUE(waitFor([&] { return ann->over(); }));
    EXPECT_TRUE(said().contains(QStringLiteral("Ann ended the game."))) << said().toStdString();
    EXPECT_FALSE(w.tableOpen());
}

} // namespace
