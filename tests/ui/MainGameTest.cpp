// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played through the real widgets: rolls, holds and commits by
// clicks, the questions answered, the result screen with the new place
// highlighted, then New Game, and at the end of the next game Close.

#include <QLabel>

#include "main/MainImage.h"
#include "MainTestSupport.h"

using namespace maintest;
using quorbel::ScoreCategory;

namespace {

class MainGame : public MainFixture {
protected:
    // Plays one game to its last commit: each turn rolls once, holds die 1
    // and rolls again, then clicks the first open box (Yes to every question).
    // A five of a kind ends a turn by itself.
    void playGame() {
        script.answerAllYes = true;
        for (int guard = 0; w.game().TurnNumber <= 13 && guard < 40; ++guard) {
            const int turn = w.game().TurnNumber;
            click(w.imgDiceRoll);
            finishRoll(w);
            if (w.game().TurnNumber != turn) continue; // scored at once
            click(w.imgDice[0]);
            ASSERT_TRUE(w.spdDice[0]->isChecked());
            click(w.imgDiceRoll);
            finishRoll(w);
            if (w.game().TurnNumber != turn) continue;
            EXPECT_EQ(w.lblRoll->text(), QStringLiteral("Roll 2"));
            for (const quorbel::CategoryInfo& c : quorbel::categories) {
                QLineEdit* box = w.box(c.category);
                if (box->palette().color(QPalette::Text) == QColor(Qt::black)) continue;
                if (c.category == ScoreCategory::Quorbel && !box->text().isEmpty()) continue;
                click(box);
                break;
            }
            if (turn < 13) ASSERT_EQ(w.game().TurnNumber, turn + 1) << "turn " << turn;
            else break; // the end of the game may already have started the next
        }
    }

    // Answers the result screen: checks the highlighted place, then presses
    // New Game or Close.
    ModalScript::Answer resultScreen(bool newGame) {
        return [this, newGame](QWidget* window) {
            auto* hs = qobject_cast<quorbel::TfrmHighScores*>(window);
            ASSERT_NE(hs, nullptr);
            place = hs->NewTopScorePlace;
            ASSERT_GE(place, 1);
            const QLabel* name = hs->lblHSName[static_cast<std::size_t>(place - 1)];
            highlighted = name->font().bold() &&
                          name->palette().color(QPalette::WindowText) == QColor(0, 0, 255);
            buttons = hs->btnNewGame->isVisible() && hs->btnClose->isVisible();
            expectedCaption = "Ann's Score " + text(w.edtGrandTotal->text());
            (newGame ? hs->btnNewGame : hs->btnClose)->click();
        };
    }

    TestMain w;
    ModalScript script;
    int place = 0;
    bool highlighted = false;
    bool buttons = false;
    std::string expectedCaption;
};

TEST_F(MainGame, TwoGamesEndInTheResultScreenThenNewGameThenClose) {
    script.then(startAs(QStringLiteral("Ann")));
    start(w);

    // The first game's score takes place 1 of the fresh table; New Game.
    bool gameOverShown = false;
    script.then([&](QWidget* window) {
        gameOverShown = w.lblRoll->text() == QStringLiteral("Game Over");
        resultScreen(true)(window);
    });
    script.then(startAs(QStringLiteral("Ann")));
    playGame();
    ASSERT_NE(std::find(script.log.begin(), script.log.end(), "highScores:" + expectedCaption),
              script.log.end());
    EXPECT_TRUE(gameOverShown);
    EXPECT_EQ(place, 1);
    EXPECT_TRUE(highlighted);
    EXPECT_TRUE(buttons);
    EXPECT_EQ(script.log.back(), "newGame");
    EXPECT_EQ(w.game().TurnNumber, 1);
    EXPECT_EQ(w.lblRoll->text(), QStringLiteral("Roll Dice"));
    for (QLineEdit* box : w.scoreBoxes) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(w.isVisible());

    // The second game: Close ends the program by closing the main window.
    script.then(resultScreen(false));
    playGame();
    for (const std::string& entry : script.log)
        EXPECT_EQ(entry.rfind("unexpected", 0), std::string::npos) << entry;
    EXPECT_GE(place, 1);
    EXPECT_TRUE(highlighted);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.lblRoll->text(), QStringLiteral("Game Over"));
}

} // namespace
