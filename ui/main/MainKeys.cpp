// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the main window from the keyboard. Every key runs the handler of
// the click it stands for, through the control that click would hit, so it
// does nothing where that click would do nothing (a hidden or disabled
// control, a tumble in progress, "Game Over").
//
//   R       the roll image            1 to 5  die 1 to 5 (hold or release)
//   C       Clear All Holds           N H S A New Game, High Scores, Sound, About
//   I       a hint                    O       the coach on or off
//   V       the last game's review    T       the statistics
//   F1      the help
//   F       finish the computer's turn at once; P its pace (Normal, Fast)
//   other letters: the game driver's (a game played from several places)
//   Up Down (and Tab, Shift+Tab) move over the thirteen category boxes;
//   Enter or Space on a box          a click on it
//
// The category boxes take the focus from the keyboard only. A box clicked
// with the mouse hands the focus to Button1 as before; a box chosen with
// Enter or Space keeps it, so the player stays in the scorecard.

#include "main/MainKeys.h"

#include <QKeyEvent>
#include <QPushButton>

#include "main/Main.h"
#include "main/MainImage.h"
#include "main/MainWidgets.h"
#include "main/Scorecard.h"
#include "main/TableCommands.h"
#include "PressAccessible.h"
#include "play/PlayersPanel.h"

namespace quorbel {

namespace {

bool plain(const QKeyEvent* event) {
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

MainKeys::MainKeys(TfrmMain& window) : QObject(&window), w_(window) {
    setObjectName(QStringLiteral("mainKeys"));
    // Up and Down on a button lead into the scorecard; the boxes take the
    // card's keys and the window's.
    for (QPushButton* b : {w_.btnClearHolds, w_.Button1, w_.btnHint, w_.btnCoach, w_.btnReview, w_.btnStatistics,
                           w_.btnHelp, w_.btnNew, w_.btnHighScores, w_.btnMute, w_.btnAbout})
        b->installEventFilter(this);
    for (CategoryBox* box : w_.scoreBoxes) box->installEventFilter(this);
}

bool MainKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (auto* box = dynamic_cast<CategoryBox*>(watched)) return cardKey(box, key);
    return buttonKey(watched, key);
}

void MainKeys::afterChoice() {
    // A box chosen from the keyboard keeps the focus.
    if (!keyboardChoice_) w_.Button1->setFocus(Qt::OtherFocusReason);
    showFocus();
}

bool MainKeys::windowKey(QKeyEvent* event) {
    if (!plain(event)) return false;
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        enterCard(key == Qt::Key_Down);
        return true;
    }
    // A key held down acts once, as a click does.
    const auto once = [event](auto act) {
        if (!event->isAutoRepeat()) act();
        return true;
    };
    const auto clickImage = [](MainImage* image) {
        if (image->isVisible() && image->isEnabled() && image->onClick) image->onClick();
    };
    switch (key) {
    case Qt::Key_R:
        return once([&] { clickImage(w_.imgDiceRoll); });
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
        return once([&] { clickImage(w_.imgDice[static_cast<std::size_t>(key - Qt::Key_1)]); });
    case Qt::Key_C:
        // A click gives the button the focus, and with it the release sound.
        return once([this] {
            if (!w_.btnClearHolds->isEnabled()) return;
            w_.btnClearHolds->setFocus(Qt::ShortcutFocusReason);
            w_.btnClearHolds->click();
        });
    case Qt::Key_N:
        return once([this] { w_.btnNew->click(); });
    case Qt::Key_H:
        return once([this] { w_.btnHighScores->click(); });
    case Qt::Key_S:
        return once([this] { w_.btnMute->click(); });
    case Qt::Key_A:
        return once([this] { w_.btnAbout->click(); });
    case Qt::Key_I:
        return once([this] { w_.btnHint->click(); });
    case Qt::Key_O:
        return once([this] { w_.btnCoach->click(); });
    case Qt::Key_V:
        return once([this] { w_.btnReview->click(); });
    case Qt::Key_T:
        return once([this] { w_.btnStatistics->click(); });
    case Qt::Key_F1:
        return once([this] { w_.btnHelp->click(); });
    case Qt::Key_F: // finishes the computer's turn at once
        return once([this] {
            if (!underModal(&w_)) w_.finishComputerTurn();
        });
    case Qt::Key_P: // the computer's pace
        return once([this] {
            if (w_.playersPanel() && w_.playersPanel()->isVisible()) w_.playersPanel()->paceButton->click();
        });
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button, as Space does.
        return once([this] {
            if (auto* button = qobject_cast<QPushButton*>(w_.focusWidget())) button->click();
        });
    default:
        // A key of the game's driver (a game played from several places).
        if (event->isAutoRepeat()) return false;
        return !underModal(&w_) && w_.table().key(key);
    }
}

bool MainKeys::buttonKey(QObject* button, QKeyEvent* event) {
    // A button would take Up and Down as Shift+Tab and Tab.
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (!arrow || !plain(event)) return false;
    for (QPushButton* b : {w_.btnClearHolds, w_.Button1, w_.btnHint, w_.btnCoach, w_.btnReview,
                           w_.btnStatistics, w_.btnNew, w_.btnHighScores, w_.btnMute, w_.btnAbout})
        if (b == button) {
            enterCard(event->key() == Qt::Key_Down);
            return true;
        }
    return false;
}

bool MainKeys::cardKey(CategoryBox* box, QKeyEvent* event) {
    const int at = w_.scorecard().indexOf(box);
    if (plain(event)) {
        switch (event->key()) {
        case Qt::Key_Up:
            if (at > 0) focusBox(at - 1);
            return true;
        case Qt::Key_Down:
            if (at + 1 < static_cast<int>(categoryCount)) focusBox(at + 1);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false; // the window's focusNextPrevChild moves on
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!event->isAutoRepeat() && box->onClick) {
                // The click's last step hands the focus to Button1; from the
                // keyboard the box keeps it.
                keyboardChoice_ = true;
                box->onClick();
                keyboardChoice_ = false;
            }
            return true;
        default:
            break;
        }
    }
    // The window's keys act from a box too; the box itself takes none (no
    // caret moves, no selection over its text).
    windowKey(event);
    return true;
}

void MainKeys::focusBox(int at) {
    // Not a tab reason: a line edit selects its text when tabbed into.
    w_.scoreBoxes[static_cast<std::size_t>(at)]->setFocus(Qt::OtherFocusReason);
    showFocus();
}

void MainKeys::showFocus() {
    // The computer's card is its own while it plays: no frame of the person's
    // keyboard on it (it comes back with the person's turn).
    w_.scorecard().outline(w_.tableOpen() ? w_.focusWidget() : nullptr);
}

void MainKeys::enterCard(bool first) {
    const int last = static_cast<int>(categoryCount) - 1;
    int at = first ? 0 : last;
    for (int i = 0; i <= last; ++i) {
        const int k = first ? i : last - i;
        if (!w_.game().boxes[static_cast<std::size_t>(k)].committed) {
            at = k;
            break;
        }
    }
    focusBox(at);
}

// Tab order: Clear All Holds (while enabled), the thirteen boxes, New Game,
// High Scores, Sound On/Off, About. Tab from Button1, the unseen focus sink,
// leads into the scorecard too. Tab into the card goes to the first open box,
// Shift+Tab into it to the last open one.
bool MainKeys::tab(bool next) {
    QWidget* current = w_.focusWidget();
    const int at = w_.scorecard().indexOf(current);
    if (at >= 0) {
        const int to = at + (next ? 1 : -1);
        if (to >= 0 && to < static_cast<int>(categoryCount)) focusBox(to);
        else if (next) w_.btnHint->setFocus(Qt::TabFocusReason); // the bottom row, left to right
        else (w_.btnClearHolds->isEnabled() ? w_.btnClearHolds : w_.btnAbout)->setFocus(Qt::BacktabFocusReason);
        showFocus();
        return true;
    }
    // A control that lost the focus by being disabled hands it on as before.
    if (!current || current->isEnabled()) {
        const bool beforeCard = !current || current == w_.Button1 || current == w_.btnClearHolds ||
                                (current == w_.btnAbout && !w_.btnClearHolds->isEnabled());
        if (next && beforeCard) {
            enterCard(true);
            return true;
        }
        if (!next && current == w_.btnHint) {
            enterCard(false);
            return true;
        }
    }
    return false;
}

} // namespace quorbel
