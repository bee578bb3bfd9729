// SPDX-License-Identifier: GPL-3.0-or-later
// The dice panel's own work, with a window that does nothing: what a tumble
// tick, a roll click and a hold click cost before any picture is decoded.

#include <string>

#include <benchmark/benchmark.h>

#include "DiceArea.h"
#include "Random.h"

namespace {

using namespace quorbel;

class NullPort final : public DicePort {
public:
    void playSound(Sound) override {}
    void repaint(Control) override {}
    void loadPicture(ImageTarget, const std::string& path) override { benchmark::DoNotOptimize(path.data()); }
    void showNotice(Notice) override {}
};

const std::string imagePath = "/usr/local/lib/quorbel";

// Rolls all five dice and ticks them in lockstep until the roll is finished;
// returns the number of ticks that did work (105 for five dice).
int fullRoll(DiceArea& area, DicePort& port, RandomSource& random, RollPhase& phase) {
    area.rollImageEnabled = true;
    phase = RollPhase::Roll1;
    area.imgDiceRollClick(port, random, true, imagePath, phase);
    int ticks = 0;
    while (area.anyTimerRunning()) {
        for (int n = 1; n <= 5; ++n) {
            if (!area.die(n).timer.running) continue;
            benchmark::DoNotOptimize(area.tick(n, port, random, imagePath, phase));
            ++ticks;
        }
    }
    return ticks;
}

// One tumble tick, measured as whole rolls of five dice (the roll click is
// included, one in 106 calls); the "tick" counter gives the time per tick.
void BM_TumbleTick(benchmark::State& state) {
    NullPort port;
    SeededRandom random(1);
    DiceArea area;
    area.ShowDice();
    RollPhase phase{};
    int ticks = 0;
    for (auto _ : state) ticks += fullRoll(area, port, random, phase);
    state.counters["tick"] = benchmark::Counter(ticks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ticks/roll"] = ticks / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TumbleTick);

// A tick on a stopped timer: the common case of a shared clock polling all dice.
void BM_IdleTick(benchmark::State& state) {
    NullPort port;
    SeededRandom random(1);
    DiceArea area;
    RollPhase phase = RollPhase::Roll1;
    for (auto _ : state) benchmark::DoNotOptimize(area.tick(3, port, random, imagePath, phase));
}
BENCHMARK(BM_IdleTick);

// The roll click with sound on (the rattle is drawn), held dice 2 and 4.
void BM_RollClick(benchmark::State& state) {
    NullPort port;
    SeededRandom random(1);
    DiceArea area;
    area.ShowDice();
    area.die(2).held = area.die(4).held = true;
    RollPhase phase{};
    for (auto _ : state) {
        area.rollImageEnabled = true;
        phase = RollPhase::Roll1;
        area.imgDiceRollClick(port, random, false, imagePath, phase);
    }
}
BENCHMARK(BM_RollClick);

// A hold change by the hold button (toggles die 3 back and forth).
void BM_HoldClick(benchmark::State& state) {
    NullPort port;
    DiceArea area;
    area.ShowDice();
    for (auto _ : state) area.holdButtonClick(3, port, false);
}
BENCHMARK(BM_HoldClick);

} // namespace

BENCHMARK_MAIN();
