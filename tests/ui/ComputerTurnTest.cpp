// SPDX-License-Identifier: GPL-3.0-or-later
// A game with the computer at one computer: its turns carried out on the same
// dice and card, the person's controls refused meanwhile except New Game,
// High Scores, Sound and About, F finishing its turn, and what it did told.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>

#include "main/MainImage.h"
#include "MainTestSupport.h"
#include "play/PlayersPanel.h"
#include "standings/StandingsList.h"

using namespace maintest;
using quorbel::PlayerKind;
using quorbel::ScoreCategory;
using quorbel::Seat;

namespace {

class ComputerTurnTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        script.then(startAs(QStringLiteral("Ann")));
        start(w);
        // The same seats again: the dialog closed without Start keeps them.
        w.game().players = {Seat{"Ann"}, Seat{"Robo", PlayerKind::Casual}};
        script.then([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        w.game().NewGame();
        QApplication::processEvents();
        strategySettled(w);
    }

    // Ann rolls once and takes Chance (Yes to finishing early).
    void annPlays() {
        click(w.imgDiceRoll);
        finishRoll(w);
        if (w.game().playerOnTurn != 0) return; // a five of a kind ended the turn
        script.then(yes());
        click(w.box(ScoreCategory::Chance));
    }

    QString said() const { return w.findChild<QLabel*>(QStringLiteral("computerStatus"))->text(); }

    TestMain w;
    ModalScript script;
};

TEST_F(ComputerTurnTest, ThePersonsControlsWaitWhileTheComputerPlaysAndFFinishesItsTurn) {
    ASSERT_NE(w.playersPanel(), nullptr);
    EXPECT_TRUE(w.playersPanel()->isVisible());
    EXPECT_EQ(w.width(), 925 + quorbel::PlayersPanel::width); // the window grew for the standings
    annPlays();
    ASSERT_EQ(w.game().playerOnTurn, 1);
    EXPECT_EQ(w.lblPlayerName->text(), QStringLiteral("Player 2 - Robo"));
    EXPECT_EQ(said(), QStringLiteral("Robo's turn"));
    EXPECT_EQ(w.playersPanel()->status->accessibleName(), QStringLiteral("Robo's turn"));

    // The dice and the card are the computer's: a person's roll, hold or
    // choice changes nothing.
    const auto turn = w.game().TurnNumber;
    const auto phase = w.game().rollPhase;
    click(w.imgDiceRoll);
    key(&w, Qt::Key_R);
    click(w.box(ScoreCategory::Six));
    EXPECT_EQ(w.game().TurnNumber, turn);
    EXPECT_EQ(w.game().rollPhase, phase);
    EXPECT_FALSE(w.game().dice.anyTimerRunning());
    // High Scores and the sound switch stay the person's.
    script.then([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    click(w.btnHighScores);
    EXPECT_EQ(script.log.back().rfind("highScores:", 0), 0u) << script.log.back();
    const bool muted = w.game().pMute;
    click(w.btnMute);
    EXPECT_NE(w.game().pMute, muted);

    key(&w, Qt::Key_F);
    EXPECT_EQ(w.game().playerOnTurn, 0);
    EXPECT_EQ(w.game().TurnNumber, turn + 1);
    int robo = 0;
    for (const quorbel::CategoryInfo& c : quorbel::categories) robo += w.game().storedScore(c.category, 1) >= 0;
    EXPECT_EQ(robo, 1); // one box, or the Quorbel box by a five of a kind
    // What the computer did, then whose turn it is.
    EXPECT_TRUE(said().startsWith(QStringLiteral("Robo "))) << said().toStdString();
    EXPECT_TRUE(said().endsWith(QStringLiteral("\nAnn's turn"))) << said().toStdString();
    // The screen reader reads what the screen shows: whose turn it is last.
    EXPECT_EQ(w.playersPanel()->status->accessibleName(), said());
    EXPECT_EQ(w.lblPlayerName->text(), QStringLiteral("Player 1 - Ann"));
    // No question was put to anyone for the computer's choice.
    for (const std::string& line : script.log) EXPECT_EQ(line.rfind("ask:", 0) == 0 && line.find("Robo") != std::string::npos, false);
}

TEST_F(ComputerTurnTest, APacedTurnShowsEachActionAndTellsWhatTheComputerDid) {
    annPlays();
    ASSERT_EQ(w.game().playerOnTurn, 1);
    key(&w, Qt::Key_P); // fast
    QStringList heard;
    QElapsedTimer clock;
    clock.start();
    while (w.game().playerOnTurn == 1 && clock.elapsed() < 20000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (heard.isEmpty() || heard.back() != said()) heard << said();
    }
    ASSERT_EQ(w.game().playerOnTurn, 0) << "the computer's turn did not end";
    const QString all = heard.join(QStringLiteral(" | "));
    EXPECT_TRUE(all.contains(QStringLiteral("Robo chooses")) || all.contains(QStringLiteral("Robo gives up")) ||
                w.game().storedScore(ScoreCategory::Quorbel, 1) > 0)
        << all.toStdString();
}

TEST_F(ComputerTurnTest, TheLastChoiceIsToldBeforeTheResults) {
    w.game().players = {Seat{"Robo", PlayerKind::Casual}, Seat{"Bot", PlayerKind::Casual}};
    script.then([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    w.game().NewGame();
    QApplication::processEvents();
    QString heard; // the latest news as the results window opens
    script.then([&](QWidget* results) {
        heard = w.playersPanel()->status->accessibleName();
        static_cast<QDialog*>(results)->reject();
    });
    for (int turn = 0; turn < 26 && !w.game().gameOver(); ++turn) key(&w, Qt::Key_F);
    ASSERT_TRUE(w.game().gameOver());
    ASSERT_FALSE(heard.isEmpty()) << "no results window";
    // Bot had the last turn (the game is seeded: it ends on a choice).
    EXPECT_TRUE(heard.startsWith(QStringLiteral("Bot chooses")) || heard.startsWith(QStringLiteral("Bot gives up")))
        << heard.toStdString();
    // Once the game is over it is nobody's turn.
    EXPECT_FALSE(said().contains(QStringLiteral("'s turn"))) << said().toStdString();
}

TEST_F(ComputerTurnTest, TheStandingsAndTheNewsAreCurrentUnderEveryHandOverNotice) {
    w.game().players = {Seat{"Ann"}, Seat{"Robo", PlayerKind::Casual}, Seat{"Bob"}};
    script.then([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    w.game().NewGame();
    QApplication::processEvents();
    // Under each notice: every standing is its card's total, and the news
    // says what the player before did when that was the computer.
    QStringList seen; // each notice, and what was found under it
    const auto underNotice = [&](QWidget* notice) {
        const QString text = static_cast<QMessageBox*>(notice)->text();
        const auto& rows = w.playersPanel()->standings->rows();
        bool current = rows.size() == w.game().players.size();
        for (std::size_t s = 0; current && s < rows.size(); ++s) current = rows[s].total == w.game().totals(s).grandTotal;
        const bool robo = text.startsWith(QStringLiteral("Bob")) && w.game().storedScore(ScoreCategory::Quorbel, 1) <= 0;
        const bool told =
            said().startsWith(QStringLiteral("Robo chooses ")) || said().startsWith(QStringLiteral("Robo gives up "));
        seen << text + (current ? QStringLiteral(": standings current") : QStringLiteral(": standings behind")) +
                    (robo && !told ? QStringLiteral(", untold: ") + said() : QString());
        ModalScript::clickButton(notice, QMessageBox::Ok);
    };
    script.answerAllYes = true; // the notices are answered below
    for (int round = 0; round < 2; ++round) {
        click(w.imgDiceRoll);             // Ann's turn, then Robo's: no notice
        finishRoll(w);
        if (w.game().playerOnTurn == 0) click(w.box(round == 0 ? ScoreCategory::Chance : ScoreCategory::Six));
        script.then(underNotice);
        key(&w, Qt::Key_F);               // Robo chooses; "Bob Ready"
        ASSERT_EQ(w.game().playerOnTurn, 2);
        script.then(underNotice);         // "Ann Ready"
        click(w.imgDiceRoll);
        finishRoll(w);
        if (w.game().playerOnTurn != 2) continue; // a five of a kind ended the turn
        click(w.box(round == 0 ? ScoreCategory::Chance : ScoreCategory::Six));
    }
    ASSERT_GE(seen.size(), 3);
    for (const QString& line : seen) EXPECT_TRUE(line.endsWith(QStringLiteral("Ready: standings current"))) << line.toStdString();
}

TEST_F(ComputerTurnTest, NoFocusFrameSitsOnTheComputersCardWhileItPlays) {
    script.answerAllYes = true;
    click(w.imgDiceRoll);
    finishRoll(w);
    ASSERT_EQ(w.game().playerOnTurn, 0);
    key(&w, Qt::Key_Up); // the last open box, chosen from the keyboard: it keeps the focus
    QWidget* chosen = w.focusWidget();
    key(&w, Qt::Key_Return);
    ASSERT_EQ(w.game().playerOnTurn, 1);
    auto* frame = w.findChild<QWidget*>(QStringLiteral("focusOutline"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(w.focusWidget(), chosen);
    EXPECT_FALSE(frame->isVisible());
    key(&w, Qt::Key_F);
    ASSERT_EQ(w.game().playerOnTurn, 0);
    EXPECT_TRUE(frame->isVisible()); // back with Ann's turn
}

TEST_F(ComputerTurnTest, ASoloGameKeepsTheDesignWindow) {
    script.then(startAs(QStringLiteral("Ann")));
    w.game().players = {Seat{"Ann"}};
    script.then([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    w.game().NewGame();
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(925, 470));
    EXPECT_FALSE(w.playersPanel()->isVisible());
}

} // namespace
