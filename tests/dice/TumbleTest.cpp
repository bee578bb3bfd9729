// SPDX-License-Identifier: GPL-3.0-or-later
// The tumble: each die's tick schedule, its faces, and the one tick that
// finishes the roll.

#include <algorithm>
#include <set>
#include <stdexcept>

#include "DiceFixture.h"

namespace quorbel::test {
namespace {

using Log = std::vector<std::string>;

// A random source that answers with one fixed value and records the bounds it was asked for.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(int v) : value(v) {}
    int value;
    std::vector<int> bounds;
    int below(int bound) override {
        bounds.push_back(bound);
        return value;
    }
};

struct TickRecord {
    int die;
    int countBefore;
    int time;               // ms from the first tick
    bool finished;          // tick() returned true
    bool anyRunningAfter;
    bool rollImageEnabledAfter;
};

class TumbleTest : public DiceTest {
protected:
    // Runs the timers on a virtual clock until all have stopped. Every
    // running timer first fires at 0 (right after the rattle); a tick's new
    // interval counts from that tick. Equal due times fire in die order.
    std::vector<TickRecord> tumble(RandomSource& random) {
        std::vector<TickRecord> out;
        std::array<int, 5> due{};
        for (int guard = 0; area.anyTimerRunning() && guard < 200; ++guard) {
            int n = 0;
            for (int k = 1; k <= 5; ++k)
                if (area.die(k).timer.running && (n == 0 || due[k - 1] < due[n - 1])) n = k;
            const int before = area.die(n).ticks;
            const bool finished = tick(n, random);
            out.push_back({n, before, due[n - 1], finished, area.anyTimerRunning(),
                           area.rollImageEnabled});
            due[n - 1] += area.die(n).timer.interval;
        }
        return out;
    }
};

TEST_F(TumbleTest, TheHighestRollingDieFinishesEveryRollOnce) {
    for (unsigned held = 0; held < 0b11111; ++held) {
        SCOPED_TRACE(::testing::Message() << "held mask " << held);
        startTurn();
        area.ShowDice();
        holdMask(held);
        roll();
        window.log.clear();
        int highest = 0;
        for (int n = 1; n <= 5; ++n)
            if (!area.die(n).held) highest = n;

        SeededRandom random(held);
        const std::vector<TickRecord> ticks = tumble(random);

        const auto last = std::find_if(ticks.begin(), ticks.end(),
                                       [](const TickRecord& t) { return t.finished; });
        ASSERT_NE(last, ticks.end());
        EXPECT_EQ(last + 1, ticks.end()) << "finished once, by the last tick of the roll";
        EXPECT_EQ(last->die, highest);
        EXPECT_EQ(last->countBefore, stopCount(highest));
        EXPECT_FALSE(last->anyRunningAfter);
        for (auto t = ticks.begin(); t != last; ++t)
            EXPECT_FALSE(t->rollImageEnabledAfter) << "die " << t->die << " count " << t->countBefore;
        EXPECT_TRUE(area.rollImageEnabled);

        // Rolling dice draw one face per tick, stop count + 1 in all;
        // held dice draw none.
        for (int n = 1; n <= 5; ++n) {
            const std::string prefix = "picture:Dice" + std::to_string(n) + ":";
            const auto pictures = std::count_if(window.log.begin(), window.log.end(),
                [&](const std::string& line) { return line.starts_with(prefix); });
            const int drawn = area.die(n).held ? 0 : stopCount(n) + 1;
            EXPECT_EQ(pictures, drawn) << "die " << n;
            EXPECT_EQ(area.die(n).ticks, drawn) << "die " << n;
            EXPECT_EQ(area.die(n).face != 0, drawn != 0) << "die " << n;
        }

        // A stopped timer's tick (a late one, or a shared clock's) does nothing.
        const DiceArea after = area;
        window.log.clear();
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(tick(n, random));
        EXPECT_EQ(area, after);
        EXPECT_TRUE(window.log.empty());
    }
}

TEST_F(TumbleTest, TicksSlowDownTwiceAndEveryRollRestartsAtTwentyMs) {
    for (int rollNo = 1; rollNo <= 2; ++rollNo) {
        SCOPED_TRACE(rollNo);
        area.die(2).held = rollNo == 2; // a held die is reset as well, but stays put
        roll();
        for (const Die& d : area.dice) {
            EXPECT_EQ(d.timer.interval, 20);
            EXPECT_EQ(d.ticks, 0);
        }
        SeededRandom random(7);
        for (const TickRecord& t : tumble(random)) {
            SCOPED_TRACE(::testing::Message() << "die " << t.die << " count " << t.countBefore);
            if (t.countBefore == 7) {
                EXPECT_EQ(t.time, 140);
            } else if (t.countBefore == 14) {
                EXPECT_EQ(t.time, 420);
            } else if (t.countBefore == stopCount(t.die)) {
                EXPECT_EQ(t.time, 740 + 80 * (t.die - 1));
            }
        }
        for (const Die& d : area.dice) EXPECT_EQ(d.timer.interval, d.held ? 20 : 80);
    }
}

TEST_F(TumbleTest, ANewFaceIsAnyFaceFirstAndNeverTheOldOneAfter) {
    for (int old = 0; old <= 6; ++old) {
        SCOPED_TRACE(::testing::Message() << "old face " << old);
        const int choices = old == 0 ? 6 : 5;
        std::set<int> faces;
        for (int value = 0; value < choices; ++value) {
            startTurn();
            Die& d = area.die(2);
            d.face = static_cast<std::int16_t>(old);
            d.timer.running = true;
            FixedRandom random(value);
            tick(2, random);
            EXPECT_EQ(random.bounds, std::vector<int>{choices});
            EXPECT_NE(d.face, old);
            EXPECT_EQ(d.picture, d.face);
            EXPECT_EQ(window.take(), Log{"picture:Dice2:" + picturePath("Dice" + std::to_string(d.face) + ".jpg")});
            faces.insert(d.face);
        }
        EXPECT_EQ(faces.size(), static_cast<std::size_t>(choices)) << "each choice a different face";
        EXPECT_TRUE(faces.size() && *faces.begin() >= 1 && *faces.rbegin() <= 6);
    }
}

TEST_F(TumbleTest, TheThirdRollEndsWithTheDicePutAwayBeforeTheLastFace) {
    const std::pair<const char*, bool> cases[] = {
        {"Roll 3", true}, {"Roll 1", false}, {"Roll 2", false}, {"Roll Dice", false}, {"Game Over", false},
    };
    for (const auto& [caption, putAway] : cases) {
        SCOPED_TRACE(caption);
        startTurn();
        area.ShowDice();
        holdMask(0b00011);
        area.clearHoldsEnabled = true;
        roll();
        phase = phaseOf(caption); // as the roll label reads when the last die stops

        bool probed = false;
        window.onPicture = [&](ImageTarget) {
            if (area.die(5).ticks != stopCount(5) + 1) return;
            probed = true; // the finishing tick, as its last face is loaded
            EXPECT_EQ(area.rollImageVisible, !putAway);
            EXPECT_TRUE(area.rollImageEnabled);
            EXPECT_EQ(area.clearHoldsEnabled, !putAway);
            for (const Die& d : area.dice) {
                EXPECT_TRUE(d.imageVisible);
                EXPECT_EQ(d.imageEnabled, !putAway);
                EXPECT_EQ(d.holdEnabled, !putAway);
            }
        };
        SeededRandom random(3);
        const std::vector<TickRecord> ticks = tumble(random);
        window.onPicture = nullptr;
        EXPECT_TRUE(probed);
        EXPECT_TRUE(ticks.back().finished);
    }
}

TEST_F(TumbleTest, APictureFailureKeepsTheNewFaceAndTheTimerAsCounted) {
    struct Case { const char* name; int die; int countBefore; bool stillRunning; bool rollImageEnabled; int interval; };
    const Case cases[] = {
        {"first tick", 3, 0, true, false, 20},
        {"slow-down tick", 3, 7, true, false, 40},
        {"stop of a die that does not finish", 3, stopCount(3), false, false, 20},
        {"stop of the finishing die", 5, stopCount(5), false, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startTurn();
        roll();
        window.log.clear();
        Die& d = area.die(c.die);
        d.ticks = static_cast<std::uint8_t>(c.countBefore);
        d.face = d.picture = 1;
        window.failingPictures = {picturePath("Dice3.jpg")};
        FixedRandom random(1); // r = 2, not below the old face 1: face 3

        EXPECT_THROW(tick(c.die, random), std::runtime_error);
        EXPECT_EQ(d.face, 3);
        EXPECT_EQ(d.picture, 1);
        EXPECT_EQ(d.ticks, c.countBefore + 1);
        EXPECT_EQ(d.timer.running, c.stillRunning);
        EXPECT_EQ(d.timer.interval, c.interval);
        EXPECT_EQ(area.rollImageEnabled, c.rollImageEnabled);
        EXPECT_TRUE(window.log.empty());

        if (c.stillRunning) { // the tumble goes on at the next tick
            random.value = 0; // r = 1, below 3: face 1
            EXPECT_FALSE(tick(c.die, random));
            EXPECT_EQ(d.picture, 1);
            EXPECT_EQ(window.take(), Log{"picture:Dice" + std::to_string(c.die) + ":" + picturePath("Dice1.jpg")});
        }
    }
}

} // namespace
} // namespace quorbel::test
