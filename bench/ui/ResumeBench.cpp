// SPDX-License-Identifier: GPL-3.0-or-later
// Resuming a game of four seats left in its thirteenth turn, with the real
// main window: the New Game dialog's Resume clicked to the table painted
// (the game replayed from its journal, the window shown and painted), and,
// while the dialog stands, the journal read and the game looked at for the
// offer. Four people, and two people with two computers (Strong). Each run
// starts from a fresh copy of the journal; sounds are not played (the
// Resume button's click sound would hold the dialog for its length).
//
//   ui_resume_bench [runs]      prints median, p95 and worst of each, in ms
//   ui_resume_bench --leave F   leaves a game of Ann and the computer (Strong),
//                               Ann in her 7th turn, kept in folder F (for
//                               pictures of the offer)

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameJournal.h"
#include "Language.h"
#include "Session.h"
#include "UnattendedWindow.h"
#include "main/KeptGames.h"
#include "main/Main.h"
#include "main/OnceNotices.h"
#include "newgame/New.h"

namespace {

namespace fs = std::filesystem;
using namespace quorbel;

class Window : public TfrmMain {
public:
    using TfrmMain::TfrmMain;
    void playSound(Sound) override {}
};


void rest(Session& s) {
    while (s.game().dice.anyTimerRunning())
        for (int n = 1; n <= 5; ++n)
            if (s.game().dice.die(n).timer.running) s.tick(n);
}

// Plays every seat to the middle of its turn `rounds` (the seat on turn, a
// person, the last one unless told, its dice rolled twice, two held) and leaves the game kept in `folder`.
void leaveGame(const fs::path& folder, std::vector<Seat> seats, strategy::StrategyProvider& strategy,
               int rounds = turnsPerPlayer, int seatOnTurn = -1) {
    UnattendedWindow unseen(true); // every question answered Yes
    journal::GameJournal journal(folder);
    Session s(unseen, 42, [&]() -> strategy::StrategyProvider& { return strategy; });
    s.keepIn(&journal);
    s.setSeats(std::move(seats));
    s.startNewGame();
    const int seatCount = static_cast<int>(s.game().players.size());
    const int lastTurn = (rounds - 1) * seatCount + (seatOnTurn < 0 ? seatCount - 1 : seatOnTurn) + 1;
    while (s.game().TurnNumber < lastTurn) {
        if (s.computerOnTurn()) {
            if (!s.computerStep().acted) strategy.wait();
            rest(s);
            continue;
        }
        s.roll();
        rest(s);
        const Card& card = s.game().players[static_cast<std::size_t>(s.game().playerSlot())].card;
        std::size_t open = 0;
        while (card[open] >= 0) ++open;
        s.choose(static_cast<ScoreCategory>(open));
        rest(s);
    }
    s.roll();
    rest(s);
    s.hold(1);
    s.hold(2);
    s.roll();
    rest(s);
}

struct Figures {
    std::vector<double> resume, look;
};

double at(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

bool runOnce(const fs::path& left, const fs::path& scratch, Figures& figures) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const auto& e : fs::directory_iterator(left)) fs::copy(e.path(), scratch / e.path().filename());
    QElapsedTimer clock;
    double clickedAt = -1;
    {
        // The look for the offer, as the dialog's first paint is followed by it.
        KeptGames kept(scratch);
        OnceNotices notices;
        Window probe(1);
        clock.start();
        auto offer =
            kept.lookForLeftGame([&]() -> strategy::StrategyProvider& { return probe.strategyProvider(); }, notices);
        figures.look.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        if (!offer) {
            std::fprintf(stderr, "no offer\n");
            return false;
        }
    } // its claim let go
    Window w(1);
    w.journalFolder = scratch;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TfrmNew*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->btnResume) return;
        answer.stop();
        clickedAt = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        dialog->btnResume->click();
    });
    answer.start(1);
    clock.restart();
    w.FormCreate(); // Resume: the game replayed, the window shown and painted
    const double paintedAt = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (clickedAt < 0 || !w.isVisible()) {
        std::fprintf(stderr, "not resumed\n");
        return false;
    }
    figures.resume.push_back(paintedAt - clickedAt);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc == 2 ? std::max(1, std::atoi(argv[1])) : 21;
    QTemporaryDir home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qputenv(name, (home.path() + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installTranslations();
    installWindowFonts();
    const fs::path base = home.path().toStdString();
    Window strategyHolder(1); // the table beside the program, for the computers' turns
    if (argc == 3 && std::string(argv[1]) == "--leave") {
        leaveGame(argv[2], {{"Ann", PlayerKind::Person}, {TfrmNew::kindText(PlayerKind::Strong).toStdString(), PlayerKind::Strong}},
                  strategyHolder.strategyProvider(), 7, 0);
        return 0;
    }
    const struct {
        const char* what;
        std::vector<Seat> seats;
    } games[] = {
        {"four people", {{"Ann", PlayerKind::Person}, {"Bob", PlayerKind::Person},
                         {"Cleo", PlayerKind::Person}, {"Dan", PlayerKind::Person}}},
        {"two people, two computers", {{"Ann", PlayerKind::Person}, {"Computer (Strong)", PlayerKind::Strong},
                                       {"Computer (Strong)", PlayerKind::Strong}, {"Bob", PlayerKind::Person}}},
    };
    std::printf("%d runs, platform %s, a game of four seats left in its 13th turn\n", runs,
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "xcb" : qgetenv("QT_QPA_PLATFORM").constData());
    for (const auto& game : games) {
        const fs::path left = base / (std::string("left-") + game.what);
        leaveGame(left, game.seats, strategyHolder.strategyProvider());
        Figures figures;
        for (int i = 0; i < runs; ++i)
            if (!runOnce(left, base / "scratch", figures)) {
                std::fprintf(stderr, "ui_resume_bench: a run failed (%s)\n", game.what);
                return 1;
            }
        std::printf("%s:\n", game.what);
        std::printf("  Resume clicked to the table painted: median %6.2f  p95 %6.2f  worst %6.2f ms (target < 50)\n",
                    at(figures.resume, 0.5), at(figures.resume, 0.95), at(figures.resume, 1.0));
        std::printf("  journal read and looked at for the offer: median %6.2f  p95 %6.2f  worst %6.2f ms\n",
                    at(figures.look, 0.5), at(figures.look, 0.95), at(figures.look, 1.0));
    }
    return 0;
}
