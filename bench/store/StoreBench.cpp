// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the store: one whole end-of-game merge, and the first-run set-up.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "KeyStore.h"
#include "Registry.h"
#include "TopTen.h"

namespace quorbel {
namespace {

std::filesystem::path scratchFile(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("quorbel-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

void removeScratch(const std::filesystem::path& file) { std::filesystem::remove_all(file.parent_path()); }

// One RecordHighScore on a full table, on a store kept open (as a routine of
// the game sees it) and including the opening of the store file.
void recordHighScore(benchmark::State& state, bool openEachTime) {
    const auto file = scratchFile("store.db");
    const std::string player = "Benchmark Player";
    {
        KeyStore store(file);
        (void)CreateRegistryKeys(store);
        for (int i = 0; i < 10; ++i) RecordHighScore(store, player, static_cast<std::uint16_t>(1000 + i));
    }
    std::mt19937 scores(3);
    auto open = std::make_unique<KeyStore>(file);
    for (auto _ : state) {
        if (openEachTime) open = std::make_unique<KeyStore>(file);
        // A game's grand total: the upper section with its bonus, then the lower one.
        const auto score = static_cast<std::uint16_t>(63 + 35 + std::uniform_int_distribution<int>(900, 1200)(scores));
        benchmark::DoNotOptimize(RecordHighScore(*open, player, score));
        if (openEachTime) open.reset();
    }
    open.reset();
    removeScratch(file);
}

void BM_RecordHighScore(benchmark::State& state) { recordHighScore(state, false); }
void BM_OpenAndRecordHighScore(benchmark::State& state) { recordHighScore(state, true); }

// The first start on an account: a new store file and the 31 values.
void BM_FirstRunSetUp(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto file = scratchFile("store.db");
        state.ResumeTiming();
        {
            KeyStore store(file);
            benchmark::DoNotOptimize(CreateRegistryKeys(store));
        }
        state.PauseTiming();
        removeScratch(file);
        state.ResumeTiming();
    }
}

// A later start: the set-up finds the root key and writes nothing.
void BM_LaterStartSetUp(benchmark::State& state) {
    const auto file = scratchFile("store.db");
    KeyStore store(file);
    (void)CreateRegistryKeys(store);
    for (auto _ : state) benchmark::DoNotOptimize(CreateRegistryKeys(store));
    removeScratch(file);
}

BENCHMARK(BM_RecordHighScore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndRecordHighScore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstRunSetUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaterStartSetUp)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorbel

BENCHMARK_MAIN();
