// SPDX-License-Identifier: GPL-3.0-or-later
// While a question is open nothing reaches the main window under it: the
// actions assistive technology offers on its controls (press, toggle) are
// refused as a click on it is, then and after the question, so one turn can
// never score two boxes or roll behind a question.

#include <QAccessible>
#include <QElapsedTimer>

#include "GameTexts.h"
#include "main/MainImage.h"
#include "MainTestSupport.h"

using namespace maintest;
using quorbel::ScoreCategory;

namespace {

// What the player can see of the game, and what it has said.
struct Seen {
    QStringList boxes;
    QString roll;
    std::vector<int> faces;
    std::vector<bool> held;
    std::vector<bool> holdButtons;
    bool clearHolds = false;
    bool muted = false;
    int turn = 0;
    std::size_t sounds = 0;
    bool coach = false, coachSwitch = false;
    QString coachLine;
    bool operator==(const Seen&) const = default;
};

Seen seen(TestMain& w) {
    Seen s;
    for (const quorbel::CategoryInfo& c : quorbel::categories) s.boxes << w.box(c.category)->text();
    s.boxes << w.edtUTotal->text() << w.edtLowerTotal->text() << w.edtGrandTotal->text();
    s.roll = w.lblRoll->text();
    for (int n = 1; n <= 5; ++n) {
        s.faces.push_back(w.game().dice.die(n).face);
        s.held.push_back(w.game().dice.die(n).held);
        s.holdButtons.push_back(w.spdDice[static_cast<std::size_t>(n - 1)]->isChecked());
    }
    s.clearHolds = w.btnClearHolds->isEnabled();
    s.muted = w.game().pMute;
    s.turn = w.game().TurnNumber;
    s.sounds = w.sounds.size();
    s.coach = w.coachOn();
    s.coachSwitch = w.btnCoach->isChecked();
    s.coachLine = w.coachText();
    return s;
}

// Long enough for every way an action is carried out: the next pass of the
// event loop, and a button's animated click (100 ms).
void runEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class ModalGate : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        script.then(startAs(QStringLiteral("Ann")));
        start(w);
        click(w.imgDiceRoll);
        finishRoll(w);
        click(w.imgDice[0]); // a held die, so Clear All Holds has something to do
        ASSERT_TRUE(w.game().dice.die(1).held);
    }

    TestMain w;
    ModalScript script;
};

TEST_F(ModalGate, AccessibleActionsDuringAQuestionChangeNothing) {
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const std::vector<std::pair<QString, QWidget*>> actions = {
        {press, w.box(ScoreCategory::Two)},   {press, w.box(ScoreCategory::Chance)},
        {press, w.box(ScoreCategory::One)},   {press, w.imgDiceRoll},
        {press, w.imgDice[0]},                {press, w.imgDice[2]},
        {toggle, w.spdDice[1]},               {toggle, w.spdDice[0]},
        {press, w.btnClearHolds},             {press, w.btnNew},
        {press, w.btnHighScores},             {press, w.btnMute},
        {press, w.btnAbout},                  {press, w.btnHint},
        {toggle, w.btnCoach},                 {press, w.btnReview},
        {press, w.btnStatistics},
    };
    const Seen before = seen(w);
    std::vector<std::string> notOffered;
    bool duringQuestion = false;
    script.then([&](QWidget* question) {
        for (const auto& [action, control] : actions) {
            QAccessibleActionInterface* a = QAccessible::queryAccessibleInterface(control)->actionInterface();
            if (!a || !a->actionNames().contains(action)) {
                notOffered.push_back(control->objectName().toStdString());
                continue;
            }
            a->doAction(action);
        }
        runEventsFor(300);
        duringQuestion = seen(w) == before;
        ModalScript::clickButton(question, QMessageBox::No);
    });
    click(w.box(ScoreCategory::One));

    // The one question of the click, answered No; no second question, no
    // window, no roll; nothing queued runs after it either.
    runEventsFor(300);
    EXPECT_EQ(script.log, (std::vector<std::string>{
                              "newGame", "ask:You still have more rolls.\n\nAre you sure you want to finish your turn?"}));
    EXPECT_TRUE(notOffered.empty()) << notOffered.front();
    EXPECT_TRUE(duringQuestion);
    EXPECT_TRUE(seen(w) == before);

    // Answered, the window takes actions again.
    QAccessible::queryAccessibleInterface(w.spdDice[1])->actionInterface()->doAction(toggle);
    runEventsFor(50);
    EXPECT_TRUE(w.game().dice.die(2).held);
}

} // namespace
