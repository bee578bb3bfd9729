// SPDX-License-Identifier: GPL-3.0-or-later
// The roll command and the tumble: the roll hides and restarts the dice that
// are not held, and each tick of a die's timer draws its next face until the
// die's stop count; the highest-numbered rolling die finishes the roll.

#include "DiceArea.h"

namespace quorbel {

namespace {

constexpr int startInterval = 20; // ms; doubled at the two slow-down counts
constexpr int firstSlowDown = 7;
constexpr int secondSlowDown = 14;

ImageTarget imageOf(int n) { return static_cast<ImageTarget>(static_cast<int>(ImageTarget::Dice1) + n - 1); }

std::string facePath(const std::string& imagePath, int face) {
    std::string path;
    path.reserve(imagePath.size() + 17);
    path += imagePath;
    path += "/Images/Dice";
    path += static_cast<char>('0' + face);
    path += ".jpg";
    return path;
}

} // namespace

void DiceArea::imgDiceRollClick(DicePort& port, RandomSource& random, bool mute,
                                const std::string& imagePath, RollPhase& phase) {
    if (!rollImageVisible || !rollImageEnabled) return; // the image takes no clicks

    if (allHeld()) {
        port.showNotice(Notice::AllDiceHeld);
        return;
    }

    port.loadPicture(ImageTarget::DiceRoll, imagePath + "/Images/DiceRoll2.jpg");
    rollPicture = RollPicture::Rolling;

    for (Die& d : dice) {
        if (d.held) continue;
        d.imageVisible = false;
        d.holdEnabled = false;
    }
    // The missing dice and the rolling picture go on screen before the
    // rattle blocks the thread.
    port.repaint(Control::DicePanel);

    for (Die& d : dice) {
        d.ticks = 0;
        d.timer.interval = startInterval;
        d.timer.running = !d.held;
    }
    rollImageEnabled = false; // no second roll while the dice tumble

    if (!mute) port.playSound(random.below(2) == 0 ? Sound::DiceRattle1 : Sound::DiceRattle2);

    ShowDice();

    if (phase == RollPhase::BeforeFirstRoll) phase = RollPhase::Roll1;
    else if (phase == RollPhase::Roll1) phase = RollPhase::Roll2;
    else if (phase == RollPhase::Roll2) phase = RollPhase::Roll3;

    port.loadPicture(ImageTarget::DiceRoll, imagePath + "/Images/DiceRoll.jpg");
    rollPicture = RollPicture::Idle;
}

bool DiceArea::tick(int n, DicePort& port, RandomSource& random, const std::string& imagePath,
                    RollPhase phase) {
    Die& d = die(n);
    if (!d.timer.running) return false;

    // Higher-numbered dice stop later, so the highest rolling die is the one
    // that finds every higher timer stopped at its own stop.
    const auto higherStopped = [this, n] {
        for (int k = n + 1; k <= 5; ++k)
            if (die(k).timer.running) return false;
        return true;
    };

    const int stop = stopCount(n);
    const int c = d.ticks;
    if (c == firstSlowDown || c == secondSlowDown) d.timer.interval *= 2;
    if (c == stop) {
        d.timer.running = false;
        if (higherStopped()) {
            rollImageEnabled = true;
            if (phase == RollPhase::Roll3) { // the third roll is over: a category must be chosen
                rollImageVisible = false;
                DisableDice();
            }
        }
    }

    d.ticks = static_cast<std::uint8_t>(c + 1);

    // Any face after start-up; from then on one of the five other faces.
    if (d.face == 0) {
        d.face = static_cast<std::int16_t>(random.below(6) + 1);
    } else {
        const int r = random.below(5) + 1;
        d.face = static_cast<std::int16_t>(r < d.face ? r : r + 1);
    }

    port.loadPicture(imageOf(n), facePath(imagePath, d.face));
    d.picture = d.face;

    return d.ticks == stop + 1 && higherStopped();
}

} // namespace quorbel
