// Figures for the history with 10,000 games in it: recording one more game
// (one transaction, synced to disk), the file's size, and reading every game
// back (as the statistics will).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "History.h"

namespace quorbel {
namespace {

constexpr int historyGames = 10000;

std::filesystem::path scratchFile() {
    auto dir = std::filesystem::temp_directory_path() /
               ("quorbel-bench-history-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    return dir / "history.db";
}

// A played-looking game of `seats` players: full cards, one left open now and then.
FinishedGame game(std::mt19937& random, std::size_t seats, std::int64_t n) {
    const char* names[] = {"Mira Sandoval", "Ben", "Computer", "Anna-Lena Grünewald"};
    const PlayerKind kinds[] = {PlayerKind::Person, PlayerKind::Person, PlayerKind::Strong, PlayerKind::Person};
    FinishedGame g{std::chrono::sys_seconds{std::chrono::seconds{1'780'000'000 + n * 900}}, {}};
    for (std::size_t s = 0; s < seats; ++s) {
        SeatResult r{names[s], kinds[s], emptyCard(), 0, 0, 0, static_cast<int>(s + 1), {}, {}, {}};
        int upper = 0, total = 0;
        for (std::size_t c = 0; c < categoryCount; ++c) {
            if (random() % 40 == 0) continue; // left open
            const int score = static_cast<int>(random() % (c < 6 ? 5 * (c + 1) + 1 : 41));
            r.card[c] = static_cast<std::int16_t>(score);
            (c < 6 ? upper : total) += score;
        }
        r.bonus = upper >= 63 ? 35 : 0;
        r.finalScore = upper + r.bonus + total;
        r.fives = fivesScored(r.card);
        g.seats.push_back(std::move(r));
    }
    return g;
}

// A history of 10,000 games of `seats` players each (0: 1 to 4 in turn).
std::filesystem::path filledHistory(std::size_t seats) {
    const auto file = scratchFile();
    History history(file);
    std::mt19937 random(20);
    for (std::int64_t n = 0; n < historyGames; ++n)
        history.record(game(random, seats ? seats : static_cast<std::size_t>(n % 4 + 1), n));
    return file;
}

void removeScratch(const std::filesystem::path& file) { std::filesystem::remove_all(file.parent_path()); }

// One two-player game recorded into a history of 10,000 games.
void recordOneGame(benchmark::State& state) {
    const auto file = filledHistory(0);
    History history(file);
    std::mt19937 random(7);
    std::int64_t n = historyGames;
    for (auto _ : state) history.record(game(random, 2, n++));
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
