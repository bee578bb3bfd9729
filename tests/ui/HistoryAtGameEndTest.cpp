// SPDX-License-Identifier: GPL-3.0-or-later
// The end of every game records it in the history, solo and with others, for
// every person and computer who played; a history that cannot be kept is told
// once and play goes on.

#include <sys/stat.h>

#include <fstream>

#include "History.h"
#include "KeyStore.h"
#include "Registry.h"
#include "TopTen.h"
#include "MainTestSupport.h"

using namespace maintest;
using quorbel::Card;
using quorbel::FinishedGame;
using quorbel::History;
using quorbel::PlayerKind;
using quorbel::Seat;

namespace {

using Log = std::vector<std::string>;

// Fills the first entries of an empty card in the order given; entries past the list keep what
// emptyCard holds. With 13 values, the 13th value, 30 in the calls below, lands in entry 12
// counting from 0.
Card card(std::initializer_list<int> scores) {
    Card c = quorbel::emptyCard();
    std::size_t i = 0;
    for (int s : scores) c[i++] = static_cast<std::int16_t>(s);
    return c;
}

class HistoryAtGameEnd : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        script.then(startAs(QStringLiteral("Mira")));
        start(w);
    }

    // Ends a game of these seats through the real end of a game; its result
    // screen (the top ten or the standings) is closed.
    void endGame(std::vector<Seat> seats) {
        // The answer for the result window is queued before EndGame, since that window opens while
        // EndGame runs. The top ten is left by its Close button and any other dialog by reject.
        w.game().players = std::move(seats);
        w.game().pFinishedGame = 1;
        script.then([](QWidget* window) {
            if (auto* hs = qobject_cast<quorbel::TfrmHighScores*>(window)) hs->btnClose->click();
            else static_cast<QDialog*>(window)->reject();
        });
        w.EndGame(w.game().gameEnd());
    }

    std::string historyFolder() const { return data_.path().toStdString() + "/quorbel"; }

    TestMain w;
    ModalScript script;
};

TEST_F(HistoryAtGameEnd, EveryGameIsKeptForEveryoneWhoPlayedIt) {
    // Nothing is opened before a game ends.
    EXPECT_FALSE(w.historyAccess().opened());
    EXPECT_FALSE(std::filesystem::exists(historyFolder()));
    // Floored to whole seconds, so that a finish time kept only to the second, in this same
    // second, still counts as no earlier than before.
    const auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());

    // Mira's first six boxes sum to 3+8+12+16+20+24 = 83, and the record holds 35 beside that. The
    // rest sum to 25+0+25+30+40+150+22 = 292, so the total is 83+35+292 = 410.
    const Card mira = card({3, 8, 12, 16, 20, 24, 25, 0, 25, 30, 40, 150, 22});
    endGame({Seat{"Mira", PlayerKind::Person, mira}});
    // Ann's first six sum to 21 with nothing added, plus 50, giving 71. Bo and Robo tie at 30, and
    // both are recorded with 2 where Ann, ahead of them, has 1.
    const Card ann = card({1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 50});
    const Card low = card({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30});
    endGame({Seat{"Ann", PlayerKind::Person, ann}, Seat{"Bo", PlayerKind::Person, low},
             Seat{"Robo", PlayerKind::Strong, low}});
    // Neither ending showed any message.
    for (const std::string& entry : script.log) EXPECT_EQ(entry.rfind("message:", 0), std::string::npos) << entry;

    // readAll gives the finished games in the order they were ended, Mira's solo game first.
    History history(History::defaultPath());
    const std::vector<quorbel::RecordedGame> games = history.readAll();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_GE(games[0].game.finishedAt, before);
    EXPECT_LE(games[1].game.finishedAt, std::chrono::system_clock::now());
    using R = quorbel::SeatResult;
    EXPECT_EQ(games[0].game.seats, (std::vector<R>{{"Mira", PlayerKind::Person, mira, 35, 410, 2, 1, {}, {}, {}}}));
    EXPECT_EQ(games[1].game.seats, (std::vector<R>{{"Ann", PlayerKind::Person, ann, 0, 71, 1, 1, {}, {}, {}},
                                                   {"Bo", PlayerKind::Person, low, 0, 30, 0, 2, {}, {}, {}},
                                                   {"Robo", PlayerKind::Strong, low, 0, 30, 0, 2, {}, {}, {}}}));
}

// New Game in the middle of a game keeps the game left in the history as
// abandoned, with its card so far, in one row; nothing goes to the top ten.
TEST_F(HistoryAtGameEnd, AGameLeftForANewOneIsKeptAsAbandoned) {
    // Every question is answered yes, so both choosing a box with rolls left and quitting the game
    // go ahead.
    script.answerAllYes = true; // a box chosen with rolls left; quitting the game
    key(&w, Qt::Key_R);
    finishRoll(w);
    w.session().choose(quorbel::ScoreCategory::Chance);
    key(&w, Qt::Key_R);
    finishRoll(w);
    // The card and total are taken before N, because the abandoned record must hold them as they
    // stood.
    const Card before = w.game().players[0].card;
    const int total = w.game().totals(0).grandTotal;
    ASSERT_GT(before[quorbel::index(quorbel::ScoreCategory::Chance)], 0);
    script.then(startAs(QStringLiteral("Mira")));
    key(&w, Qt::Key_N);
    EXPECT_EQ(script.log.back(), "newGame");
    for (const std::string& entry : script.log) EXPECT_EQ(entry.rfind("highScores:", 0), std::string::npos) << entry;

    History history(History::defaultPath());
    // Plain readAll leaves abandoned games out; Games::All brings back the one row.
    EXPECT_TRUE(history.readAll().empty()) << "no finished game";
    const std::vector<quorbel::RecordedGame> all = history.readAll(History::Games::All);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(all[0].game.abandoned);
    EXPECT_EQ(all[0].game.seats,
              (std::vector<quorbel::SeatResult>{{"Mira", PlayerKind::Person, before, 0, total, 0, 1, {}, {}, {}}}));
    quorbel::KeyStore store(quorbel::KeyStore::defaultPath());
    // The top-ten key may not exist yet. When it does, every name in it must still be empty.
    if (store.OpenKey(quorbel::highScoresKeyPath)) {
        quorbel::TopTen top;
        quorbel::ReadTopTen(store, top);
        for (const std::string& name : top.names) EXPECT_EQ(name, "");
    }
}

TEST_F(HistoryAtGameEnd, AnEndWindowLeftWithoutNewGameReturnsToTheFinishedTable) {
    const Card low = card({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30});
    const std::vector<Seat> friends{Seat{"Ann", PlayerKind::Person, low}, Seat{"Robo", PlayerKind::Strong, low}};
    const std::vector<Seat> solo{Seat{"Mira", PlayerKind::Person, low}};
    // Escape goes to the focused widget when there is one, otherwise to the window itself.
    const auto escape = [](QWidget* window) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &press);
    };
    const struct {
        const char* how;
        // A reference to friends or solo, both of which live for the whole loop.
        const std::vector<Seat>& seats;
        ModalScript::Answer leave;
    } cases[] = {
        {"results: Close",
         friends,
         [](QWidget* window) { window->findChild<QPushButton*>(QStringLiteral("btnClose"))->click(); }},
        {"results: Escape", friends, escape},
        {"results: the window's close", friends, [](QWidget* window) { window->close(); }},
        {"top ten: Escape", solo, escape},
        {"top ten: the window's close", solo, [](QWidget* window) { window->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        script.log.clear();
        w.game().players = c.seats;
        w.game().pFinishedGame = 1;
        script.then(c.leave);
        w.EndGame(w.game().gameEnd());
        // Each case opens exactly one window: the results for more than one seat and the top ten
        // for one. Leaving that window opens nothing more.
        ASSERT_EQ(script.log.size(), 1u);
        EXPECT_EQ(script.log[0].rfind(c.seats.size() > 1 ? "window:Quorbel - Results" : "highScores:", 0), 0u)
            << script.log[0];
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(w.isVisible()); // the program goes on
        QString opened;
        script.then([&](QWidget* window) {
            opened = window->objectName();
            static_cast<QDialog*>(window)->reject();
        });
        // T still opens the statistics, so the main window takes keys again after the end window
        // was left without a choice.
        key(&w, Qt::Key_T);
        EXPECT_EQ(opened, "frmStatistics");
    }
}

TEST_F(HistoryAtGameEnd, AHistoryThatCannotBeKeptIsToldOnceAndPlayGoesOn) {
    // Every reason begins with this sentence and a blank line.
    const std::string lead = "message:Your games will not be kept in your history.\n\n";
    struct Case {
        const char* what;
        std::function<void(const std::string& folder)> setUp; // the history's folder
        std::string reason;                                    // %1: the folder
    };
    const Case cases[] = {
        {"the folder cannot be created",
         [](const std::string& folder) { std::ofstream(folder) << "a file in the folder's place"; },
         "The folder “%1” cannot be created: Not a directory."},
        {"a damaged file",
         [](const std::string& folder) {
             // 4096 bytes of 'x' stand where the history file should be.
             std::filesystem::create_directories(folder);
             std::ofstream(folder + "/history.db") << std::string(4096, 'x');
         },
         "The file “%1/history.db” is damaged. The game leaves it as it is; to start afresh, quit the game and "
         "move the file away."},
        {"a folder in the file's place",
         [](const std::string& folder) { std::filesystem::create_directories(folder + "/history.db"); },
         "“%1/history.db” is a folder, not a file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no history folder and builds its own obstacle. A fresh main window
        // is then started, so the history is met anew.
        std::filesystem::remove_all(historyFolder());
        c.setUp(historyFolder());
        TestMain fresh;
        script.log.clear();
        script.then(startAs(QStringLiteral("Mira")));
        start(fresh);
        const Seat mira{"Mira", PlayerKind::Person, card({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30})};
        for (int game = 0; game < 2; ++game) {
            script.log.clear();
            // Only the first game shows the message, which ok() answers before the top ten is
            // closed. The second game shows only the top ten, so the log holds 2 entries and then
            // 1.
            if (game == 0) script.then(ok());
            fresh.game().players = {mira};
            fresh.game().pFinishedGame = 1;
            script.then([](QWidget* window) { qobject_cast<quorbel::TfrmHighScores*>(window)->btnClose->click(); });
            fresh.EndGame(fresh.game().gameEnd());
            ASSERT_EQ(script.log.size(), game == 0 ? 2u : 1u);
            if (game == 0) {
                QString reason = QString::fromStdString(c.reason);
                // arg puts the history folder in place of %1.
                EXPECT_EQ(script.log[0], lead + text(reason.arg(QString::fromStdString(historyFolder()))));
            }
            EXPECT_EQ(script.log.back().rfind("highScores:", 0), 0u) << script.log.back();
        }
        // Set aside for the run; a damaged file keeps its bytes.
        EXPECT_FALSE(fresh.historyAccess().opened());
        // A damaged file must still hold its 4096 bytes of 'x'. In the other cases no regular file
        // is there to check.
        const std::string file = historyFolder() + "/history.db";
        if (std::filesystem::is_regular_file(file)) {
            std::ifstream in(file, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(4096, 'x'));
        }
    }
}

} // namespace
