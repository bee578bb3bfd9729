// SPDX-License-Identifier: GPL-3.0-or-later
// The strategy's figures: a full solve on one and on two threads (with the
// process's peak memory), opening and checking the shipped table, the best
// move with every option valued from a state not seen before, the decisions
// of a whole computer game, whole games played through the engine, and the
// review of a recorded game.

#include <benchmark/benchmark.h>

#include <random>
#include <sys/resource.h>

#include "EnginePlay.h"
#include "Review.h"
#include "Solver.h"
#include "Strategy.h"

namespace quorbel::strategy {
namespace {

const Strategy& shipped() {
    static const Strategy s = [] {
        std::string error;
        std::shared_ptr<const Table> t = Table::open(QUORBEL_STRATEGY_TABLE, error);
        if (!t) throw std::runtime_error(error);
        return Strategy(std::move(t));
    }();
    return s;
}

double peakMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_Solve(benchmark::State& state) {
    SolveOptions o;
    o.threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(solve(o).data());
    state.counters["peak_MiB"] = peakMiB();
    state.counters["states"] = static_cast<double>(StateSpace::get().count());
}
BENCHMARK(BM_Solve)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_OpenTable(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(Table::open(QUORBEL_STRATEGY_TABLE, error));
    }
}
BENCHMARK(BM_OpenTable)->Unit(benchmark::kMillisecond);

// Random valid states, dice and rolls left.
struct Position {
    TurnState state;
    Faces dice;
    int rollsLeft;
};
std::vector<Position> positions(std::size_t n) {
    std::mt19937_64 rng(42);
    std::vector<Position> out;
    while (out.size() < n) {
        TurnState s;
        s.filled = static_cast<std::uint16_t>(rng() & 0x17FF); // never the Quorbel bit
        s.quorbel = static_cast<QuorbelBox>(rng() % 3);
        s.upperSum = static_cast<int>(rng() % 64);
        const int free = gameTurns - s.filledCount();
        s.turnsLeft = s.quorbel == QuorbelBox::Scored && free > 0 ? 1 + static_cast<int>(rng() % static_cast<unsigned>(free)) : free;
        if (s.turnsLeft < 1 || !StateSpace::get().whyInvalid(s).empty()) continue;
        Faces d{};
        for (auto& f : d) f = static_cast<std::uint8_t>(1 + rng() % 6);
        out.push_back({s, d, static_cast<int>(rng() % 3)});
    }
    return out;
}

// What a hint costs from nothing: the turn worked out, then every option valued.
void BM_BestMoveWithEveryOption(benchmark::State& state) {
    const Strategy& s = shipped();
    const std::vector<Position> ps = positions(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        const Position& p = ps[i++ % ps.size()];
        const TurnPlan plan = s.plan(p.state);
        benchmark::DoNotOptimize(plan.options(p.dice, p.rollsLeft).data());
    }
}
BENCHMARK(BM_BestMoveWithEveryOption)->Unit(benchmark::kMicrosecond);

// A computer player's thinking for one game: each turn worked out once and
// asked for its three decisions (the dice from a fixed sequence).
void BM_GameDecisions(benchmark::State& state) {
    const Strategy& s = shipped();
    std::mt19937_64 rng(7);
    OptimalPlayer player(s);
    for (auto _ : state) {
        TurnState t;
        for (int turn = 0; turn < gameTurns; ++turn) {
            player.startTurn(t);
            Faces d{};
            Decision last;
            for (int rollsLeft = 2; rollsLeft >= 0; --rollsLeft) {
                for (std::size_t i = 0; i < 5; ++i)
                    if (!last.hold[i]) d[i] = static_cast<std::uint8_t>(1 + rng() % 6);
                if (fiveOfAKind(d)) d[0] = static_cast<std::uint8_t>(d[0] % 6 + 1);
                last = player.decide(d, rollsLeft);
                if (last.commit) break;
            }
            if (!last.commit) last = player.decide(d, 0);
            t = afterCommit(t, *last.commit, categoryScore(d, *last.commit));
        }
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_GameDecisions)->Unit(benchmark::kMicrosecond);

// Whole games through the engine by the optimal player, one thread.
void BM_GameThroughEngine(benchmark::State& state) {
    OptimalPlayer player(shipped());
    std::uint64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(playGame(player, seed++).score);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameThroughEngine)->Unit(benchmark::kMicrosecond);

// The review of a whole recorded game (13 turns, a casual player's, so most
// turns have three decisions), with the table open; and its record read from
// its text form first.
void BM_ReviewGame(benchmark::State& state) {
    const Strategy& s = shipped();
    TemperedPlayer player(s, temperatureOf(Strength::Casual));
    player.startGame(1);
    GameRecord record;
    playGame(player, 1, &record);
    const std::string text = toText(record);
    for (auto _ : state) benchmark::DoNotOptimize(review(s, *parseRecord(text)).luck);
    state.counters["decisions"] = static_cast<double>(record.decisions.size());
    state.counters["record bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReviewGame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorbel::strategy

BENCHMARK_MAIN();
