// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears from the main window: the names of the score and
// total boxes, the dice, the hold buttons and the roll image through a fresh
// game, a roll, holds, the last roll and a commit, and the press action of
// the roll image.

#include <QAccessible>

#include <algorithm>
#include <vector>

#include "GameTexts.h"
#include "main/MainImage.h"
#include "MainTestSupport.h"

using namespace maintest;
using quorbel::ScoreCategory;

namespace {

QString spoken(QObject* control, QAccessible::Text which = QAccessible::Name) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    return a ? a->text(which) : QStringLiteral("<no interface>");
}

QStringList actions(QObject* control) {
    QAccessibleActionInterface* a = QAccessible::queryAccessibleInterface(control)->actionInterface();
    return a ? a->actionNames() : QStringList();
}

class MainAccessibility : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        script.then(startAs(QStringLiteral("Ann")));
        start(w);
        ASSERT_EQ(script.log, std::vector<std::string>{"newGame"});
    }

    void roll() {
        click(w.imgDiceRoll);
        finishRoll(w);
    }

    int face(int n) { return w.game().dice.die(n).face; }

    // Each box by its caption: the preview the shown faces give, or open.
    void expectUpperPreviews() {
        for (int value = 1; value <= 6; ++value) {
            int points = 0;
            for (int n = 1; n <= 5; ++n) points += face(n) == value ? value : 0;
            const auto c = static_cast<ScoreCategory>(value - 1);
            const QString caption = quorbel::categoryCaption(c);
            EXPECT_EQ(spoken(w.box(c)), points ? QStringLiteral("%1: %2, preview").arg(caption).arg(points)
                                               : caption + QStringLiteral(": open"));
        }
    }

    int sumOfFaces() {
        int sum = 0;
        for (int n = 1; n <= 5; ++n) sum += face(n);
        return sum;
    }

    TestMain w;
    ModalScript script;
};

TEST_F(MainAccessibility, FreshGameNamesEveryControl) {
    for (const quorbel::CategoryInfo& c : quorbel::categories)
        EXPECT_EQ(spoken(w.box(c.category)), quorbel::categoryCaption(c.category) + QStringLiteral(": open"));
    EXPECT_EQ(spoken(w.box(ScoreCategory::One), QAccessible::Description),
              QStringLiteral("Count and add only ones"));

    const std::pair<QWidget*, const char*> named[] = {
        {w.edtUTotalScore, "Upper Section Total: 0"},
        {w.edtUBonus, "Bonus: 0"},
        {w.edtUTotal, "Upper Total: 0"},
        {w.edtLowerTotal, "Lower Total: 0"},
        {w.edtGrandTotal, "Grand Total: 0"},
        {w.imgDiceRoll, "Roll the dice"},
        {w.btnClearHolds, "Clear All Holds"},
        {w.btnNew, "New Game"},
        {w.btnHighScores, "High Scores"},
        {w.btnMute, "Sound: on"},
        {w.btnAbout, "About"},
    };
    for (const auto& [control, name] : named) EXPECT_EQ(spoken(control), QString::fromLatin1(name));
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(spoken(w.imgDice[n - 1]), QStringLiteral("Die %1: not rolled").arg(n));
        EXPECT_EQ(spoken(w.spdDice[n - 1]), QStringLiteral("Hold die %1").arg(n));
    }

    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.imgDiceRoll)->role(), QAccessible::Button);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.imgDice[0])->role(), QAccessible::Graphic);

    click(w.btnMute);
    EXPECT_EQ(spoken(w.btnMute), QStringLiteral("Sound: off"));

    // The focus sink, below the window's edge, is no part of the window a
    // screen reader meets; every control that is stays in it.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
    std::vector<QObject*> children;
    for (int i = 0; i < window->childCount(); ++i) {
        children.push_back(window->child(i)->object());
        EXPECT_EQ(window->indexOfChild(window->child(i)), i);
    }
    EXPECT_EQ(std::count(children.begin(), children.end(), w.Button1), 0);
    for (QObject* control : std::initializer_list<QObject*>{w.btnNew, w.btnAbout, w.upperSection, w.pnlDice})
        EXPECT_EQ(std::count(children.begin(), children.end(), control), 1) << control->objectName().toStdString();
}

TEST_F(MainAccessibility, PressingTheRollImageRollsAndTheNamesFollowTheDice) {
    ASSERT_TRUE(actions(w.imgDiceRoll).contains(QAccessibleActionInterface::pressAction()));
    QAccessible::queryAccessibleInterface(w.imgDiceRoll)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.lblRoll->text(), QStringLiteral("Roll Dice")); // the press comes from the event loop
    QApplication::processEvents();
    ASSERT_EQ(w.lblRoll->text(), QStringLiteral("Roll 1"));

    // Tumbling: no faces yet, and no press action while the image is disabled.
    EXPECT_EQ(spoken(w.imgDiceRoll), QStringLiteral("Roll the dice: rolling"));
    EXPECT_FALSE(actions(w.imgDiceRoll).contains(QAccessibleActionInterface::pressAction()));
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(spoken(w.imgDice[n - 1]), QStringLiteral("Die %1: rolling").arg(n));

    finishRoll(w);
    EXPECT_EQ(spoken(w.imgDiceRoll), QStringLiteral("Roll the dice"));
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(spoken(w.imgDice[n - 1]), QStringLiteral("Die %1: %2").arg(n).arg(face(n)));
        EXPECT_EQ(w.imgDice[n - 1]->accessibleName(), spoken(w.imgDice[n - 1]));
    }
    expectUpperPreviews();
    EXPECT_EQ(spoken(w.box(ScoreCategory::Chance)), QStringLiteral("Chance: %1, preview").arg(sumOfFaces()));
    EXPECT_EQ(spoken(w.box(ScoreCategory::Quorbel)), QStringLiteral("Quorbel: open")); // never a preview
}

TEST_F(MainAccessibility, HoldsLastRollAndCommit) {
    roll();
    click(w.spdDice[1]);
    const int held = face(2);
    EXPECT_EQ(spoken(w.imgDice[1]), QStringLiteral("Die 2: %1, held").arg(held));
    EXPECT_EQ(spoken(w.spdDice[1]), QStringLiteral("Release die 2"));
    EXPECT_EQ(spoken(w.spdDice[0]), QStringLiteral("Hold die 1"));

    // A held die keeps its name through the tumble of the others.
    click(w.imgDiceRoll);
    EXPECT_EQ(spoken(w.imgDice[1]), QStringLiteral("Die 2: %1, held").arg(held));
    EXPECT_EQ(spoken(w.imgDice[0]), QStringLiteral("Die 1: rolling"));
    finishRoll(w);

    roll(); // the third: the roll image goes and takes no press
    ASSERT_EQ(w.lblRoll->text(), QStringLiteral("Roll 3"));
    ASSERT_EQ(script.log, std::vector<std::string>{"newGame"}); // no five of a kind with this seed
    EXPECT_EQ(spoken(w.imgDiceRoll), QStringLiteral("Roll the dice: no rolls left"));
    EXPECT_FALSE(actions(w.imgDiceRoll).contains(QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(spoken(w.imgDice[1]), QStringLiteral("Die 2: %1, held").arg(held));
    expectUpperPreviews();

    const int sum = sumOfFaces();
    click(w.box(ScoreCategory::Chance));
    ASSERT_EQ(w.lblRoll->text(), QStringLiteral("Roll Dice"));
    EXPECT_EQ(spoken(w.box(ScoreCategory::Chance)), QStringLiteral("Chance: %1, scored").arg(sum));
    EXPECT_EQ(spoken(w.edtLowerTotal), QStringLiteral("Lower Total: %1").arg(sum));
    EXPECT_EQ(spoken(w.edtGrandTotal), QStringLiteral("Grand Total: %1").arg(sum));
    EXPECT_EQ(spoken(w.edtUTotal), QStringLiteral("Upper Total: 0"));
    EXPECT_EQ(spoken(w.box(ScoreCategory::One)), QStringLiteral("Ones: open")); // previews cleared
    EXPECT_EQ(spoken(w.imgDiceRoll), QStringLiteral("Roll the dice"));
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(spoken(w.imgDice[n - 1]), QStringLiteral("Die %1: not rolled").arg(n));
        EXPECT_EQ(spoken(w.spdDice[n - 1]), QStringLiteral("Hold die %1").arg(n));
    }
}

// A screen reader announces a changed name: the ticks of a tumble that stop
// no die change none.
TEST_F(MainAccessibility, TumbleTicksChangeNoNamesUntilADieStops) {
    std::vector<QWidget*> controls{w.imgDiceRoll};
    for (QWidget* c : w.scoreBoxes) controls.push_back(c);
    for (int i = 0; i < 5; ++i) controls.insert(controls.end(), {w.imgDice[i], w.spdDice[i]});
    const auto names = [&] {
        QStringList all;
        for (QWidget* c : controls) all << spoken(c);
        return all;
    };

    click(w.imgDiceRoll);
    const QStringList tumbling = names();
    for (int tick = 0; tick < quorbel::stopCount(1); ++tick) {
        for (int n = 1; n <= 5; ++n) w.tmrDiceTimer(n);
        ASSERT_EQ(names(), tumbling) << "tick " << tick;
    }
    w.tmrDiceTimer(1); // die 1 stops
    EXPECT_EQ(spoken(w.imgDice[0]), QStringLiteral("Die 1: %1").arg(face(1)));
    EXPECT_EQ(spoken(w.imgDice[1]), QStringLiteral("Die 2: rolling"));
}


// The actions assistive technology offers act on the game, as clicks do: a
// hold button's toggle and a die's press hold or release the die, a box's
// press commits it with the click's questions.
TEST_F(MainAccessibility, ActionsOfHoldButtonsDiceAndBoxesPlayTheGame) {
    const auto act = [](QObject* control, const QString& action) {
        QAccessibleActionInterface* a = QAccessible::queryAccessibleInterface(control)->actionInterface();
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->actionNames().contains(action)) << text(a->actionNames().join(','));
        a->doAction(action);
        QApplication::processEvents(); // the action comes from the event loop, as a click
    };
    const auto expectHeld = [&](int n, bool held) {
        EXPECT_EQ(w.game().dice.die(n).held, held);
        EXPECT_EQ(w.spdDice[n - 1]->isChecked(), held);
        EXPECT_EQ(w.btnClearHolds->isEnabled(), held);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w.spdDice[n - 1])->state().checked, held);
        EXPECT_EQ(spoken(w.imgDice[n - 1]), QStringLiteral("Die %1: %2%3").arg(n).arg(face(n)).arg(held ? ", held" : ""));
    };

    // No action before the dice are out.
    EXPECT_TRUE(actions(w.spdDice[1]).isEmpty());
    EXPECT_FALSE(actions(w.imgDice[1]).contains(QAccessibleActionInterface::pressAction()));
    roll();

    act(w.spdDice[1], QAccessibleActionInterface::toggleAction());
    expectHeld(2, true);
    EXPECT_EQ(spoken(w.spdDice[1]), QStringLiteral("Release die 2"));
    act(w.imgDice[1], QAccessibleActionInterface::pressAction());
    expectHeld(2, false);
    act(w.imgDice[3], QAccessibleActionInterface::pressAction());
    expectHeld(4, true);

    // The held die stays out of the next roll.
    const int kept = face(4);
    roll();
    EXPECT_EQ(face(4), kept);
    EXPECT_EQ(w.game().dice.die(4).ticks, 0);

    QObject* chance = w.box(ScoreCategory::Chance);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(chance)->role(), QAccessible::Button);
    const int sum = sumOfFaces();
    script.then(no());
    act(chance, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(script.log.back(), "ask:You still have more rolls.\n\nAre you sure you want to finish your turn?");
    EXPECT_EQ(spoken(chance), QStringLiteral("Chance: %1, preview").arg(sum));
    script.then(yes());
    act(chance, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(spoken(chance), QStringLiteral("Chance: %1, scored").arg(sum));
    EXPECT_EQ(w.game().TurnNumber, 2);
    EXPECT_EQ(w.lblRoll->text(), QStringLiteral("Roll Dice"));
}

} // namespace
