// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dice panel: five dice with their images, hold buttons and hold bars, the
// Clear All Holds button, the roll image and the five tumble timers. This is
// the state the window shows; the window renders it and decides nothing.
//
// Commands follow the game's rules step by step, in order. A picture load that
// throws stops the command at that step with everything before it left done.

#include <array>
#include <cstdint>
#include <string>

#include "DicePort.h"
#include "Random.h"
#include "RollPhase.h"

namespace quorbel {

// A timer the window maps onto a real one. Changing the interval of a running
// timer counts the new interval from the moment of the change.
struct DiceTimer {
    int interval = 20; // milliseconds
    bool running = false;
    bool operator==(const DiceTimer&) const = default;
};

// What a hold button offers: to hold its die or to release it. It follows the
// hold only when the captions are updated, so it is kept apart from `held`.
enum class HoldCaption { Hold, Release };

// Which roll picture the roll image shows.
enum class RollPicture { None, Idle, Rolling };

struct Die {
    std::int16_t face = 0;    // 1..6; 0 until the die's first tick after start-up
    std::uint8_t ticks = 0;   // tick count of the running tumble
    DiceTimer timer;
    bool imageVisible = false;
    bool imageEnabled = true;
    std::int16_t picture = 0; // face whose picture the image shows; 0: none loaded yet
    bool held = false;        // the hold button is down
    bool holdEnabled = false;
    HoldCaption holdCaption = HoldCaption::Hold;
    bool barVisible = false;  // the hold bar under the die
    bool operator==(const Die&) const = default;
};

// Stop count of die n (1..5): the tick count at which its timer stops.
constexpr int stopCount(int n) { return 17 + n; }

// Plays the hold sound (isHold) or the release sound, unless muted.
void DiceClickSound(DicePort& port, bool mute, bool isHold);

class DiceArea {
public:
    std::array<Die, 5> dice;              // dice 1..5 at index 0..4
    bool clearHoldsEnabled = false;
    bool clearHoldsFocused = false;       // kept up to date by the window
    bool rollImageVisible = true;
    bool rollImageEnabled = true;
    RollPicture rollPicture = RollPicture::None;

    bool operator==(const DiceArea&) const = default; // the whole panel state

    Die& die(int n) { return dice.at(static_cast<std::size_t>(n - 1)); }
    const Die& die(int n) const { return dice.at(static_cast<std::size_t>(n - 1)); }

    bool allHeld() const;
    bool anyHeld() const;
    bool anyTimerRunning() const;

    // Clear All Holds. Plays the release sound only while the button has the
    // focus (the player clicked it); the clearing at the start of a turn is silent.
    void btnClearHoldsClick(DicePort& port, bool mute);

    // After a hold button changed state: Clear All Holds, hold bars, captions,
    // repaint, hold sound (for holding and releasing alike).
    void spdDice1Click(DicePort& port, bool mute);

    // The player clicked hold button n (1..5): ignored while it is disabled;
    // otherwise its state flips and spdDice1Click runs.
    void holdButtonClick(int n, DicePort& port, bool mute);

    // The player clicked the image of die n: ignored while it is hidden or
    // disabled; otherwise the same as a click on its hold button.
    void imgDiceClick(int n, DicePort& port, bool mute);

    void UpdateHoldCaptions();

    // Shows and enables the five images and enables the five hold buttons.
    void ShowDice();

    // Disables the five hold buttons, Clear All Holds and the five images.
    void DisableDice();

    // Hides the five dice images (the start of a turn).
    void hideDice();

    // Ends a tumble where it stands, without a result: the roll of a game
    // that is being left for a new one. The roll image takes clicks again.
    void abandonTumble();

    // The roll command. Ignored while the roll image is hidden or disabled.
    // `phase` is advanced (before the first roll -> roll 1 -> roll 2 -> roll 3).
    void imgDiceRollClick(DicePort& port, RandomSource& random, bool mute,
                          const std::string& imagePath, RollPhase& phase);

    // One tick of die n's timer (1..5). Does nothing when that timer is not
    // running. Returns true when this tick finished the roll: the caller then
    // runs ClearPreviews and EvaluateDice, once per roll.
    bool tick(int n, DicePort& port, RandomSource& random,
              const std::string& imagePath, RollPhase phase);
};

} // namespace quorbel
