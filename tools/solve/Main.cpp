// SPDX-License-Identifier: GPL-3.0-or-later
// quorbel-solve: the exact strategy from the command line. See usage() and
// the README for the arguments.

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

#include "Arguments.h"
#include "EnginePlay.h"
#include "OptimalScores.h"
#include "Solver.h"
#include "Strategy.h"

using namespace quorbel;
using namespace quorbel::strategy;

namespace {

// The text --help prints, word for word; it should be kept in step with the options parseArguments
// accepts.
const char* usageText =
    "Usage: quorbel-solve [OPTIONS]\n"
    "The exact best play of Quorbel: values, best moves and simulated games.\n"
    "\n"
    "With no option: the expected final score of a new game under the best play.\n"
    "\n"
    "A position (all optional):\n"
    "  --card LIST        the scores on the card, as CATEGORY=POINTS joined by commas,\n"
    "                     e.g. One=3,Six=18,Quorbel=50,Chance=22; the categories are\n"
    "                     One Two Three Four Five Six ThreeofKind FourofKind FullHouse\n"
    "                     SmallStraight LargeStraight Quorbel Chance (in any case);\n"
    "                     Quorbel=0 means the Quorbel box was given up\n"
    "  --turns-left N     the turns left, this one included (default: 13 less the\n"
    "                     filled boxes; fewer only after further fives of a kind)\n"
    "  --dice FACES       five faces, e.g. 35566: print every option's value for\n"
    "                     these dice, best first, and what each costs against the best\n"
    "  --rolls-left N     with --dice: the rolls left, 0, 1 or 2 (default 0)\n"
    "\n"
    "Other commands:\n"
    "  --simulate N       play N games through the game's engine and print the mean,\n"
    "                     its standard error and the distribution of the scores\n"
    "                     (progress on standard error during a long run)\n"
    "  --seed S           with --simulate: the seed of the games' dice (default 1)\n"
    "  --player P         who plays the simulated games: optimal (default), the\n"
    "                     computer opponents strong or casual, or greedy (a rule\n"
    "                     of thumb)\n"
    "  --temperature T    play every simulated game tempered at T: each option is\n"
    "                     drawn with a weight of exp(-cost / T)\n"
    "  --write-table FILE solve and write the table to FILE\n"
    "  --write-scores FILE with --simulate: write the scores' spread and each\n"
    "                     category's mean to FILE (the figures shipped beside\n"
    "                     the table, optimal.scores)\n"
    "\n"
    "  --table FILE       the solved table to read; one that cannot be read is an\n"
    "                     error (default: strategy.table beside this program, solved\n"
    "                     anew when missing or damaged)\n"
    "  --threads N        threads for solving and simulating (default: all)\n"
    "  --help             this text\n";

// Finds the program's directory through /proc/self/exe and falls back to the current directory
// when that link cannot be read.
std::string programDir() {
    std::error_code e;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", e);
    return e ? std::string(".") : self.parent_path().string();
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::vector<double> solveWithProgress(unsigned threads) {
    const auto start = std::chrono::steady_clock::now();
    SolveOptions o;
    o.threads = threads;
    // On a terminal, progress rewrites one line with a carriage return, and a newline closes it at
    // the end. Otherwise each report is its own line.
    const bool tty = isatty(STDERR_FILENO);
    o.progress = [&](double done) {
        std::fprintf(stderr, tty ? "\rSolving: %3.0f %%" : "Solving: %3.0f %%\n", done * 100);
    };
    std::vector<double> v = solve(o);
    std::fprintf(stderr, "%sSolved %zu states in %.2f s\n", tty ? "\n" : "", v.size(), seconds(start));
    return v;
}

std::shared_ptr<const Table> loadOrSolve(const Arguments& a) {
    // Without --table the default file beside the program is tried. If it fails, the table is
    // solved in memory and not written back to disk here.
    const std::string path = a.table.empty() ? programDir() + "/strategy.table" : a.table;
    std::string error;
    if (auto t = Table::open(path, error)) return t;
    // A table named on the command line is the one asked for: without it
    // the answer would not be from that table.
    if (!a.table.empty()) throw std::runtime_error(error);
    std::fprintf(stderr, "quorbel-solve: %s; solving instead\n", error.c_str());
    return Table::fromValues(solveWithProgress(a.threads));
}

void printOptions(const Strategy& strategy, const Arguments& a, double before) {
    const TurnPlan plan = strategy.plan(a.state);
    const std::vector<Option> options = plan.options(a.dice, a.rollsLeft);
    std::printf("Dice %s, %d roll%s left: %zu option%s\n", facesText(a.dice).c_str(), a.rollsLeft,
                a.rollsLeft == 1 ? "" : "s", options.size(), options.size() == 1 ? "" : "s");
    for (const Option& o : options) {
        // Cost is measured against the first option, listed as the best. `before` adds the points
        // already on the card, so each line shows an expected final score.
        const double cost = options.front().value - o.value;
        std::printf("  %-28s expected final %9.4f", optionText(o).c_str(), before + o.value);
        if (cost > 0) std::printf("   costs %8.4f", cost);
        std::printf("\n");
    }
}

// The simulation's figures as the statistics read them: bins of 10 points.
void writeScores(const std::string& file, const SimulationReport& r) {
    OptimalScores s;
    // The game count is capped at INT_MAX to fit the int field.
    s.games = static_cast<int>(std::min<std::uint64_t>(r.games, INT_MAX));
    s.mean = r.mean;
    std::copy(r.categoryMean.begin(), r.categoryMean.end(), s.categoryMeans.begin());
    s.bonusShare = r.bonusRate;
    s.binWidth = 10;
    // Bins start at the minimum score rounded down to a multiple of 10. For min 57 and max 1234:
    // firstBin is 50, there are (1234-50)/10+1 = 119 bins, and a score of 63 falls in bin 1.
    s.firstBin = r.min / s.binWidth * s.binWidth;
    s.counts.assign(static_cast<std::size_t>((r.max - s.firstBin) / s.binWidth + 1), 0);
    // scoreCounts is indexed by the score itself, so only nonzero entries are binned. Each bin is
    // also capped at INT_MAX.
    for (std::size_t score = 0; score < r.scoreCounts.size(); ++score)
        if (r.scoreCounts[score] > 0)
            s.counts[(score - static_cast<std::size_t>(s.firstBin)) / static_cast<std::size_t>(s.binWidth)] +=
                static_cast<int>(std::min<std::uint64_t>(r.scoreCounts[score], INT_MAX));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << toText(s);
    // The flush result catches both a failed open and a failed write.
    if (!out.flush()) throw std::runtime_error("cannot write " + file);
    std::printf("Wrote %s\n", file.c_str());
}

int simulateGames(const Arguments& a) {
    std::shared_ptr<const Table> table;
    std::unique_ptr<Strategy> strategy;
    // The greedy player needs no table, so only the other players load or solve one.
    if (a.player != "greedy") {
        table = loadOrSolve(a);
        strategy = std::make_unique<Strategy>(table);
    }
    const auto start = std::chrono::steady_clock::now();
    // A long run tells how far it has got, about once a second.
    const bool tty = isatty(STDERR_FILENO);
    auto lastTold = start;
    bool told = false;
    const auto progress = [&](std::uint64_t done) {
        const auto now = std::chrono::steady_clock::now();
        // Progress prints at most once a second on a terminal and every ten seconds otherwise.
        // `told` records that a line was printed, so a terminal line can be closed afterwards.
        if (now - lastTold < std::chrono::seconds(tty ? 1 : 10)) return;
        lastTold = now;
        told = true;
        std::fprintf(stderr, tty ? "\rSimulating: %llu of %llu games (%.0f %%)" : "Simulating: %llu of %llu games (%.0f %%)\n",
                     static_cast<unsigned long long>(done), static_cast<unsigned long long>(a.games),
                     100.0 * static_cast<double>(done) / static_cast<double>(a.games));
    };
    const SimulationReport r = simulate(
        [&]() -> std::unique_ptr<Player> {
            // Choosing the player: greedy when there is no strategy; tempered whenever a
            // temperature was given, whatever --player says; otherwise the named strength, with
            // "optimal" mapped to Perfect.
            if (!strategy) return std::make_unique<GreedyPlayer>();
            if (a.temperature >= 0) return std::make_unique<TemperedPlayer>(*strategy, a.temperature);
            return makePlayer(*strategy, a.player == "strong"   ? Strength::Strong
                                         : a.player == "casual" ? Strength::Casual
                                                                : Strength::Perfect);
        },
        a.games, a.seed, a.threads, progress);
    if (told && tty) std::fputc('\n', stderr);
    const double s = seconds(start);
    const std::string who =
        a.temperature >= 0 ? "tempered at " + std::to_string(a.temperature) : a.player;
    std::printf("Games: %llu (%s player, seed %llu) in %.1f s, %.0f games/s\n",
                static_cast<unsigned long long>(a.games), who.c_str(),
                static_cast<unsigned long long>(a.seed), s, static_cast<double>(a.games) / s);
    std::printf("Mean: %.4f  standard error %.4f\n", r.mean, r.standardError);
    std::printf("Scores: min %d  lower quartile %d  median %d  upper quartile %d  max %d\n", r.min,
                r.lowerQuartile, r.median, r.upperQuartile, r.max);
    std::printf("Fives of a kind scored: %.4f a game\n",
                static_cast<double>(r.fives) / static_cast<double>(a.games));
    std::printf("Upper bonus: %.2f %% of games; Quorbel box given up: %.2f %% of games",
                100 * r.bonusRate, 100 * r.givenUpRate);
    if (r.givenUpRate > 0) std::printf(", on turn %.2f on average", r.givenUpTurn);
    std::printf("\nCategory means (left open):\n");
    for (const CategoryInfo& c : categories)
        std::printf("  %-14s %8.4f (%.2f %%)\n", std::string(c.boxName.substr(3)).c_str(),
                    r.categoryMean[index(c.category)], 100 * r.leftOpen[index(c.category)]);
    // The solved value is what the best play expects: only its games are
    // measured against it.
    if (strategy && a.player == "optimal" && a.temperature < 0)
        std::printf("Solved value of a new game: %.4f (the mean is %.2f standard errors from it)\n",
                    strategy->newGameValue(),
                    r.standardError > 0 ? (r.mean - strategy->newGameValue()) / r.standardError : 0.0);
    if (!a.writeScores.empty()) writeScores(a.writeScores, r);
    return 0;
}

int run(int argc, char** argv) {
    // The commands run in a fixed order of precedence: help, then --write-table, then --simulate,
    // then valuing the position. A run with both --write-table and --simulate therefore only
    // writes the table.
    const Arguments a = parseArguments(argc, argv);
    if (a.help) {
        std::fputs(usageText, stdout);
        return 0;
    }
    if (!a.writeTable.empty()) {
        const std::vector<double> v = solveWithProgress(a.threads);
        std::string error;
        if (!writeTable(a.writeTable, v, error)) throw std::runtime_error(error);
        std::printf("Wrote %s: %zu states, %zu bytes\n", a.writeTable.c_str(), v.size(),
                    tableHeaderSize + v.size() * sizeof(double));
        return 0;
    }
    if (a.games > 0) return simulateGames(a);

    const Strategy strategy(loadOrSolve(a));
    // The strategy's value is the expected points still to come from this state, so the final
    // score adds pointsSoFar.
    const double rest = strategy(a.state);
    std::printf("Points so far: %d\nExpected still to come: %.4f\nExpected final score: %.4f\n",
                a.pointsSoFar, rest, a.pointsSoFar + rest);
    if (a.hasDice) printOptions(strategy, a, a.pointsSoFar);
    return 0;
}

} // namespace

// Exit status is 2 for a usage error, 1 for any other exception and otherwise what run returns.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "quorbel-solve: %s\nTry 'quorbel-solve --help'.\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorbel-solve: %s\n", e.what());
        return 1;
    }
}
