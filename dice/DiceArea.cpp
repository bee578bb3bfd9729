// SPDX-License-Identifier: GPL-3.0-or-later
// The hold side of the dice panel: hold buttons, die images, hold bars and
// Clear All Holds, and the helpers that show, hide and disable the dice.

#include "DiceArea.h"

#include <algorithm>

namespace quorbel {

void DiceClickSound(DicePort& port, bool mute, bool isHold) {
    if (mute) return;
    port.playSound(isHold ? Sound::Hold : Sound::Release);
}

bool DiceArea::allHeld() const {
    return std::all_of(dice.begin(), dice.end(), [](const Die& d) { return d.held; });
}

bool DiceArea::anyHeld() const {
    return std::any_of(dice.begin(), dice.end(), [](const Die& d) { return d.held; });
}

bool DiceArea::anyTimerRunning() const {
    return std::any_of(dice.begin(), dice.end(), [](const Die& d) { return d.timer.running; });
}

void DiceArea::btnClearHoldsClick(DicePort& port, bool mute) {
    // Only a click by the player leaves the focus on the button; the clearing
    // at the start of a turn comes from code and stays silent.
    if (clearHoldsFocused) DiceClickSound(port, mute, false);
    for (Die& d : dice) d.held = false;
    UpdateHoldCaptions();
    for (Die& d : dice) d.barVisible = false;
    clearHoldsEnabled = false;
}

void DiceArea::spdDice1Click(DicePort& port, bool mute) {
    clearHoldsEnabled = anyHeld();
    for (Die& d : dice) d.barVisible = d.held;
    UpdateHoldCaptions();
    // The button's new look goes on screen before the sound blocks the thread.
    port.repaint(Control::ClearHolds);
    // The hold sound, for a release as well as for a hold.
    DiceClickSound(port, mute, true);
}

void DiceArea::holdButtonClick(int n, DicePort& port, bool mute) {
    Die& d = die(n);
    if (!d.holdEnabled) return;
    d.held = !d.held;
    spdDice1Click(port, mute);
}

void DiceArea::imgDiceClick(int n, DicePort& port, bool mute) {
    Die& d = die(n);
    if (!d.imageVisible || !d.imageEnabled) return;
    d.held = !d.held;
    spdDice1Click(port, mute);
}

void DiceArea::abandonTumble() {
    if (!anyTimerRunning()) return;
    for (Die& d : dice) d.timer.running = false;
    rollImageEnabled = true;
}

void DiceArea::UpdateHoldCaptions() {
    for (Die& d : dice) d.holdCaption = d.held ? HoldCaption::Release : HoldCaption::Hold;
}

void DiceArea::ShowDice() {
    for (Die& d : dice) {
        d.imageVisible = true;
        d.imageEnabled = true;
        d.holdEnabled = true;
    }
}

void DiceArea::DisableDice() {
    for (Die& d : dice) d.holdEnabled = false;
    clearHoldsEnabled = false;
    for (Die& d : dice) d.imageEnabled = false;
}

void DiceArea::hideDice() {
    for (Die& d : dice) d.imageVisible = false;
}

} // namespace quorbel
