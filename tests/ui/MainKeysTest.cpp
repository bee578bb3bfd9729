// SPDX-License-Identifier: GPL-3.0-or-later
// The main window played from the keyboard: each key acts as the click it
// stands for and does nothing where that click would do nothing; the
// scorecard's focus path; the keys of the questions; and mouse play that
// keeps its focus sink.

#include <QKeyEvent>

#include "main/MainImage.h"
#include "MainTestSupport.h"

using namespace maintest;
using quorbel::ScoreCategory;

namespace {

using Log = std::vector<std::string>;

// Holds no state of its own: each test builds one or more Session objects, so every case starts
// from a fresh window and a fresh script.
class MainKeys : public MainFixture {
protected:
    // One window with its game started, and what a key could change in it.
    struct Session {
        // The startAs answer is queued before start(w) so that the game's opening dialog finds it;
        // the sounds of the start are then cleared so that a case counts only what it causes.
        Session() {
            script.then(startAs(QStringLiteral("Ann")));
            start(w);
            w.sounds.clear();
        }

        // Rolls from the keyboard rather than by a click, then waits with finishRoll, so that the
        // whole session, setup included, is played through keys.
        void roll() {
            key(&w, Qt::Key_R);
            finishRoll(w);
        }

        // Holds everything a key could change; the defaulted == lets a case that must do nothing
        // prove all fields equal at once. sounds and modals are counts, so any new sound or dialog
        // shows up as a larger size.
        struct Snapshot {
            quorbel::DiceArea dice;
            quorbel::RollPhase roll;
            std::vector<std::string> boxes;
            bool mute;
            std::size_t sounds, modals;
            bool operator==(const Snapshot&) const = default;
        };
        // Each box is turned into a string: its number, or -1 when it has none, with "!" added
        // when it is committed. For example, a committed Chance of 17 gives "17!", and an open box
        // with no number gives "-1".
        Snapshot snapshot() {
            Snapshot s{w.game().dice, w.game().rollPhase, {}, w.game().pMute, w.sounds.size(), script.log.size()};
            for (const auto& b : w.game().boxes)
                s.boxes.push_back(std::to_string(b.number.value_or(-1)) + (b.committed ? "!" : ""));
            return s;
        }

        TestMain w;
        ModalScript script;
    };
};


// Answers a modal by rejecting it, as its close box would, so that H and A can open their windows
// without the test clicking anything inside them.
ModalScript::Answer closeWindow() {
    return [](QWidget* window) { qobject_cast<QDialog*>(window)->reject(); };
}

// Each case runs in its own Session, so a roll, hold or commit made by one case cannot carry over
// into the next.
TEST_F(MainKeys, EachKeyActsAsItsClickAndNowhereElse) {
    struct Case {
        const char* name;
        // Runs after the start and before the key, and leaves the window in the state and focus
        // the key is tried in.
        std::function<void(Session&)> prepare; // the state, focus included
        int key;
        Qt::KeyboardModifiers mods;
        // An empty acted means the key must change nothing: the snapshot and the focused widget
        // are both compared with their values before the key.
        std::function<void(Session&)> acted;   // the click's effect; none: nothing changes
    };
    const auto nothing = [](Session&) {};
    const auto rolled = [](Session& t) { t.roll(); };
    // Rolls n times; three rolls use up the turn, so R and the digit keys then have nothing left
    // to act on.
    const auto rolls = [](Session& t, int n) {
        for (int i = 0; i < n; ++i) t.roll();
    };
    const Case cases[] = {
        {"R rolls", nothing, Qt::Key_R, {}, [](Session& t) {
             // The test does not wait here, so the tumble started by R is still running when this
             // is checked.
             EXPECT_EQ(t.w.game().rollPhase, quorbel::RollPhase::Roll1);
             EXPECT_TRUE(t.w.game().dice.anyTimerRunning());
         }},
        // The real timers go on tumbling meanwhile, so the dice are not compared:
        // no second roll is what shows (no rattle, still the first roll).
        {"R while the dice tumble", [](Session& t) { key(&t.w, Qt::Key_R); }, Qt::Key_R, {}, [](Session& t) {
             // The sounds were cleared after prepare, which removed the first R's rattle; an empty
             // list therefore shows that the second R started nothing.
             EXPECT_EQ(t.w.game().rollPhase, quorbel::RollPhase::Roll1);
             EXPECT_TRUE(t.w.sounds.empty());
         }},
        {"R after the third roll", [&](Session& t) { rolls(t, 3); }, Qt::Key_R, {}, {}},
        {"R after Game Over", [](Session& t) { t.w.game().rollPhase = quorbel::RollPhase::GameOver; }, Qt::Key_R, {}, {}},
        {"1 holds die 1", rolled, Qt::Key_1, {}, [](Session& t) {
             // The caption and the Hold sound match what a click on the die gives.
             EXPECT_TRUE(t.w.game().dice.die(1).held);
             EXPECT_EQ(t.w.spdDice[0]->text(), QStringLiteral("Release"));
             EXPECT_EQ(t.w.sounds, std::vector<Sound>{Sound::Hold});
         }},
        {"5 releases die 5", [](Session& t) { t.roll(); click(t.w.imgDice[4]); },
         Qt::Key_5, {}, [](Session& t) {
             // Die 5 was the only held die, so releasing it leaves nothing for Clear All Holds to
             // do and disables it.
             EXPECT_FALSE(t.w.game().dice.die(5).held);
             EXPECT_FALSE(t.w.btnClearHolds->isEnabled());
         }},
        {"3 before the first roll", nothing, Qt::Key_3, {}, {}},
        {"2 after the third roll", [&](Session& t) { rolls(t, 3); }, Qt::Key_2, {}, {}},
        {"C clears the holds with the release sound",
         [](Session& t) { t.roll(); click(t.w.imgDice[1]); }, Qt::Key_C, {},
         [](Session& t) {
             EXPECT_FALSE(t.w.game().dice.anyHeld());
             EXPECT_EQ(t.w.sounds, std::vector<Sound>{Sound::Release});
             EXPECT_EQ(t.w.focusWidget(), t.w.Button1); // as after a click
         }},
        {"C with nothing held", rolled, Qt::Key_C, {}, {}},
        {"N asks before quitting", [](Session& t) { t.script.then(no()); }, Qt::Key_N, {},
         [](Session& t) { EXPECT_EQ(t.script.log.back(), "ask:Do you really want to quit the current game?"); }},
        {"Ctrl+N", nothing, Qt::Key_N, Qt::ControlModifier, {}},
        {"Enter on the focused New Game", [](Session& t) { t.w.btnNew->setFocus(); t.script.then(no()); },
         Qt::Key_Return, {}, [](Session& t) { EXPECT_EQ(t.script.log.back().rfind("ask:Do you", 0), 0u); }},
        {"Enter on the focus sink", nothing, Qt::Key_Return, {}, {}},
        {"H shows the high scores", [](Session& t) { t.script.then(closeWindow()); }, Qt::Key_H, {},
         [](Session& t) { EXPECT_EQ(t.script.log.back(), "highScores:The Top 10"); }},
        {"Alt+H", nothing, Qt::Key_H, Qt::AltModifier, {}},
        {"S switches the sound off", nothing, Qt::Key_S, {}, [](Session& t) { EXPECT_TRUE(t.w.game().pMute); }},
        {"A shows About", [](Session& t) { t.script.then(closeWindow()); }, Qt::Key_A, {},
         [](Session& t) { EXPECT_EQ(t.script.log.back(), "window:Quorbel - About"); }},
        {"Enter on a box asks as a click does",
         [](Session& t) { t.roll(); t.w.box(ScoreCategory::Chance)->setFocus(); t.script.then(yes()); },
         Qt::Key_Return, {}, [](Session& t) {
             // At Roll 1 rolls remain, so Enter asks first; the queued yes() lets the commit go
             // through and the turn moves on to 2.
             EXPECT_EQ(t.script.log.back(),
                       "ask:You still have more rolls.\n\nAre you sure you want to finish your turn?");
             EXPECT_TRUE(t.w.game().box(ScoreCategory::Chance).committed);
             EXPECT_EQ(t.w.game().TurnNumber, 2);
             EXPECT_EQ(t.w.focusWidget(), t.w.box(ScoreCategory::Chance)); // stays in the card
         }},
        {"Space on a box at Roll 3 commits at once",
         [&](Session& t) { rolls(t, 3); t.w.box(ScoreCategory::Chance)->setFocus(); },
         Qt::Key_Space, {}, [](Session& t) {
             // At Roll 3 no question is asked, so the only sound is Select.
             EXPECT_TRUE(t.w.game().box(ScoreCategory::Chance).committed);
             EXPECT_EQ(t.w.sounds, std::vector<Sound>{Sound::Select});
         }},
        {"Enter on a box before the first roll", [](Session& t) { t.w.box(ScoreCategory::One)->setFocus(); },
         Qt::Key_Return, {}, {}},
        {"Enter on a committed box",
         [&](Session& t) {
             // All questions are answered Yes, so One is committed and turn 2 has rolled once;
             // Enter then lands on a committed box while a roll is in play.
             t.script.answerAllYes = true;
             t.roll();
             click(t.w.box(ScoreCategory::One));
             t.roll();
             t.w.box(ScoreCategory::One)->setFocus();
         },
         Qt::Key_Enter, {}, {}},
    };
    // Every case makes its own Session, so each case gets its own window.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session t;
        // A session's start must have shown only the new-game dialog; anything else would spoil
        // the modal count in the snapshot.
        ASSERT_EQ(t.script.log, Log{"newGame"});
        c.prepare(t);
        // Cleared after prepare, so that sounds made while setting the case up are not counted
        // against the key.
        t.w.sounds.clear();
        const Session::Snapshot before = t.snapshot();
        // Kept for the do-nothing cases, where the key must not move the focus either.
        QWidget* const focus = t.w.focusWidget();
        key(&t.w, c.key, c.mods);
        if (c.acted) {
            c.acted(t);
        } else {
            EXPECT_TRUE(t.snapshot() == before);
            EXPECT_EQ(t.w.focusWidget(), focus);
        }
        // Checked for every case, acted or not: an entry starting with "unexpected" marks a dialog
        // that the script had no answer for.
        EXPECT_EQ(std::count_if(t.script.log.begin(), t.script.log.end(),
                                [](const std::string& e) { return e.rfind("unexpected", 0) == 0; }),
                  0);
    }
}


// Walks the focus from fixed starting widgets with arrow and tab keys, and checks where it lands
// and whether the outline shows.
TEST_F(MainKeys, TheFocusWalksTheScorecardAndIsOutlined) {
    Session t;
    TestMain& w = t.w;
    t.script.answerAllYes = true;
    t.roll();
    // One is committed before the walk, so a walk from the focus sink skips it and starts at Two,
    // while Up from Two still lands on One.
    click(w.box(ScoreCategory::One)); // committed: the focus walk passes over it
    ASSERT_TRUE(w.game().box(ScoreCategory::One).committed);
    // The outline is looked up by its object name, and the test stops if the window has no such
    // child.
    auto* outline = w.findChild<QWidget*>(QStringLiteral("focusOutline"));
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->isVisible()); // a click leaves no outline

    const auto focused = [&] { return w.focusWidget(); };
    const auto box = [&](ScoreCategory c) -> QWidget* { return w.box(c); };
    const struct {
        const char* name;
        QWidget* from;
        int key;
        Qt::KeyboardModifiers mods;
        QWidget* to;
    } steps[] = {
        {"Down from the focus sink: the first open box", w.Button1, Qt::Key_Down, {}, box(ScoreCategory::Two)},
        {"Tab from the focus sink", w.Button1, Qt::Key_Tab, {}, box(ScoreCategory::Two)},
        {"Up from a button: the last open box", w.btnMute, Qt::Key_Up, {}, box(ScoreCategory::Chance)},
        {"Shift+Tab from Hint", w.btnHint, Qt::Key_Backtab, Qt::ShiftModifier, box(ScoreCategory::Chance)},
        {"Up onto a committed box", box(ScoreCategory::Two), Qt::Key_Up, {}, box(ScoreCategory::One)},
        {"Up at the first box stays", box(ScoreCategory::One), Qt::Key_Up, {}, box(ScoreCategory::One)},
        {"Down across the sections", box(ScoreCategory::Six), Qt::Key_Down, {}, box(ScoreCategory::ThreeofKind)},
        {"Down at the last box stays", box(ScoreCategory::Chance), Qt::Key_Down, {}, box(ScoreCategory::Chance)},
        {"Tab within the card", box(ScoreCategory::Quorbel), Qt::Key_Tab, {}, box(ScoreCategory::Chance)},
        {"Tab out of the card", box(ScoreCategory::Chance), Qt::Key_Tab, {}, w.btnHint},
        {"Tab along the coach's buttons", w.btnReview, Qt::Key_Tab, {}, w.btnStatistics},
        {"Tab from Statistics", w.btnStatistics, Qt::Key_Tab, {}, w.btnHelp},
        {"Tab from Help", w.btnHelp, Qt::Key_Tab, {}, w.btnNew},
        {"Shift+Tab out of the card", box(ScoreCategory::One), Qt::Key_Backtab, Qt::ShiftModifier, w.btnAbout},
        {"Tab along the bottom row", w.btnNew, Qt::Key_Tab, {}, w.btnHighScores},
        {"Tab from About round into the card", w.btnAbout, Qt::Key_Tab, {}, box(ScoreCategory::Two)},
    };
    // Each step sets the focus on from, presses the key and expects to; the outline must be
    // visible exactly when the target is a CategoryBox.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.from->setFocus(Qt::OtherFocusReason);
        key(&w, s.key, s.mods);
        EXPECT_EQ(focused(), s.to);
        auto* inCard = dynamic_cast<quorbel::CategoryBox*>(s.to);
        EXPECT_EQ(outline->isVisible(), inCard != nullptr);
        if (inCard) {
            // Around the box, outside it: the box and its text stay uncovered.
            const QRect boxArea(inCard->mapTo(&w, QPoint(0, 0)), inCard->size());
            // The outline must cover the box grown by 2 pixels on every side. For example, a box
            // at (10, 20) of size 60x20 gives the rectangle (8, 18) of size 64x24, which must lie
            // inside the outline.
            EXPECT_TRUE(outline->geometry().contains(boxArea.adjusted(-2, -2, 2, 2)));
            // Arriving by keyboard must not select the box's text.
            EXPECT_FALSE(inCard->hasSelectedText());
        }
    }

    // A box chosen from the keyboard keeps the focus through its question;
    // the same box clicked with the mouse hands it to Button1 as before.
    w.box(ScoreCategory::Chance)->setFocus(Qt::OtherFocusReason);
    // answerAllYes is turned off so that the queued no() is what answers, leaving Chance
    // uncommitted for the click that follows.
    t.script.answerAllYes = false;
    t.script.then(no());
    key(&w, Qt::Key_Return);
    EXPECT_EQ(t.script.log.back(), "ask:You still have more rolls.\n\nAre you sure you want to finish your turn?");
    // With the answer No the turn goes on, and the keyboard choice leaves the focus and the
    // outline on Chance.
    EXPECT_EQ(focused(), w.box(ScoreCategory::Chance));
    EXPECT_TRUE(outline->isVisible());
    t.script.then(no());
    // The same question is answered No again, but a mouse click hands the focus to Button1 and
    // hides the outline.
    click(w.box(ScoreCategory::Chance));
    EXPECT_EQ(focused(), w.Button1);
    EXPECT_FALSE(outline->isVisible());
}

// The Yes/No questions answer to the keyboard: Enter is Yes, Escape is No,
// and Y and N answer as well.
TEST_F(MainKeys, QuestionsAnswerToEnterEscapeYAndN) {
    // One session serves every case, because each answer is No or Yes to a quit question that
    // askYesNo asks directly here.
    Session t;
    const struct {
        int key;
        bool yes;
    } cases[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Y, true},
                 {Qt::Key_Escape, false}, {Qt::Key_N, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Sends a press and a release to the dialog's focused widget, or to the dialog itself when
        // nothing in it has focus. Y and N carry the text "y" and "n", while Return, Enter and
        // Escape carry no text.
        t.script.then([&c](QWidget* box) {
            QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
            const QString text = c.key == Qt::Key_Y ? QStringLiteral("y") : c.key == Qt::Key_N ? QStringLiteral("n") : QString();
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, text);
            QApplication::sendEvent(focus, &press);
            QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier, text);
            QApplication::sendEvent(focus, &release);
        });
        // askYesNo returns true for Yes, so Return, Enter and Y must give true and Escape and N
        // false.
        EXPECT_EQ(t.w.askYesNo(quorbel::Question::QuitGame, std::nullopt), c.yes);
    }
}

} // namespace
