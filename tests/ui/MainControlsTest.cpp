// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls where the window, not the game, could go wrong:
// the hold controls as shown, the focus rule of Clear All Holds, clicks on
// the read-only boxes, the all-held message, the sound switch, the plain
// high-score view and the real dice timers.

#include <QElapsedTimer>
#include <QEventLoop>

#include "main/MainImage.h"
#include "MainTestSupport.h"

using namespace maintest;
using quorbel::ScoreCategory;

namespace {

using Log = std::vector<std::string>;

class MainControls : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        script.then(startAs(QStringLiteral("Ann")));
        start(w);
        ASSERT_EQ(script.log, Log{"newGame"});
        ASSERT_EQ(QApplication::activeWindow(), &w);
        w.sounds.clear();
    }

    void roll() {
        click(w.imgDiceRoll);
        finishRoll(w);
    }

    // Hold state as the player sees it: captions, bars, Clear All Holds.
    void expectHolds(std::array<bool, 5> held) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(w.spdDice[i]->isChecked(), held[i]);
            EXPECT_EQ(w.spdDice[i]->text(), held[i] ? QStringLiteral("Release") : QStringLiteral("Hold"));
            EXPECT_EQ(w.shpDice[i]->isVisible(), held[i]);
        }
        const bool any = std::find(held.begin(), held.end(), true) != held.end();
        EXPECT_EQ(w.btnClearHolds->isEnabled(), any);
    }

    TestMain w;
    ModalScript script;
};

TEST_F(MainControls, HoldsByImageAndButtonShowCaptionsBarsAndClearAllHolds) {
    roll();
    ASSERT_EQ(w.lblRoll->text(), QStringLiteral("Roll 1"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(w.imgDice[i]->isVisible());

    w.sounds.clear();
    click(w.imgDice[1]);
    expectHolds({false, true, false, false, false});
    click(w.spdDice[1]); // the same die's button undoes the image's hold
    expectHolds({false, false, false, false, false});
    click(w.spdDice[0]);
    click(w.imgDice[4]);
    expectHolds({true, false, false, false, true});
    EXPECT_EQ(w.sounds, std::vector<Sound>(4, Sound::Hold)); // releasing too

    // The player's click on Clear All Holds takes the focus: release sound.
    w.sounds.clear();
    click(w.btnClearHolds);
    expectHolds({false, false, false, false, false});
    EXPECT_EQ(w.sounds, std::vector<Sound>{Sound::Release});
    EXPECT_FALSE(w.game().dice.clearHoldsFocused); // disabled, so it lost the focus

    // The clearing at the start of the next turn is silent.
    click(w.imgDice[2]);
    w.sounds.clear();
    script.answerAllYes = true;
    click(w.box(ScoreCategory::Chance));
    EXPECT_EQ(w.lblRoll->text(), QStringLiteral("Roll Dice"));
    expectHolds({false, false, false, false, false});
    EXPECT_EQ(std::count(w.sounds.begin(), w.sounds.end(), Sound::Release), 0);
}

TEST_F(MainControls, ScoreBoxClicksRunTheirRuleAndEndWithTheFocusOnButton1) {
    // Before the first roll a click asks nothing and changes nothing.
    click(w.box(ScoreCategory::One));
    EXPECT_EQ(script.log.size(), 1u);
    EXPECT_EQ(w.focusWidget(), w.Button1);

    roll();
    QLineEdit* chance = w.box(ScoreCategory::Chance);
    ASSERT_FALSE(chance->text().isEmpty()); // Chance always previews
    const QString shown = chance->text();

    script.then(no());
    click(chance);
    EXPECT_EQ(script.log.back(),
              "ask:You still have more rolls.\n\nAre you sure you want to finish your turn?");
    EXPECT_EQ(chance->palette().color(QPalette::Text), QColor(0, 255, 255));

    w.btnAbout->setFocus();
    script.then(yes());
    click(chance);
    EXPECT_EQ(chance->text(), shown);
    EXPECT_EQ(chance->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(chance->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(w.edtGrandTotal->text(), shown);
    EXPECT_EQ(w.game().TurnNumber, 2);
    EXPECT_EQ(w.focusWidget(), w.Button1);

    // A committed box and the total boxes only move the focus.
    const std::size_t asked = script.log.size();
    w.btnAbout->setFocus();
    click(chance);
    click(w.edtGrandTotal);
    EXPECT_EQ(script.log.size(), asked);
    EXPECT_EQ(w.focusWidget(), w.Button1);
}

TEST_F(MainControls, AllDiceHeldGivesTheMessageAndNoRoll) {
    roll();
    for (quorbel::MainImage* die : w.imgDice) click(die);
    w.sounds.clear();
    script.then(ok());
    click(w.imgDiceRoll);
    EXPECT_EQ(script.log.back(),
              "message:You have all you dice on hold.\n\nRemove at least one hold and roll again.");
    EXPECT_EQ(w.lblRoll->text(), QStringLiteral("Roll 1"));
    EXPECT_TRUE(w.sounds.empty());
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(w.imgDice[i]->isVisible());
        EXPECT_FALSE(w.tmrDice[i]->isActive());
    }
}

TEST_F(MainControls, SoundSwitchChangesGlyphAndFlagEvenWhenTheGlyphFails) {
    const qint64 designGlyph = w.btnMute->icon().cacheKey();
    click(w.btnMute);
    EXPECT_TRUE(w.game().pMute);
    const qint64 muteGlyph = w.btnMute->icon().cacheKey();
    EXPECT_NE(muteGlyph, designGlyph);
    click(w.btnMute);
    EXPECT_FALSE(w.game().pMute);
    EXPECT_NE(w.btnMute->icon().cacheKey(), muteGlyph);
    EXPECT_EQ(w.btnMute->toolTip(), QStringLiteral("Sound On/Off (S)"));

    // Muted, a roll plays no rattle.
    click(w.btnMute);
    w.sounds.clear();
    roll();
    EXPECT_TRUE(w.sounds.empty());

    // A glyph that does not load is told once in the run, naming the file;
    // the sound switches all the same and the button keeps its glyph.
    w.assetFolder = assetCopyWithout(QStringLiteral("Sound.bmp"));
    script.then(ok());
    const qint64 before = w.btnMute->icon().cacheKey();
    click(w.btnMute);
    ASSERT_EQ(script.log.size(), 2u);
    EXPECT_EQ(script.log[1], "message:The picture “" + w.assetFolder + "Images/Sound.bmp” is missing.\n\n"
                             "The game goes on without it.");
    EXPECT_FALSE(w.game().pMute);
    EXPECT_EQ(w.btnMute->icon().cacheKey(), before);
    click(w.btnMute);
    click(w.btnMute);
    EXPECT_FALSE(w.game().pMute);
    EXPECT_EQ(script.log.size(), 2u);
}

TEST_F(MainControls, PlainHighScoreViewLeavesTheGameUntouched) {
    roll();
    click(w.imgDice[0]);
    const quorbel::DiceArea dice = w.game().dice;
    const auto boxes = w.game().boxes;
    const quorbel::RollPhase phase = w.game().rollPhase;

    bool narrowed = false, newGameHidden = false;
    script.then([&](QWidget* window) {
        auto* hs = qobject_cast<quorbel::TfrmHighScores*>(window);
        ASSERT_NE(hs, nullptr);
        narrowed = hs->frameGeometry().width() <= 425;
        newGameHidden = !hs->btnNewGame->isVisible() && !hs->btnClose->isVisible();
        hs->reject(); // its close box
    });
    click(w.btnHighScores);

    EXPECT_EQ(script.log.back(), "highScores:The Top 10");
    EXPECT_TRUE(narrowed);
    EXPECT_TRUE(newGameHidden);
    EXPECT_TRUE(w.game().dice == dice);
    for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(w.game().boxes[i].number, boxes[i].number);
    EXPECT_EQ(w.game().rollPhase, phase);
}

TEST_F(MainControls, RealTimersTumbleTheDiceAfterTheRattleAndStop) {
    click(w.imgDiceRoll);
    // The timers run from the roll's start; the rattle (recorded here) would
    // have blocked before the first tick.
    for (QTimer* t : w.tmrDice) EXPECT_TRUE(t->isActive());
    EXPECT_FALSE(w.imgDiceRoll->isEnabled());

    QElapsedTimer clock;
    clock.start();
    while (w.game().dice.anyTimerRunning() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    EXPECT_FALSE(w.game().dice.anyTimerRunning());
    for (QTimer* t : w.tmrDice) EXPECT_FALSE(t->isActive());
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(w.game().dice.die(n).ticks, quorbel::stopCount(n) + 1);
    EXPECT_TRUE(w.imgDiceRoll->isEnabled());
    EXPECT_FALSE(w.box(ScoreCategory::Chance)->text().isEmpty());
}

} // namespace

// However the last turn ended, and however soon after its question, R rolls
// at once: the dice tumble and show and the label names the roll. Nothing of
// the roll before (its tumble, its previews) reaches the new turn's card.
TEST_F(MainControls, ARollRightAfterATurnEndedTumblesAndShowsAtOnce) {
    const auto clickOn = [this](ScoreCategory category) { return [this, category] { click(w.box(category)); }; };
    const auto enterOn = [this](ScoreCategory category) {
        return [this, category] {
            w.box(category)->setFocus(Qt::OtherFocusReason);
            key(&w, Qt::Key_Return);
        };
    };
    const auto newGame = [this] {
        script.then(startAs(QStringLiteral("Ann"))); // the question gets Yes
        key(&w, Qt::Key_N);
    };
    const struct {
        const char* how;
        int roll;                    // the roll (1 to 3) whose tumble the end comes in
        std::function<void()> ender; // tried at once, and again until the turn has ended
    } cases[] = {
        {"a box clicked in the first roll, the questions answered Yes", 1, clickOn(ScoreCategory::One)},
        {"Enter on a box in the third roll, no question", 3, enterOn(ScoreCategory::Two)},
        {"New Game in the middle of a roll", 2, newGame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        script.answerAllYes = true;
        while (static_cast<int>(w.game().rollPhase) < c.roll - 1) roll();
        key(&w, Qt::Key_R);
        ASSERT_TRUE(w.game().dice.anyTimerRunning());
        QElapsedTimer clock;
        clock.start();
        while (w.game().rollPhase != quorbel::RollPhase::BeforeFirstRoll && clock.elapsed() < 5000) {
            c.ender();
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_EQ(text(w.lblRoll->text()), "Roll Dice");
        script.answerAllYes = false;
        const int turn = w.game().TurnNumber;

        key(&w, Qt::Key_R);
        // The label, then per die: shown, tumbling.
        std::string rolled = text(w.lblRoll->text());
        for (std::size_t i = 0; i < 5; ++i)
            rolled += std::string(" ") + (w.imgDice[i]->isVisible() ? "s" : "-") + (w.tmrDice[i]->isActive() ? "t" : "-");
        EXPECT_EQ(rolled, "Roll 1 st st st st st");
        while (w.game().dice.anyTimerRunning() && clock.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // The previews are this roll's.
        int sum = 0;
        for (int n = 1; n <= 5; ++n) sum += w.game().dice.die(n).face;
        EXPECT_EQ(w.game().TurnNumber, turn);
        EXPECT_EQ(text(w.lblRoll->text()), "Roll 1");
        EXPECT_EQ(text(w.box(ScoreCategory::Chance)->text()), std::to_string(sum));
    }
}
