// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the screen with a network game in the main window: Ada plays
// here against Bo, who plays elsewhere (a participant without a window,
// over a carrier in memory), and a computer seat Ada's copy plays. The
// first picture in Bo's turn after his holds and second roll (his lines on
// the panel), the second with Bo away and the away bar's choices offered,
// the third (when named) with this player's own connection lost as well.
// In the language of LANGUAGE and at QT_SCALE_FACTOR.
//
//   ui_network_picture REMOTE.png AWAY.png [OFFLINE.png]

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "Language.h"
#include "NetworkGame.h"
#include "UnattendedWindow.h"
#include "main/Main.h"
#include "main/MainImage.h"
#include "main/MainWidgets.h"
#include "network/NetworkTable.h"
#include "network/PacedCarrier.h"
#include "newgame/New.h"

namespace {

namespace net = quorbel::net;

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Every line to every participant present, one event-loop turn later.
class Bus {
public:
    class End final : public net::Carrier {
    public:
        End(Bus& bus, std::string who) : bus_(bus), who_(std::move(who)) {}
        void send(const std::vector<std::string>& lines) override { bus_.post(who_, lines); }

    private:
        Bus& bus_;
        std::string who_;
    };
    End& end(const std::string& who) {
        ends_[who] = std::make_unique<End>(*this, who);
        present_.insert(who);
        return *ends_[who];
    }
    void leave(const std::string& who) {
        present_.erase(who);
        for (const auto& to : present_)
            if (ends_[to]->presence) ends_[to]->presence(who, false);
    }

private:
    void post(const std::string& from, const std::vector<std::string>& lines) {
        for (const auto& to : present_)
            for (const auto& l : lines) queue_.push_back({to, from, l});
        QTimer::singleShot(0, [this] {
            while (!queue_.empty()) {
                const Item item = queue_.front();
                queue_.pop_front();
                if (present_.contains(item.to) && ends_[item.to]->arrived) ends_[item.to]->arrived(item.from, item.line);
            }
        });
    }
    struct Item {
        std::string to, from, line;
    };
    std::map<std::string, std::unique_ptr<End>> ends_;
    std::set<std::string> present_;
    std::deque<Item> queue_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: ui_network_picture REMOTE.png AWAY.png\n");
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    quorbel::installTranslations();
    quorbel::installWindowFonts();
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", config.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", config.path().toLocal8Bit());
    qputenv("SDL_AUDIODRIVER", "dummy");

    quorbel::TfrmMain w(3);
    QTimer answer; // the New Game dialog, then every question: Yes
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<quorbel::TfrmNew*>(QApplication::activeModalWidget())) {
            dialog->edtPlayer1->setText(QStringLiteral("Ada"));
            dialog->btnOK->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Yes)->click();
        }
    });
    answer.start(5);
    w.FormCreate();
    w.showCentred();
    settle(300);

    net::TableSetup setup;
    setup.version = net::protocolVersion;
    setup.room = "quorbel-00112233aabbccdd@conference.example.org";
    setup.host = "ada@example.org";
    setup.seats = {{"Ada", quorbel::PlayerKind::Person, "ada@example.org"},
                   {"Bo", quorbel::PlayerKind::Person, "bo@example.org"},
                   {"Robo", quorbel::PlayerKind::Strong, "ada@example.org"}};
    Bus bus;
    quorbel::PacedCarrier paced(bus.end("ada@example.org"));
    net::NetworkGame ada(setup, "ada@example.org", w.session(), paced, nullptr);
    auto* table = new quorbel::NetworkTable(w, ada, paced);
    quorbel::UnattendedWindow unseen(true);
    quorbel::Session boSession(unseen, 11, [&w]() -> quorbel::strategy::StrategyProvider& { return w.strategyProvider(); });
    net::NetworkGame bo(setup, "bo@example.org", boSession, bus.end("bo@example.org"), nullptr);
    table->start();
    bo.start();
    settle(300);
    w.move(0, 0); // the panel widened the window: all of it on the screen
    settle(100);

    // Ada's turn through the window.
    w.imgDiceRoll->onClick();
    settle(1800);
    w.spdDice[0]->click();
    settle(300);
    w.box(quorbel::ScoreCategory::Chance)->onClick();
    settle(800);
    // Bo's turn, from elsewhere.
    bo.roll();
    settle(1800);
    bo.hold(2);
    settle(300);
    bo.hold(4);
    settle(300);
    bo.roll();
    settle(1800);
    w.screen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1]));

    // Bo goes away: after a while the choices are offered.
    table->setOfferDelay(200);
    bus.leave("bo@example.org");
    settle(800);
    w.screen()->grabWindow(0).save(QString::fromLocal8Bit(argv[2]));
    if (argc > 3) {
        table->connectionLost(true);
        settle(300);
        w.screen()->grabWindow(0).save(QString::fromLocal8Bit(argv[3]));
    }
    std::printf("%dx%d\n", w.width(), w.height());
    std::_Exit(0);
}
