// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/DiceTray.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "Game.h"
#include "GameTexts.h"
#include "SpokenWords.h"
#include "main/MainImage.h"
#include "main/MainWidgets.h"
#include "main/Rendering.h"
#include "main/TableControls.h"

namespace quorbel {

namespace {

// "Die 2: not rolled", "Die 2: rolling", "Die 2: 5", "Die 2: 5, held".
void dieName(std::string& out, const SpokenWords& words, int n, const Die& die) {
    // A one-character C string for fillPattern: '0' + n gives the digit of dice 1 to 5, so die 2
    // becomes "2".
    const char number[] = {static_cast<char>('0' + n), '\0'};
    // The face is turned into its digit the same way; a face of 0 is never spoken, because the
    // branch below says "not rolled" instead.
    const char face[] = {static_cast<char>('0' + die.face), '\0'};
    // The checks run in order: a running timer wins over everything, so a tumbling die is
    // "rolling" even if hidden or held. A hidden die or one with no face is "not rolled". Only a
    // shown, rolled die speaks its face, with "held" added when held.
    if (die.timer.running) fillPattern(out, words.dieRolling, number);
    else if (!die.imageVisible || die.face == 0) fillPattern(out, words.dieNotRolled, number);
    else fillPattern(out, die.held ? words.dieHeld : words.dieFace, number, face);
}

// "Hold die 2", "Release die 2": the button's caption and its die.
void holdName(std::string& out, const SpokenWords& words, int n, const Die& die) {
    // The spoken name follows the caption the game set: Release when the die is held, otherwise
    // Hold.
    const char number[] = {static_cast<char>('0' + n), '\0'};
    fillPattern(out, die.holdCaption == HoldCaption::Release ? words.releaseDie : words.holdDie, number);
}

// "Roll the dice", with why it takes no click when it takes none.
const std::string& rollImageName(const SpokenWords& words, const DiceArea& area, bool gameOver) {
    // The first reason that holds is the one spoken: a tumble in progress comes first, then the
    // game's end, then a hidden picture (no rolls left), then a disabled one. Only when none
    // applies is the plain "Roll the dice" said.
    if (area.rollPicture == RollPicture::Rolling || area.anyTimerRunning()) return words.rollRolling;
    if (gameOver) return words.rollGameOver;
    if (!area.rollImageVisible) return words.rollNoneLeft;
    if (!area.rollImageEnabled) return words.rollUnavailable;
    return words.roll;
}

} // namespace

DiceTray::DiceTray(QWidget* window, QFrame* pnlDice, const CaptionWords& captions, const SpokenWords& words)
    : QObject(window), captions_(captions), words_(words) {
    setObjectName(QStringLiteral("diceTray"));
    // Each table is indexed by die number minus one, so index 2 places die 3; the images, bars and
    // hold buttons of one die line up in the same column.
    static constexpr int imageLeft[] = {17, 105, 193, 281, 371};
    static constexpr int barLeft[] = {22, 110, 199, 287, 376};
    static constexpr int holdLeft[] = {24, 111, 200, 288, 377};
    // The first timer's name carries no number, unlike the other four.
    static constexpr const char* timerName[] = {"tmrDice", "tmrDice2", "tmrDice3", "tmrDice4", "tmrDice5"};
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        auto* image = new MainImage(pnlDice);
        image->setObjectName(QStringLiteral("imgDice") + n);
        image->setGeometry(imageLeft[i], 48, look::imageSide, look::imageSide);
        image->hide();
        imgDice[static_cast<std::size_t>(i)] = image;

        // The bar is 66 by 4 pixels, drawn at y 126 below its die's picture, which starts at y 48.
        QFrame* bar = shape(pnlDice, "", {barLeft[i], 126, 66, 4}, look::black);
        bar->setObjectName(QStringLiteral("shpDice") + n);
        bar->hide();
        shpDice[static_cast<std::size_t>(i)] = bar;

        // Each hold button is a toggle of its own: down means the die is held.
        auto* hold = new HoldButton(holdCaptionText(HoldCaption::Hold), pnlDice);
        hold->setObjectName(QStringLiteral("spdDice") + n);
        hold->setGeometry(holdLeft[i], 137, 65, 27);
        hold->setAutoDefault(false);
        hold->setCheckable(true);
        hold->setCursor(Qt::PointingHandCursor);
        // NoFocus keeps Tab from stopping on a hold button; it also starts disabled until the game
        // enables it in render.
        hold->setFocusPolicy(Qt::NoFocus);
        hold->setEnabled(false);
        spdDice[static_cast<std::size_t>(i)] = hold;

        // The timers are parented to the window rather than the tray. The 20 ms interval is only a
        // starting value: syncTimers restarts each timer with the interval the game's die asks
        // for.
        auto* timer = new QTimer(window);
        timer->setObjectName(QString::fromLatin1(timerName[i]));
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(20);
        tmrDice[static_cast<std::size_t>(i)] = timer;
    }

    imgDiceRoll = new MainImage(pnlDice);
    imgDiceRoll->setObjectName(QStringLiteral("imgDiceRoll"));
    imgDiceRoll->setGeometry(195, 224, look::imageSide, look::imageSide);
    imgDiceRoll->accessibleRole = QAccessible::Button; // pressing it rolls

    btnClearHolds = button(pnlDice, "btnClearHolds", tr("Clear All Holds"), {24, 224, 129, 30});
    btnClearHolds->setCursor(Qt::PointingHandCursor);
    btnClearHolds->setEnabled(false);
    // The filter only watches focus changes to pass them to onClearHoldsFocus.
    btnClearHolds->installEventFilter(this);
    describeKeys();
}

// Each control's tooltip and spoken description name its key.
void DiceTray::describeKeys() {
    const auto describe = [](QWidget* control, const QString& text) {
        control->setToolTip(text);
        control->setAccessibleDescription(text);
    };
    describe(imgDiceRoll, tr("Roll the dice (R)"));
    for (int i = 0; i < 5; ++i) {
        // Both %1 markers take the die number, giving for example "Hold or release die 2 (2)".
        const QString die = tr("Hold or release die %1 (%1)").arg(i + 1);
        describe(imgDice[static_cast<std::size_t>(i)], die);
        describe(spdDice[static_cast<std::size_t>(i)], die);
    }
    describe(btnClearHolds, tr("Clear All Holds (C)"));
}

MainImage* DiceTray::image(ImageTarget target) const {
    if (target == ImageTarget::DiceRoll) return imgDiceRoll;
    // Dice targets map to array slots by their distance from Dice1, so Dice3 gives slot 2; any
    // target that is neither DiceRoll nor a die target falls outside the array.
    return imgDice[static_cast<std::size_t>(static_cast<int>(target) - static_cast<int>(ImageTarget::Dice1))];
}

bool DiceTray::eventFilter(QObject* watched, QEvent* event) {
    if (watched == btnClearHolds && onClearHoldsFocus) {
        if (event->type() == QEvent::FocusIn) onClearHoldsFocus(true);
        else if (event->type() == QEvent::FocusOut) onClearHoldsFocus(false);
    }
    // Returning false lets the button still receive its focus events.
    return false;
}

void DiceTray::render(const Game& game) {
    using namespace render;
    const DiceArea& area = game.dice;
    for (int n = 1; n <= 5; ++n) {
        const Die& die = area.die(n);
        const auto i = static_cast<std::size_t>(n - 1);
        setShown(imgDice[i], die.imageVisible);
        setEnabledState(imgDice[i], die.imageEnabled);
        setShown(shpDice[i], die.barVisible);
        QPushButton* hold = spdDice[i];
        // The state is set only when it differs, so the common case of no change touches nothing.
        if (hold->isChecked() != die.held) {
            const QSignalBlocker quiet(hold); // setting the state from code raises no event
            hold->setChecked(die.held);
        }
        setEnabledState(hold, die.holdEnabled);
        const QString& caption = die.holdCaption == HoldCaption::Release ? captions_.release : captions_.hold;
        // The caption is compared first so that an unchanged text is not set again.
        if (hold->text() != caption) hold->setText(caption);
        // spoken_ is one buffer reused for every name; each call refills it before it is handed to
        // the control.
        dieName(spoken_, words_, n, die);
        setSpokenName(imgDice[i], spoken_);
        holdName(spoken_, words_, n, die);
        setSpokenName(hold, spoken_);
    }
    setShown(imgDiceRoll, area.rollImageVisible);
    setEnabledState(imgDiceRoll, area.rollImageEnabled);
    // A picture left on the control is cleared once the game reports no roll picture; the
    // control's picture is never set here otherwise.
    if (area.rollPicture == RollPicture::None && !imgDiceRoll->picture().isNull()) imgDiceRoll->setPicture({});
    setSpokenName(imgDiceRoll, rollImageName(words_, area, game.gameOver()));
    renderClearHolds(area);
}

void DiceTray::renderClearHolds(const DiceArea& area) {
    render::setEnabledState(btnClearHolds, area.clearHoldsEnabled);
}

void DiceTray::syncTimers(const DiceArea& area) {
    for (int n = 1; n <= 5; ++n) {
        const DiceTimer& model = area.die(n).timer;
        QTimer* timer = tmrDice[static_cast<std::size_t>(n - 1)];
        if (!model.running) {
            // A stopped die only stops its timer if it is still active, so repeated calls are
            // harmless.
            if (timer->isActive()) timer->stop();
        } else if (!timer->isActive() || timer->interval() != model.interval) {
            // A new interval counts from now, as does a start.
            timer->start(model.interval);
        }
    }
}

} // namespace quorbel
