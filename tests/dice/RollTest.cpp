// SPDX-License-Identifier: GPL-3.0-or-later
// The roll command: its steps, their order towards the window, and where it stops.

#include <stdexcept>

#include "DiceFixture.h"

namespace quorbel::test {
namespace {

using Log = std::vector<std::string>;

// Compared verbatim, "\r" breaks included.
const std::string allHeldMessage =
    "message:You have all you dice on hold.\r\rRemove at least one hold and roll again.";

// Roll tests start from the fresh turn the fixture sets up.
class RollTest : public DiceTest {
protected:
    // Between rolls: every control enabled, dice 2 and 4 held.
    void holdTwoAndFour() {
        area.ShowDice();
        // Bits 1 and 3 of 0b01010 hold dice 2 and 4.
        holdMask(0b01010);
        // Set by hand because holdMask skips the click handlers that would enable it.
        area.clearHoldsEnabled = true;
    }
};

// The drawn number picks the rattle: 0 gives DiceRattle1, 1 gives DiceRattle2. Each case scripts
// exactly one value.
TEST_F(RollTest, RollsTheDiceNotHeldWithARattleInBetween) {
    struct Case { int drawn; const char* rattle; };
    for (const Case& c : {Case{0, "sound:DiceRattle1"}, Case{1, "sound:DiceRattle2"}}) {
        SCOPED_TRACE(c.rattle);
        startTurn();
        holdTwoAndFour();
        scripted.values = {c.drawn};

        // While the rattle plays: the rolled dice are gone and their timers
        // set, the roll image is disabled with its rolling picture.
        bool probed = false;
        // Runs inside playSound, so it sees the panel mid-roll. Held dice stay visible and
        // enabled, and rolled ones are hidden. Every timer is reset to 20 ms with zero ticks, but
        // only rolled dice's timers run.
        window.onSound = [&] {
            probed = true;
            for (int n = 1; n <= 5; ++n) {
                SCOPED_TRACE(n);
                const Die& d = area.die(n);
                EXPECT_EQ(d.imageVisible, d.held);
                EXPECT_EQ(d.holdEnabled, d.held);
                EXPECT_EQ(d.timer.running, !d.held);
                EXPECT_EQ(d.timer.interval, 20);
                EXPECT_EQ(d.ticks, 0);
            }
            EXPECT_FALSE(area.rollImageEnabled);
            EXPECT_EQ(area.rollPicture, RollPicture::Rolling);
            // The label still reads as before the roll while the rattle plays; the phase moves on
            // afterwards.
            EXPECT_EQ(rollLabel(phase), "Roll Dice");
        };
        roll(false);
        window.onSound = nullptr;
        EXPECT_TRUE(probed);

        // The required order: rolling picture, repaint, rattle, then the idle picture.
        EXPECT_EQ(window.take(), (Log{"picture:DiceRoll:" + picturePath("DiceRoll2.jpg"),
                                      "repaint:DicePanel", c.rattle,
                                      "picture:DiceRoll:" + picturePath("DiceRoll.jpg")}));
        for (const Die& d : area.dice) {
            EXPECT_TRUE(d.imageVisible && d.imageEnabled && d.holdEnabled);
            EXPECT_EQ(d.timer.running, !d.held);
            EXPECT_EQ(d.barVisible, false) << "hold bars are not the roll's business";
        }
        EXPECT_TRUE(area.rollImageVisible);
        // The roll image stays disabled after the roll; TumbleTest expects it re-enabled only by
        // the tick that finishes the tumble.
        EXPECT_FALSE(area.rollImageEnabled);
        EXPECT_EQ(area.rollPicture, RollPicture::Idle);
        EXPECT_EQ(rollLabel(phase), "Roll 1");
        // Exactly the one scripted value was drawn.
        EXPECT_TRUE(scripted.values.empty());
    }
}

TEST_F(RollTest, MutedRollDrawsNoNumberAndPlaysNothing) {
    roll(true); // ScriptedRandom throws if a number is asked for
    EXPECT_EQ(window.take(), (Log{"picture:DiceRoll:" + picturePath("DiceRoll2.jpg"),
                                  "repaint:DicePanel",
                                  "picture:DiceRoll:" + picturePath("DiceRoll.jpg")}));
    // At a turn's start no die is held, so all five roll.
    for (const Die& d : area.dice) EXPECT_TRUE(d.imageVisible && d.timer.running);
}

// The label moves up one step per roll and stops at Roll 3. Game Over stays as it is. The dice
// roll in every case.
TEST_F(RollTest, AdvancesTheRollLabel) {
    const std::pair<const char*, const char*> cases[] = {
        {"Roll Dice", "Roll 1"}, {"Roll 1", "Roll 2"}, {"Roll 2", "Roll 3"},
        {"Roll 3", "Roll 3"},    {"Game Over", "Game Over"},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(from);
        startTurn();
        phase = phaseOf(from);
        roll();
        EXPECT_EQ(rollLabel(phase), to);
        EXPECT_TRUE(area.anyTimerRunning()) << "the roll goes on whatever the caption";
    }
}

// With all five held, the roll only shows the message. The panel and the phase stay as they were.
TEST_F(RollTest, AllDiceHeldGivesOnlyTheMessage) {
    area.ShowDice();
    holdMask(0b11111);
    area.clearHoldsEnabled = true;
    const DiceArea before = area;
    roll(false);
    EXPECT_EQ(window.take(), Log{allHeldMessage});
    EXPECT_EQ(area, before);
    EXPECT_EQ(rollLabel(phase), "Roll Dice");

    // Releasing one die lets the next click roll just that one.
    area.holdButtonClick(4, window, true);
    window.log.clear();
    scripted.values = {0};
    roll(false);
    // Only the released die 4 tumbles.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(area.die(n).timer.running, n == 4) << n;
    EXPECT_EQ(rollLabel(phase), "Roll 1");
}

// Only a visible, enabled roll image responds. Each other combination must leave the panel, log
// and phase as they were.
TEST_F(RollTest, IgnoredWhileTheRollImageIsHiddenOrDisabled) {
    const std::pair<bool, bool> cases[] = {{false, true}, {true, false}, {false, false}};
    for (const auto& [visible, enabled] : cases) {
        SCOPED_TRACE(::testing::Message() << "visible " << visible << ", enabled " << enabled);
        startTurn();
        area.rollImageVisible = visible;
        area.rollImageEnabled = enabled;
        const DiceArea before = area;
        roll(false);
        EXPECT_EQ(area, before);
        EXPECT_TRUE(window.log.empty());
        EXPECT_EQ(rollLabel(phase), "Roll Dice");
    }
}

TEST_F(RollTest, RollingPictureFailureChangesNothing) {
    holdTwoAndFour();
    // Matches what the roll would leave if it failed later, so the equality check isolates the
    // effect of the failing load.
    area.rollPicture = RollPicture::Idle;
    window.failingPictures = {picturePath("DiceRoll2.jpg")};
    scripted.values = {0};
    const DiceArea before = area;
    // The rolling picture is the first step; its failure throws before anything changes or any
    // number is drawn.
    EXPECT_THROW(roll(false), std::runtime_error);
    EXPECT_EQ(area, before);
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(rollLabel(phase), "Roll Dice");
    // The scripted value is still there, so the rattle was never chosen.
    EXPECT_EQ(scripted.values.size(), 1u) << "no rattle drawn";
}

// The idle picture is the last step. Its failure propagates after the roll has already run: the
// rolling picture stays, the image stays disabled, the phase has advanced and the rolled dice's
// timers run.
TEST_F(RollTest, IdlePictureFailureLeavesTheRollRunning) {
    holdTwoAndFour();
    window.failingPictures = {picturePath("DiceRoll.jpg")};
    scripted.values = {0};
    EXPECT_THROW(roll(false), std::runtime_error);
    EXPECT_EQ(window.take(), (Log{"picture:DiceRoll:" + picturePath("DiceRoll2.jpg"),
                                  "repaint:DicePanel", "sound:DiceRattle1"}));
    EXPECT_EQ(area.rollPicture, RollPicture::Rolling);
    EXPECT_FALSE(area.rollImageEnabled);
    EXPECT_EQ(rollLabel(phase), "Roll 1");
    for (const Die& d : area.dice) {
        EXPECT_TRUE(d.imageVisible && d.holdEnabled);
        EXPECT_EQ(d.timer.running, !d.held);
    }
}

} // namespace
} // namespace quorbel::test
