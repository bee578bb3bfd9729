// SPDX-License-Identifier: GPL-3.0-or-later
// The coach in the main window: the hint marks the best move and changes
// nothing in the game, the coach's line follows a person's decisions and is
// remembered on or off, the review and statistics answer their keys, and
// every seat's decisions are recorded as made, whole games through the
// window's own handlers, and kept with the game in the history.

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "EnginePlay.h"
#include "History.h"
#include "main/MainImage.h"
#include "MainTestSupport.h"
#include "Review.h"

using namespace maintest;
using quorbel::PlayerKind;
using quorbel::ScoreCategory;
using quorbel::Seat;

namespace {

class MainCoach : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        prepare();
        script.then(startAs(QStringLiteral("Mira")));
        start(w);
        strategySettled(w);
    }
    virtual void prepare() {}

    std::string said() const { return text(w.coachText()); }
    int marksShown() const {
        int shown = 0;
        for (QWidget* mark : w.findChildren<QWidget*>(QStringLiteral("hintMark"))) shown += mark->isVisible();
        return shown;
    }
    bool turnOver(int turn) { return w.game().TurnNumber != turn || w.game().gameOver(); }

    // A person's turn as a player might play it: roll, hold the most common
    // face, roll again, then take the first box the game lets them choose
    // (every question answered Yes).
    void personPlays() {
        const int turn = w.game().TurnNumber;
        click(w.imgDiceRoll);
        finishRoll(w);
        if (turnOver(turn)) return;
        const auto faces = w.game().faces();
        std::array<int, 7> count{};
        for (auto f : faces) ++count[static_cast<std::size_t>(f)];
        const auto most = static_cast<std::int16_t>(std::max_element(count.begin(), count.end()) - count.begin());
        if (count[static_cast<std::size_t>(most)] < 5) {
            for (int n = 0; n < 5; ++n)
                if (faces[static_cast<std::size_t>(n)] == most) key(&w, Qt::Key_1 + n);
            key(&w, Qt::Key_R);
            finishRoll(w);
            if (turnOver(turn)) return;
        }
        for (const quorbel::CategoryInfo& c : quorbel::categories) {
            if (w.game().box(c.category).committed) continue;
            click(w.box(c.category));
            if (turnOver(turn)) return;
        }
        FAIL() << "no box ended the turn";
    }

    // A person's turn played every way a player may: up to three rolls, the
    // dice held and released by keys and clicks at random, then a box chosen
    // at random by a click or from the keyboard.
    void personPlaysAnyhow(std::mt19937& random) {
        const int turn = w.game().TurnNumber;
        const auto coin = [&random] { return random() % 2 == 0; };
        key(&w, Qt::Key_R);
        finishRoll(w);
        for (int roll = 2; roll <= 3 && !turnOver(turn) && random() % 4 != 0; ++roll) {
            for (int n = 0; n < 5; ++n)
                if (coin()) coin() ? key(&w, Qt::Key_1 + n) : click(w.imgDice[static_cast<std::size_t>(n)]);
            if (coin()) click(w.imgDiceRoll);
            else key(&w, Qt::Key_R);
            finishRoll(w);
        }
        for (int tries = 0; tries < 100 && !turnOver(turn); ++tries) {
            const auto& c = quorbel::categories[random() % quorbel::categories.size()];
            if (w.game().box(c.category).committed) continue;
            if (coin()) click(w.box(c.category));
            else {
                const auto at = [this] {
                    for (std::size_t i = 0; i < w.scoreBoxes.size(); ++i)
                        if (w.focusWidget() == w.scoreBoxes[i]) return static_cast<int>(i);
                    return -1;
                };
                if (at() < 0) key(&w, Qt::Key_Down);
                const int target = static_cast<int>(quorbel::index(c.category));
                for (int steps = 0; steps < 13 && at() != target; ++steps) key(&w, at() < target ? Qt::Key_Down : Qt::Key_Up);
                ASSERT_EQ(at(), target);
                key(&w, Qt::Key_Return);
            }
        }
        ASSERT_TRUE(turnOver(turn)) << "no box ended the turn";
    }

    // Runs the event loop until `done`, for at most ten seconds.
    static void waitFor(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // What the hint must leave as it was.
    auto gameState() {
        const quorbel::Game& g = w.game();
        std::vector<int> state{g.TurnNumber, static_cast<int>(g.rollPhase), g.playerSlot(),
                               static_cast<int>(w.sounds.size())};
        for (int n = 1; n <= 5; ++n) state.insert(state.end(), {g.dice.die(n).face, g.dice.die(n).held});
        for (const quorbel::ScoreBox& b : g.boxes) state.insert(state.end(), {b.number.value_or(-1), b.committed, b.open});
        return state;
    }

    // The records of the game just ended check out against the rules, the
    // final scores and the history.
    void checkRecords() {
        for (const std::string& entry : script.log) EXPECT_EQ(entry.rfind("unexpected", 0), std::string::npos) << entry;
        const auto& last = w.lastGame();
        ASSERT_EQ(last.size(), w.game().players.size());
        quorbel::History history(quorbel::History::defaultPath());
        const quorbel::FinishedGame kept = history.readAll().back().game;
        const quorbel::strategy::Strategy& solved = *w.strategyProvider().status().strategy;
        for (std::size_t s = 0; s < last.size(); ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(quorbel::strategy::whyInvalid(last[s].record), "");
            EXPECT_GE(last[s].record.decisions.size(), 13u);
            EXPECT_EQ(last[s].record.finalScore, w.game().totals(s).grandTotal);
            EXPECT_EQ(kept.seats[s].record, quorbel::strategy::toText(last[s].record));
            const quorbel::strategy::GameReview review = quorbel::strategy::review(solved, last[s].record);
            EXPECT_EQ(kept.seats[s].givenAway, std::lround(review.givenAway));
            EXPECT_EQ(kept.seats[s].luck, review.luck);
            // The best play gives nothing away.
            if (last[s].kind == PlayerKind::Perfect) {
                EXPECT_LT(review.givenAway, 1e-9);
            }
        }
    }

    TestMain w;
    ModalScript script;
};

TEST_F(MainCoach, AHintMarksTheBestMoveSaysItAndChangesNothing) {
    key(&w, Qt::Key_I);
    EXPECT_EQ(said(), "Roll the dice first.");
    click(w.imgDiceRoll);
    finishRoll(w);
    const auto before = gameState();
    key(&w, Qt::Key_I);
    EXPECT_EQ(gameState(), before);
    EXPECT_EQ(said().rfind("Best: ", 0), 0u) << said();
    EXPECT_EQ(w.lblCoach->accessibleName(), w.coachText()); // spoken
    const quorbel::HintMarks marks = w.hintMarks();
    const int marked = static_cast<int>(std::count(marks.dice.begin(), marks.dice.end(), true)) + marks.box.has_value();
    EXPECT_GT(marked, 0);
    EXPECT_EQ(marksShown(), marked);
    // The button does the same; the marks go with the next action.
    click(w.btnHint);
    EXPECT_EQ(gameState(), before);
    EXPECT_EQ(marksShown(), marked);
    key(&w, Qt::Key_1);
    EXPECT_EQ(marksShown(), 0);
    EXPECT_EQ(said(), "");
}

TEST_F(MainCoach, TheCoachLineFollowsAPersonsChoiceAndTheSwitchIsRemembered) {
    EXPECT_FALSE(w.coachOn());
    key(&w, Qt::Key_O);
    EXPECT_TRUE(w.coachOn());
    EXPECT_TRUE(w.btnCoach->isChecked());
    EXPECT_EQ(said(), "Coach on");
    // Chance after the first roll is seldom the best (this seed's dice: not).
    click(w.imgDiceRoll);
    finishRoll(w);
    script.answerAllYes = true;
    click(w.box(ScoreCategory::Chance));
    EXPECT_EQ(said().rfind("Best: ", 0), 0u) << said();
    EXPECT_NE(said().find("; this choice cost "), std::string::npos) << said();
    EXPECT_EQ(w.lblCoach->accessibleName(), w.coachText());

    // Another window of the run, or the next run, finds it on.
    TestMain again;
    script.then(startAs(QStringLiteral("Mira")));
    start(again);
    EXPECT_TRUE(again.coachOn());
    EXPECT_TRUE(again.btnCoach->isChecked());
    click(again.btnCoach);
    EXPECT_FALSE(again.coachOn());
    EXPECT_EQ(text(again.coachText()), "Coach off");
}

TEST_F(MainCoach, TheCoachsControlsCoverNothing) {
    const auto inWindow = [&](QWidget* c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
    std::vector<QWidget*> others{w.btnNew, w.btnHighScores, w.btnMute, w.btnAbout, w.btnHelp, w.btnClearHolds,
                                 w.imgDiceRoll, w.lowerSection, w.upperSection};
    for (std::size_t i = 0; i < 5; ++i) others.insert(others.end(), {w.imgDice[i], w.spdDice[i], w.shpDice[i]});
    const std::vector<QWidget*> mine{w.btnHint, w.btnCoach, w.btnReview, w.btnStatistics, w.lblCoach};
    for (QWidget* c : mine) {
        EXPECT_TRUE(w.rect().contains(inWindow(c))) << text(c->objectName());
        for (QWidget* o : others)
            EXPECT_FALSE(inWindow(c).intersects(inWindow(o))) << text(c->objectName()) << " " << text(o->objectName());
        for (QWidget* m : mine)
            EXPECT_TRUE(m == c || !inWindow(c).intersects(inWindow(m))) << text(c->objectName());
    }
}

TEST_F(MainCoach, TheCoachsVerdictGoesWithTheNextRollTheComputersToo) {
    w.game().players = {Seat{"Mira"}, Seat{"Robo", PlayerKind::Casual}};
    script.then([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    w.game().NewGame();
    QApplication::processEvents();
    key(&w, Qt::Key_O);
    waitFor([this] { return w.strategyProvider().status().strategy != nullptr; });
    ASSERT_NE(w.strategyProvider().status().strategy, nullptr);
    script.answerAllYes = true;
    click(w.imgDiceRoll);
    finishRoll(w);
    ASSERT_EQ(w.game().playerOnTurn, 0);
    click(w.box(ScoreCategory::Quorbel)); // given up on the first roll: a costly choice
    ASSERT_EQ(w.game().playerOnTurn, 1);
    EXPECT_NE(said().find("cost"), std::string::npos) << said();
    // Robo's paced turn: its first roll takes the verdict away.
    waitFor([this] { return w.game().rollPhase != quorbel::RollPhase::BeforeFirstRoll; });
    ASSERT_NE(w.game().rollPhase, quorbel::RollPhase::BeforeFirstRoll);
    EXPECT_EQ(said(), "");
}

TEST_F(MainCoach, ReviewAndStatisticsAnswerTheirKeys) {
    for (QPushButton* b : {w.btnHint, w.btnCoach, w.btnReview, w.btnStatistics}) {
        EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus);
        EXPECT_FALSE(b->accessibleName().isEmpty());
    }
    EXPECT_EQ(text(w.btnReview->toolTip()), "Review Last Game (V)");
    key(&w, Qt::Key_V);
    EXPECT_EQ(said(), "No game has ended yet.");
    QString opened;
    script.then([&](QWidget* window) {
        opened = window->objectName();
        static_cast<QDialog*>(window)->reject();
    });
    key(&w, Qt::Key_T);
    EXPECT_EQ(opened, "frmStatistics");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainCoach, ASoloGameByAPersonIsRecordedAsPlayed) {
    script.answerAllYes = true;
    script.then([](QWidget* window) {
        if (auto* hs = qobject_cast<quorbel::TfrmHighScores*>(window)) hs->btnClose->click();
    });
    for (int turn = 0; turn < 20 && !w.game().gameOver(); ++turn) personPlays();
    ASSERT_TRUE(w.game().gameOver());
    checkRecords();
    QString opened;
    script.then([&](QWidget* window) {
        opened = window->objectName();
        static_cast<QDialog*>(window)->reject();
    });
    key(&w, Qt::Key_V); // the review of that game: no longer refused
    EXPECT_EQ(opened, "frmReview");
    EXPECT_NE(said(), "No game has ended yet.");
}

TEST_F(MainCoach, EverySoloGameOfTheRunIsRecordedHoweverItIsPlayed) {
    // The first game of the run, begun from the first New Game dialog, and
    // the next, begun from the results' New Game.
    waitFor([this] { return w.strategyProvider().status().strategy != nullptr; });
    script.answerAllYes = true;
    std::mt19937 random(26);
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        script.then([game](QWidget* window) {
            auto* hs = qobject_cast<quorbel::TfrmHighScores*>(window);
            ASSERT_NE(hs, nullptr);
            (game == 0 ? hs->btnNewGame : hs->btnClose)->click();
        });
        if (game == 0) script.then(startAs(QStringLiteral("Mira")));
        for (int turn = 0; turn < 20 && !w.game().gameOver(); ++turn) {
            personPlaysAnyhow(random);
            if (HasFatalFailure()) return;
            if (game == 0 && w.game().TurnNumber == 1) break; // a new game began
        }
        if (game == 0) {
            ASSERT_EQ(w.game().TurnNumber, 1);
            quorbel::History history(quorbel::History::defaultPath());
            const auto games = history.readAll();
            ASSERT_EQ(games.size(), 1u);
            EXPECT_TRUE(games[0].game.seats[0].record.has_value());
            EXPECT_TRUE(games[0].game.seats[0].givenAway.has_value());
            EXPECT_TRUE(games[0].game.seats[0].luck.has_value());
            ASSERT_EQ(w.lastGame().size(), 1u);
            continue;
        }
        ASSERT_TRUE(w.game().gameOver());
        checkRecords();
    }
}

// A player does not wait for the dice to come to rest: every action may come
// at any moment of a roll's tumble, by key or click, and every question gets
// either answer. Each game played to its end is recorded, the first of the
// run and those begun from the top ten or by New Game in the middle of a roll.
TEST_F(MainCoach, EveryGameIsRecordedWhateverMomentOfTheRollThePlayerActsIn) {
    std::mt19937 random(4026);
    const auto coin = [&random] { return random() % 2 == 0; };
    script.otherwise = [&](QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            if (box->button(QMessageBox::Yes)) box->button(coin() ? QMessageBox::Yes : QMessageBox::No)->click();
            else ModalScript::dismiss(window);
        } else if (auto* dialog = qobject_cast<quorbel::TfrmNew*>(window)) {
            dialog->btnOK->click(); // the name remembered from the first game
        } else if (auto* topTen = qobject_cast<quorbel::TfrmHighScores*>(window)) {
            topTen->btnNewGame->click();
        } else if (!qobject_cast<quorbel::TfrmQuorbel*>(window)) {
            ADD_FAILURE() << text(window->windowTitle());
        }
    };
    // Some rounds of the dice timers: the next action lands anywhere in a tumble.
    const auto someTicks = [&] {
        for (int round = static_cast<int>(random() % 12); round > 0; --round)
            for (int n = 1; n <= 5; ++n)
                if (w.game().dice.die(n).timer.running) w.tmrDiceTimer(n);
    };
    const auto act = [&] {
        const unsigned what = random() % 100;
        const int n = static_cast<int>(random() % 5);
        if (what < 30) {
            coin() ? key(&w, Qt::Key_R) : click(w.imgDiceRoll);
        } else if (what < 55) {
            const unsigned how = random() % 3;
            how == 0 ? key(&w, Qt::Key_1 + n) : click(how == 1 ? static_cast<QWidget*>(w.imgDice[static_cast<std::size_t>(n)]) : w.spdDice[static_cast<std::size_t>(n)]);
        } else if (what < 59) {
            key(&w, Qt::Key_C);
        } else if (what < 99) {
            QWidget* box = w.scoreBoxes[random() % w.scoreBoxes.size()];
            if (coin()) {
                click(box);
            } else {
                box->setFocus(Qt::OtherFocusReason);
                key(&w, Qt::Key_Return);
            }
        } else {
            key(&w, Qt::Key_N); // a game left in the middle has no record
        }
    };
    quorbel::History history(quorbel::History::defaultPath());
    std::size_t recorded = 0;
    for (int actions = 0; actions < 6000 && recorded < 5 && !HasFailure(); ++actions) {
        const int turn = w.game().TurnNumber;
        someTicks();
        act();
        // A game ends with its last choice; the next begins at turn 1.
        if (!w.game().gameOver() && w.game().TurnNumber >= turn) continue;
        const std::vector<quorbel::RecordedGame> games = history.readAll();
        if (games.size() == recorded) continue;
        ASSERT_EQ(games.size(), recorded + 1);
        SCOPED_TRACE(recorded);
        ++recorded;
        const quorbel::SeatResult& kept = games.back().game.seats.at(0);
        ASSERT_TRUE(kept.record.has_value()) << "game " << recorded << " has no record";
        ASSERT_EQ(w.lastGame().size(), 1u);
        EXPECT_EQ(quorbel::strategy::whyInvalid(w.lastGame()[0].record), "");
        EXPECT_EQ(*kept.record, quorbel::strategy::toText(w.lastGame()[0].record));
        EXPECT_EQ(w.lastGame()[0].record.finalScore, kept.finalScore);
        // A game that did not enter the top ten ends at the finished table.
        if (w.game().gameOver()) key(&w, Qt::Key_N);
    }
    EXPECT_EQ(recorded, 5u);
}

// Without a table beside the program or in the cache the game is solved
// anew, which takes seconds: the hint says so at once, and the game's end
// keeps the record without waiting for the review's numbers.
class MainCoachSolving : public MainCoach {
protected:
    void prepare() override {
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
        w.assetFolder = assetCopyWithout(QStringLiteral("strategy.table")); // the pictures, and no table
    }
    QTemporaryDir cache_;
};

TEST_F(MainCoachSolving, NothingWaitsForTheSolve) {
    click(w.imgDiceRoll);
    finishRoll(w);
    key(&w, Qt::Key_I);
    EXPECT_EQ(said().rfind("The best play is still being worked out (", 0), 0u) << said();
    script.answerAllYes = true;
    script.then([](QWidget* window) {
        if (auto* hs = qobject_cast<quorbel::TfrmHighScores*>(window)) hs->btnClose->click();
    });
    for (int turn = 0; turn < 20 && !w.game().gameOver(); ++turn) personPlays();
    ASSERT_TRUE(w.game().gameOver());
    ASSERT_EQ(w.strategyProvider().status().strategy, nullptr) << "solved already: nothing shown";
    // Why it is solved anew was told once, in plain words.
    const auto told = std::count_if(script.log.begin(), script.log.end(), [](const std::string& entry) {
        return entry.find("The best play that came with the game (") != std::string::npos
               && entry.find("strategy.table”) is missing.\n\nIt is being worked out anew") != std::string::npos;
    });
    EXPECT_EQ(told, 1) << ::testing::PrintToString(script.log);
    ASSERT_EQ(w.lastGame().size(), 1u);
    EXPECT_EQ(quorbel::strategy::whyInvalid(w.lastGame()[0].record), "");
    quorbel::History history(quorbel::History::defaultPath());
    const quorbel::SeatResult kept = history.readAll().back().game.seats[0];
    EXPECT_EQ(kept.record, quorbel::strategy::toText(w.lastGame()[0].record));
    EXPECT_EQ(kept.givenAway, std::nullopt);
    EXPECT_EQ(kept.luck, std::nullopt);
}

TEST_F(MainCoach, AGameWithTheComputerIsRecordedForEverySeatAndItsChoicesAreNotCoached) {
    w.game().players = {Seat{"Ann"}, Seat{"Robo", PlayerKind::Perfect}, Seat{"Cas", PlayerKind::Casual}};
    script.then([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    w.game().NewGame();
    QApplication::processEvents();
    key(&w, Qt::Key_O);
    script.answerAllYes = true;
    bool reviewOffered = false;
    script.then([&](QWidget* results) {
        // The results offer every player's game for review.
        const auto* review = results->findChild<QPushButton*>(QStringLiteral("btnReview"));
        reviewOffered = review && review->isVisibleTo(results);
        static_cast<QDialog*>(results)->reject();
    });
    for (int turn = 0; turn < 60 && !w.game().gameOver(); ++turn) {
        if (w.game().playerOnTurn == 0) {
            personPlays();
            continue;
        }
        key(&w, Qt::Key_F);
        // Nothing said of the computer's choices; the person's verdict went
        // with the computer's first roll.
        EXPECT_EQ(said(), "");
    }
    ASSERT_TRUE(w.game().gameOver());
    EXPECT_TRUE(reviewOffered);
    checkRecords();
}

} // namespace
