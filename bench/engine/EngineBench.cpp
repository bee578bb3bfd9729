// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluation of every possible roll, and whole games of random play.

#include <benchmark/benchmark.h>

#include "Evaluate.h"
#include "Game.h"
#include "RandomPlay.h"
#include "SilentWindow.h"

namespace quorbel {
namespace {

std::array<Faces, 7776> allRolls() {
    std::array<Faces, 7776> rolls{};
    for (int code = 0; code < 7776; ++code)
        for (int i = 0, c = code; i < 5; ++i, c /= 6)
            rolls[static_cast<std::size_t>(code)][static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(1 + c % 6);
    return rolls;
}

// The scores alone, for all 7,776 rolls per iteration.
void BM_PreviewScoresAllRolls(benchmark::State& state) {
    const auto rolls = allRolls();
    for (auto _ : state)
        for (const Faces& f : rolls) benchmark::DoNotOptimize(categoryScores(f));
    state.SetItemsProcessed(state.iterations() * 7776);
}
BENCHMARK(BM_PreviewScoresAllRolls)->Unit(benchmark::kMicrosecond);

using test::SilentWindow;

// What the last tick of a roll runs, ClearPreviews then EvaluateDice, on an
// open scorecard, for all 7,776 rolls per iteration. The Quorbel box is given
// up so that five of a kind is previewed too instead of ending the turn.
void BM_EvaluateDiceAllRolls(benchmark::State& state) {
    const auto rolls = allRolls();
    SilentWindow window;
    SeededRandom random(1);
    Game game(window, random);
    game.NewGame();
    game.box(ScoreCategory::Quorbel).number = 0;
    game.box(ScoreCategory::Quorbel).committed = true;
    game.rollPhase = RollPhase::Roll1;
    for (auto _ : state)
        for (const Faces& f : rolls) {
            for (int n = 1; n <= 5; ++n)
                game.dice.die(n).face = f[static_cast<std::size_t>(n - 1)];
            game.ClearPreviews();
            game.EvaluateDice();
        }
    benchmark::DoNotOptimize(game.boxes);
    state.SetItemsProcessed(state.iterations() * 7776);
}
BENCHMARK(BM_EvaluateDiceAllRolls)->Unit(benchmark::kMicrosecond);

// A click on a score box that commits its shown number, through the engine's
// whole rule (totals, slots, the end of the turn, the next turn's start),
// sound off. Each iteration is a game started afresh with twelve such commits
// after a roll that ended on 1-2-3-4-6 (every category but Quorbel, whose
// zero needs a question); items are commits.
void BM_CommitClick(benchmark::State& state) {
    SilentWindow window;
    SeededRandom random(1);
    Game game(window, random);
    game.pMute = true;
    game.players = {Seat{"Benchmark"}};
    const Faces roll{1, 2, 3, 4, 6};
    for (auto _ : state) {
        game.NewGame();
        for (const CategoryInfo& c : categories) {
            if (c.category == ScoreCategory::Quorbel) continue;
            game.rollPhase = RollPhase::Roll3;
            for (int n = 1; n <= 5; ++n) game.dice.die(n).face = roll[static_cast<std::size_t>(n - 1)];
            game.ClearPreviews();
            game.EvaluateDice();
            ScoreBox& b = game.box(c.category);
            if (b.empty()) b.number = 0; // as a Yes to the zero question leaves it
            benchmark::DoNotOptimize(game.categoryClick(c.category));
        }
        if (game.TurnNumber != 13) state.SkipWithError("a click did not commit");
    }
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_CommitClick)->Unit(benchmark::kMicrosecond);

// Whole solo games with random play, every tick of every roll included, each
// commit checked; items are games.
void BM_RandomGames(benchmark::State& state) {
    RandomPlayer player(42);
    for (auto _ : state) player.playGame();
    if (!player.report().ok()) state.SkipWithError(player.report().failures.front().c_str());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomGames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorbel

BENCHMARK_MAIN();
