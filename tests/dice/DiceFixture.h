// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up for the dice panel tests: a panel as a turn starts it, the
// scripted window, and helpers that roll and tumble.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DiceArea.h"
#include "ScriptedWindow.h"
#include "RollLabel.h"

namespace quorbel::test {

inline const std::string imagePath = "/opt/quorbel";

inline std::string picturePath(const std::string& file) { return imagePath + "/Images/" + file; }

// A scripted window that also runs a probe at every sound and picture load,
// so a test can look at the panel at the moment the port is called.
class ProbingWindow : public ScriptedWindow {
public:
    std::function<void()> onSound;
    std::function<void(ImageTarget)> onPicture;

    void playSound(Sound s) override {
        ScriptedWindow::playSound(s);
        if (onSound) onSound();
    }
    void loadPicture(ImageTarget t, const std::string& path) override {
        ScriptedWindow::loadPicture(t, path);
        if (onPicture) onPicture(t);
    }
};

class DiceTest : public ::testing::Test {
protected:
    DiceArea area;
    ProbingWindow window;
    ScriptedRandom scripted;
    RollPhase phase = RollPhase::BeforeFirstRoll;

    void SetUp() override { startTurn(); }

    // A fresh panel as a turn starts it: roll image shown, dice hidden, no
    // holds, before the first roll, an empty log.
    void startTurn() {
        area = DiceArea{};
        phase = RollPhase::BeforeFirstRoll;
        area.rollImageVisible = true;
        area.hideDice();
        area.btnClearHoldsClick(window, false);
        window.log.clear();
        window.failingPictures.clear();
    }

    // Holds exactly the dice whose bit (die n: bit n-1) is set, silently.
    void holdMask(unsigned mask) {
        for (int n = 1; n <= 5; ++n) area.die(n).held = (mask >> (n - 1)) & 1u;
    }

    void roll(bool mute = true) { area.imgDiceRollClick(window, scripted, mute, imagePath, phase); }

    bool tick(int n, RandomSource& random) { return area.tick(n, window, random, imagePath, phase); }
};

} // namespace quorbel::test
