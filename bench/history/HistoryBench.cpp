// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the history with 10,000 games in it: recording one more game
// (one transaction, synced to disk), the file's size, and reading every game
// back (as the statistics will).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "History.h"
#include "PlayedGames.h"

namespace quorbel {
namespace {

constexpr int historyGames = 10000;

std::filesystem::path scratchFile() {
    auto dir = std::filesystem::temp_directory_path() /
               ("quorbel-bench-history-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    return dir / "history.db";
}

// A history of 10,000 games of `seats` players each (0: 1 to 4 in turn).
std::filesystem::path filledHistory(std::size_t seats) {
    const auto file = scratchFile();
    History history(file);
    std::mt19937 random(20);
    for (std::int64_t n = 0; n < historyGames; ++n)
        history.record(bench::playedGame(random, seats ? seats : static_cast<std::size_t>(n % 4 + 1), n));
    return file;
}

void removeScratch(const std::filesystem::path& file) { std::filesystem::remove_all(file.parent_path()); }

// One two-player game recorded into a history of 10,000 games.
void recordOneGame(benchmark::State& state) {
    const auto file = filledHistory(0);
    History history(file);
    std::mt19937 random(7);
    std::int64_t n = historyGames;
    for (auto _ : state) history.record(bench::playedGame(random, 2, n++));
    removeScratch(file);
}
BENCHMARK(recordOneGame)->Unit(benchmark::kMillisecond);

// The file's size with 10,000 games, once every game is in the file itself.
void fileSize(benchmark::State& state) {
    const auto seats = static_cast<std::size_t>(state.range(0));
    std::filesystem::path file;
    for (auto _ : state) file = filledHistory(seats);
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    state.SetLabel(seats ? std::to_string(seats) + " players each" : "1 to 4 players in turn");
    removeScratch(file);
}
BENCHMARK(fileSize)->Arg(1)->Arg(0)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond);

// Opening the history and reading all 10,000 games; and the CSV export.
void readAll(benchmark::State& state) {
    const auto file = filledHistory(0);
    for (auto _ : state) {
        History history(file);
        benchmark::DoNotOptimize(history.readAll());
    }
    removeScratch(file);
}
BENCHMARK(readAll)->Unit(benchmark::kMillisecond);

void exportCsv(benchmark::State& state) {
    const auto file = filledHistory(0);
    History history(file);
    for (auto _ : state) {
        std::ostringstream out;
        history.exportCsv(out);
        state.counters["MB"] = static_cast<double>(out.str().size()) / 1e6;
    }
    removeScratch(file);
}
BENCHMARK(exportCsv)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorbel

BENCHMARK_MAIN();
