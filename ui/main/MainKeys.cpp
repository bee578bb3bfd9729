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
//   Up Down (and Tab, Shift+Tab) move over the thirteen category boxes;
//   Enter or Space on a box          a click on it
//
// The category boxes take the focus from the keyboard only. A box clicked
// with the mouse hands the focus to Button1 as before; a box chosen with
// Enter or Space keeps it, so the player stays in the scorecard.

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "main/Main.h"
#include "main/MainImage.h"
#include "main/MainWidgets.h"
#include "PressAccessible.h"
#include "play/PlayersPanel.h"

namespace quorbel {

namespace {

bool plain(const QKeyEvent* event) {
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

FocusOutline::FocusOutline(QWidget* parent, QColor colour, int pen, int gap)
    : QWidget(parent), colour_(colour), pen_(pen), gap_(gap) {
    setObjectName(QStringLiteral("focusOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusOutline::surround(QWidget* box) {
    box_ = box;
    if (!box) {
        hide();
        return;
    }
    const int out = scaled(pen_, scale_) + scaled(gap_, scale_);
    const QPoint at = box->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(at, box->size()).adjusted(-out, -out, out, out));
    raise();
    show();
}

void FocusOutline::setTableScale(qreal scale) {
    scale_ = scale;
    if (box_ && isVisibleTo(parentWidget())) surround(box_); // where its box is now
}

void FocusOutline::paintEvent(QPaintEvent*) {
    const int pen = std::max(1, scaled(pen_, scale_));
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(colour_);
    const QRect r = rect();
    // Four bars, so the middle (the box) stays untouched.
    p.drawRect(r.x(), r.y(), r.width(), pen);
    p.drawRect(r.x(), r.bottom() + 1 - pen, r.width(), pen);
    p.drawRect(r.x(), r.y(), pen, r.height());
    p.drawRect(r.right() + 1 - pen, r.y(), pen, r.height());
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (!windowKey(event)) QWidget::keyPressEvent(event);
}

bool TfrmMain::windowKey(QKeyEvent* event) {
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
        return once([&] { clickImage(imgDiceRoll); });
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
        return once([&] { clickImage(imgDice[static_cast<std::size_t>(key - Qt::Key_1)]); });
    case Qt::Key_C:
        // A click gives the button the focus, and with it the release sound.
        return once([this] {
            if (!btnClearHolds->isEnabled()) return;
            btnClearHolds->setFocus(Qt::ShortcutFocusReason);
            btnClearHolds->click();
        });
    case Qt::Key_N:
        return once([this] { btnNew->click(); });
    case Qt::Key_H:
        return once([this] { btnHighScores->click(); });
    case Qt::Key_S:
        return once([this] { btnMute->click(); });
    case Qt::Key_A:
        return once([this] { btnAbout->click(); });
    case Qt::Key_I:
        return once([this] { btnHint->click(); });
    case Qt::Key_O:
        return once([this] { btnCoach->click(); });
    case Qt::Key_V:
        return once([this] { btnReview->click(); });
    case Qt::Key_T:
        return once([this] { btnStatistics->click(); });
    case Qt::Key_F1:
        return once([this] { btnHelp->click(); });
    case Qt::Key_F: // finishes the computer's turn at once
        return once([this] {
            if (!underModal(this)) finishComputerTurn();
        });
    case Qt::Key_P: // the computer's pace
        return once([this] {
            if (playersPanel_ && playersPanel_->isVisible()) playersPanel_->paceButton->click();
        });
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button, as Space does.
        return once([this] {
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        });
    default:
        return false;
    }
}

bool TfrmMain::buttonKey(QObject* button, QKeyEvent* event) {
    // A button would take Up and Down as Shift+Tab and Tab.
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (!arrow || !plain(event)) return false;
    for (QPushButton* b : {btnClearHolds, Button1, btnHint, btnCoach, btnReview, btnStatistics, btnNew,
                           btnHighScores, btnMute, btnAbout})
        if (b == button) {
            enterCard(event->key() == Qt::Key_Down);
            return true;
        }
    return false;
}

bool TfrmMain::cardKey(CategoryBox* box, QKeyEvent* event) {
    const int at = cardIndex(box);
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

int TfrmMain::cardIndex(const QWidget* widget) const {
    for (std::size_t i = 0; i < scoreBoxes.size(); ++i)
        if (scoreBoxes[i] == widget) return static_cast<int>(i);
    return -1;
}

void TfrmMain::focusBox(int at) {
    // Not a tab reason: a line edit selects its text when tabbed into.
    scoreBoxes[static_cast<std::size_t>(at)]->setFocus(Qt::OtherFocusReason);
    updateFocusOutline();
}

void TfrmMain::updateFocusOutline() {
    // The computer's card is its own while it plays: no frame of the person's
    // keyboard on it (it comes back with the person's turn).
    QWidget* focused = focusWidget();
    focusOutline_->surround(cardIndex(focused) >= 0 && !session_.computerOnTurn() ? focused : nullptr);
}

void TfrmMain::enterCard(bool first) {
    const int last = static_cast<int>(categoryCount) - 1;
    int at = first ? 0 : last;
    for (int i = 0; i <= last; ++i) {
        const int k = first ? i : last - i;
        if (!game_.boxes[static_cast<std::size_t>(k)].committed) {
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
bool TfrmMain::focusNextPrevChild(bool next) {
    QWidget* current = focusWidget();
    const int at = cardIndex(current);
    if (at >= 0) {
        const int to = at + (next ? 1 : -1);
        if (to >= 0 && to < static_cast<int>(categoryCount)) focusBox(to);
        else if (next) btnHint->setFocus(Qt::TabFocusReason); // the bottom row, left to right
        else (btnClearHolds->isEnabled() ? btnClearHolds : btnAbout)->setFocus(Qt::BacktabFocusReason);
        updateFocusOutline();
        return true;
    }
    // A control that lost the focus by being disabled hands it on as before.
    if (!current || current->isEnabled()) {
        const bool beforeCard = !current || current == Button1 || current == btnClearHolds ||
                                (current == btnAbout && !btnClearHolds->isEnabled());
        if (next && beforeCard) {
            enterCard(true);
            return true;
        }
        if (!next && current == btnHint) {
            enterCard(false);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

} // namespace quorbel
