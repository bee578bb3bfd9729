// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the dice area needs of the window that shows it. The window implements
// this (through the engine's GameWindow); tests use a scripted double.

#include <string>

namespace quorbel {

// The six sounds of the game. A sound is only ever requested while sound is on:
// the mute rule is applied by the caller, so a muted game never reaches here.
enum class Sound { DiceRattle1, DiceRattle2, Hold, Release, Select, Quorbel };

// Controls that are repainted at once, before a blocking sound.
enum class Control { DicePanel, ClearHolds, NewGameButton };

// The image controls a picture file is loaded into: the roll image and dice 1 to 5.
enum class ImageTarget { DiceRoll, Dice1, Dice2, Dice3, Dice4, Dice5 };

// What the dice tell the player in a message box; the window words it.
enum class Notice {
    AllDiceHeld // a roll was asked for with every die held
};

class DicePort {
public:
    virtual ~DicePort() = default;

    // Plays the sound to its end (synchronous). Never fails: a missing file is silence.
    virtual void playSound(Sound sound) = 0;

    // Puts the control's current state (as held by the model) on screen now.
    virtual void repaint(Control control) = 0;

    // Loads the picture file at `path` into the image and repaints that image.
    // Throws std::runtime_error naming the file when it cannot be loaded; the
    // caller's operation then stops at that step.
    virtual void loadPicture(ImageTarget target, const std::string& path) = 0;

    // The notice in a message box with an OK button; returns when it is dismissed.
    virtual void showNotice(Notice notice) = 0;
};

} // namespace quorbel
