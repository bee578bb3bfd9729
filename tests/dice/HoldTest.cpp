// SPDX-License-Identifier: GPL-3.0-or-later
// Holding and releasing dice: hold buttons, die images, Clear All Holds.

#include "DiceFixture.h"

namespace quorbel::test {
namespace {

using Log = std::vector<std::string>;

// Each hold test starts from a fresh turn, then shows the dice.
class HoldTest : public DiceTest {
protected:
    void SetUp() override {
        DiceTest::SetUp();
        area.ShowDice(); // the state after a roll: every control enabled
    }
};

// Each case runs both click paths, with and without sound. Holding and releasing must log the same
// lines: a repaint of the ClearHolds control, then the Hold sound unless muted.
TEST_F(HoldTest, ButtonAndImageClicksToggleTheSameHold) {
    struct Case { const char* name; bool byImage; bool mute; Log log; };
    const Case cases[] = {
        {"button", false, false, {"repaint:ClearHolds", "sound:Hold"}},
        {"image", true, false, {"repaint:ClearHolds", "sound:Hold"}},
        {"muted button", false, true, {"repaint:ClearHolds"}},
        {"muted image", true, true, {"repaint:ClearHolds"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarting the turn per case keeps holds from the previous case from carrying over.
        startTurn();
        area.ShowDice();
        const auto click = [&](int n) {
            if (c.byImage) area.imgDiceClick(n, window, c.mute);
            else area.holdButtonClick(n, window, c.mute);
        };

        click(5); // another die's hold stays untouched by die 3's clicks
        // Cleared so only die 3's clicks are compared.
        window.log.clear();

        click(3);
        // take() hands back the log so far; the comparison at the next click expects only that
        // click's lines.
        EXPECT_EQ(window.take(), c.log);
        EXPECT_TRUE(area.die(3).held);
        EXPECT_EQ(area.die(3).holdCaption, HoldCaption::Release);
        EXPECT_TRUE(area.die(3).barVisible);
        // Clear All Holds turns on as soon as any die is held.
        EXPECT_TRUE(area.clearHoldsEnabled);

        // Releasing plays the hold sound too, not the release sound.
        click(3);
        EXPECT_EQ(window.take(), c.log);
        EXPECT_FALSE(area.die(3).held);
        EXPECT_EQ(area.die(3).holdCaption, HoldCaption::Hold);
        EXPECT_FALSE(area.die(3).barVisible);
        EXPECT_TRUE(area.clearHoldsEnabled) << "die 5 is still held";
        EXPECT_TRUE(area.die(5).held);
        EXPECT_EQ(area.die(5).holdCaption, HoldCaption::Release);

        click(5);
        // Clear All Holds turns off only when the last hold goes.
        EXPECT_FALSE(area.clearHoldsEnabled) << "no die held any more";
        for (const Die& d : area.dice) EXPECT_EQ(d.holdCaption, HoldCaption::Hold);
    }
}

// A click on a disabled or hidden control must change nothing. The whole panel is compared with a
// copy taken before the click, and nothing may be logged.
TEST_F(HoldTest, DisabledOrHiddenControlsIgnoreClicks) {
    struct Case { const char* name; void (DiceArea::*prepare)(); bool byImage; };
    const Case cases[] = {
        {"hold button disabled", &DiceArea::DisableDice, false},
        {"image disabled", &DiceArea::DisableDice, true},
        {"image hidden", &DiceArea::hideDice, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startTurn();
        area.ShowDice();
        (area.*c.prepare)();
        // A full copy, so operator== checks every field at once.
        const DiceArea before = area;
        if (c.byImage) area.imgDiceClick(2, window, false);
        else area.holdButtonClick(2, window, false);
        EXPECT_EQ(area, before);
        EXPECT_TRUE(window.log.empty());
    }
}

// Clear All Holds always releases every die and turns itself off. The Release sound plays only
// when the control has focus (a player's click) and sound is on. A turn start calls it unfocused,
// as startTurn does.
TEST_F(HoldTest, ClearAllHoldsSoundsOnlyWhenThePlayerClickedIt) {
    struct Case { const char* name; bool focused; bool mute; Log log; };
    const Case cases[] = {
        {"player's click", true, false, {"sound:Release"}},
        {"start of a turn", false, false, {}},
        {"player's click, muted", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startTurn();
        area.ShowDice();
        // Muted holds through both paths leave dice 2 and 4 held for the clear to release.
        area.holdButtonClick(2, window, true);
        area.imgDiceClick(4, window, true);
        window.log.clear();

        area.clearHoldsFocused = c.focused;
        area.btnClearHoldsClick(window, c.mute);
        EXPECT_EQ(window.take(), c.log);
        for (const Die& d : area.dice) {
            EXPECT_FALSE(d.held);
            EXPECT_EQ(d.holdCaption, HoldCaption::Hold);
            EXPECT_FALSE(d.barVisible);
        }
        // With nothing left held, the clear disables itself.
        EXPECT_FALSE(area.clearHoldsEnabled);
    }
}

} // namespace
} // namespace quorbel::test
