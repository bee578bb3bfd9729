// SPDX-License-Identifier: GPL-3.0-or-later
// A game left mid-turn comes back on the next start through the New Game
// dialog's Resume exactly as it was; a resumed game ends with the record of
// one played without a break; a damaged journal is told once and a new game
// starts.
#include <QComboBox>
#include <QElapsedTimer>
#include <QRadioButton>

#include <filesystem>
#include <fstream>

#include "MainTestSupport.h"
#include "ComputerSeats.h"
#include "GameJournal.h"

namespace {

using namespace maintest;
using quorbel::ScoreCategory;
namespace fs = std::filesystem;

// What the table shows and the game goes on from.
struct TableState {
    std::vector<std::string> names;
    std::vector<quorbel::Card> cards;
    quorbel::DiceArea dice;
    quorbel::RollPhase phase{};
    int turn = 0;
    std::optional<int> onTurn;
    bool coach = false;
    quorbel::ComputerSeats::Pace pace{};
    bool operator==(const TableState&) const = default;
};

// Field by field, so a failure names what differs.
void expectSame(const TableState& a, const TableState& b) {
    EXPECT_EQ(a.names, b.names);
    EXPECT_EQ(a.cards, b.cards);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(a.dice.die(n).face, b.dice.die(n).face) << n;
        EXPECT_EQ(a.dice.die(n).picture, b.dice.die(n).picture) << n;
        EXPECT_EQ(a.dice.die(n).held, b.dice.die(n).held) << n;
        EXPECT_EQ(a.dice.die(n).timer.interval, b.dice.die(n).timer.interval) << n;
        EXPECT_EQ(a.dice.die(n).ticks, b.dice.die(n).ticks) << n;
        EXPECT_EQ(a.dice.die(n).imageVisible, b.dice.die(n).imageVisible) << n;
        EXPECT_EQ(a.dice.die(n).imageEnabled, b.dice.die(n).imageEnabled) << n;
        EXPECT_EQ(a.dice.die(n).holdCaption, b.dice.die(n).holdCaption) << n;
        EXPECT_EQ(a.dice.die(n).barVisible, b.dice.die(n).barVisible) << n;
    }
    EXPECT_EQ(a.dice.clearHoldsEnabled, b.dice.clearHoldsEnabled);
    EXPECT_EQ(a.dice.rollPicture, b.dice.rollPicture);
    EXPECT_EQ(a.dice.rollImageVisible, b.dice.rollImageVisible);
    quorbel::DiceArea focusAside = b.dice; // where the keyboard focus is, not the game's
    focusAside.clearHoldsFocused = a.dice.clearHoldsFocused;
    EXPECT_TRUE(a.dice == focusAside);
    EXPECT_EQ(a.phase, b.phase);
    EXPECT_EQ(a.turn, b.turn);
    EXPECT_EQ(a.onTurn, b.onTurn);
    EXPECT_EQ(a.coach, b.coach);
    EXPECT_EQ(a.pace, b.pace);
}

TableState tableOf(TestMain& w) {
    TableState t;
    for (const quorbel::Seat& s : w.game().players) {
        t.names.push_back(s.name);
        t.cards.push_back(s.card);
    }
    t.dice = w.game().dice;
    t.phase = w.game().rollPhase;
    t.turn = w.game().TurnNumber;
    t.onTurn = w.game().playerOnTurn;
    t.coach = w.session().coachOn();
    t.pace = w.session().pace();
    return t;
}

// The journal's folder as a killed copy leaves it.
void copyJournals(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) fs::copy(entry.path(), to / entry.path().filename());
}

ModalScript::Answer resume() {
    return [](QWidget* w) {
        auto* dlg = qobject_cast<quorbel::TfrmNew*>(w);
        ASSERT_NE(dlg, nullptr);
        // The offer comes once the dialog is on screen.
        for (int i = 0; i < 500 && !dlg->btnResume; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_NE(dlg->btnResume, nullptr);
        EXPECT_TRUE(dlg->btnResume->isDefault());
        dlg->btnResume->click();
    };
}

ModalScript::Answer startWithComputer() {
    return [](QWidget* w) {
        auto* dlg = qobject_cast<quorbel::TfrmNew*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->edtPlayer1->setText(QStringLiteral("Ann"));
        dlg->rdoPlayer2->setChecked(true);
        dlg->seatKind[1]->setCurrentText(quorbel::TfrmNew::kindText(quorbel::PlayerKind::Strong));
        dlg->btnOK->click();
    };
}

class MainResumeTest : public MainFixture {
protected:
    fs::path journals() const { return fs::path(state_.path().toStdString()) / "quorbel" / "games"; }
    fs::path left() const { return fs::path(state_.path().toStdString()) / "left"; }

    void act(TestMain& w, auto command) {
        w.handleEvent(command);
        finishRoll(w);
    }
    void roll(TestMain& w) { act(w, [&] { w.session().roll(); }); }
    // The first open category of the seat on turn.
    static ScoreCategory firstOpen(TestMain& w) {
        const quorbel::Card& card = w.game().players[static_cast<std::size_t>(w.game().playerSlot())].card;
        for (std::size_t i = 0; i < card.size(); ++i)
            if (card[i] < 0) return static_cast<ScoreCategory>(i);
        return ScoreCategory{};
    }
    void turn(TestMain& w) {
        roll(w);
        w.scoreBoxClick(firstOpen(w));
        finishRoll(w);
    }
};

// Each game is left at a moment of its own, then a new copy starts on the
// journal as the first one left it, and takes it up with Resume.
TEST_F(MainResumeTest, ALeftGameComesBackAsItWas) {
    enum class Left { Holds, Question, ComputerOnTurn };
    for (const Left how : {Left::Holds, Left::Question, Left::ComputerOnTurn}) {
        SCOPED_TRACE(static_cast<int>(how));
        fs::remove_all(journals());
        fs::remove_all(left());
        TableState before, asked;
        {
            TestMain w;
            ModalScript script;
            script.answerAllYes = true;
            script.then(how == Left::ComputerOnTurn ? startWithComputer() : startAs(QStringLiteral("Ann")));
            start(w);
            if (how == Left::ComputerOnTurn) strategySettled(w);
            w.handleEvent([&] {
                w.session().setCoach(true);
                w.session().setPace(quorbel::ComputerSeats::Pace::Fast);
            });
            turn(w);
            if (how != Left::ComputerOnTurn) {
                turn(w);
                roll(w);
                act(w, [&] { w.session().hold(1); });
                act(w, [&] { w.session().hold(3); });
            }
            if (how == Left::Question) {
                // Left while the question is open: the choice is kept, its answer not.
                script.answerAllYes = false;
                script.then([&](QWidget* box) {
                    asked = tableOf(w);
                    copyJournals(journals(), left());
                    ModalScript::clickButton(box, QMessageBox::No);
                });
                w.scoreBoxClick(ScoreCategory::Quorbel);
            } else {
                before = tableOf(w);
                copyJournals(journals(), left());
            }
        }
        TestMain again;
        again.journalFolder = left();
        ModalScript script;
        script.then(resume());
        TableState askedAgain;
        if (how == Left::Question)
            script.then([&](QWidget* box) {
                EXPECT_TRUE(again.isVisible()); // asked over the table
                askedAgain = tableOf(again);
                ModalScript::clickButton(box, QMessageBox::No);
            });
        start(again);
        EXPECT_EQ(script.log.size(), how == Left::Question ? 2u : 1u) << ::testing::PrintToString(script.log);
        if (how == Left::Question) {
            expectSame(askedAgain, asked);
            EXPECT_EQ(asked.turn, 3);
        } else {
            expectSame(tableOf(again), before);
        }
        EXPECT_TRUE(again.session().coachOn());
        if (how == Left::ComputerOnTurn) {
            // The computer plays on, its turn ending at Ann's.
            EXPECT_TRUE(again.session().computerOnTurn());
            QElapsedTimer waited;
            waited.start();
            while (again.game().playerSlot() != 0 && waited.elapsed() < 30000) {
                QApplication::processEvents(QEventLoop::AllEvents, 5);
                QThread::msleep(1);
            }
            EXPECT_EQ(again.game().playerSlot(), 0);
            EXPECT_EQ(again.game().TurnNumber, 3);
        }
    }
}

// A game left and resumed twice ends with every decision recorded as in the
// same game played without a break.
TEST_F(MainResumeTest, AResumedGameKeepsTheRecordOfAnUnbrokenOne) {
    std::vector<quorbel::SeatGame> unbroken;
    {
        TestMain w;
        ModalScript script;
        script.answerAllYes = true;
        script.then(startAs(QStringLiteral("Ann")));
        script.otherwise = [](QWidget* box) { ModalScript::dismiss(box); };
        start(w);
        for (int t = 0; t < quorbel::turnsPerPlayer; ++t) turn(w);
        unbroken = w.lastGame();
    }
    ASSERT_EQ(unbroken.size(), 1u);
    fs::remove_all(journals());
    std::vector<quorbel::SeatGame> resumed;
    int played = 0;
    for (const int leaveAfter : {4, 9, quorbel::turnsPerPlayer}) {
        TestMain w;
        ModalScript script;
        script.answerAllYes = true;
        script.then(played == 0 ? startAs(QStringLiteral("Ann")) : resume());
        script.otherwise = [](QWidget* box) { ModalScript::dismiss(box); };
        start(w);
        for (; played < leaveAfter; ++played) turn(w);
        resumed = w.lastGame();
    }
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_TRUE(resumed[0].record == unbroken[0].record);
    EXPECT_EQ(resumed[0].name, "Ann");
}

// Whatever the journal holds, a damaged one is told once, in plain words,
// and the game starts fresh; the next start says nothing of it.
TEST_F(MainResumeTest, ADamagedJournalIsToldOnceAndANewGameStarts) {
    fs::create_directories(journals());
    std::ofstream(journals() / "game-1700000000000.sqlite") << "not a journal at all, only words";
    for (int run = 0; run < 2; ++run) {
        TestMain w;
        ModalScript script;
        script.then([](QWidget* dialog) {
            auto* dlg = qobject_cast<quorbel::TfrmNew*>(dialog);
            ASSERT_NE(dlg, nullptr);
            for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
            EXPECT_EQ(dlg->btnResume, nullptr);
            startAs(QStringLiteral("Ann"))(dialog);
        });
        script.otherwise = [](QWidget* box) { ModalScript::dismiss(box); };
        start(w);
        int told = 0;
        for (const std::string& line : script.log) told += line.find("damaged") != std::string::npos;
        EXPECT_EQ(told, run == 0 ? 1 : 0);
        EXPECT_EQ(w.game().TurnNumber, 1);
        EXPECT_EQ(w.game().rollPhase, quorbel::RollPhase::BeforeFirstRoll);
        EXPECT_TRUE(w.game().players[0].card == quorbel::emptyCard());
    }
}

} // namespace
