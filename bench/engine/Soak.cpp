// SPDX-License-Identifier: GPL-3.0-or-later
// soak [GAMES] [SEED] [two]: plays GAMES games of random play (default 10000)
// through the engine and the dice, checking every commit and every game.
// Prints the figures; exits 1 on the first failures.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RandomPlay.h"

int main(int argc, char** argv) {
    const std::uint64_t games = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const bool two = argc > 3 && std::string(argv[3]) == "two";

    const auto start = std::chrono::steady_clock::now();
    const quorbel::RandomPlayReport r = quorbel::playRandomGames(games, seed, two);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("games %llu, commits %llu, five-of-a-kind %llu, mean score %.1f, best %d\n",
                static_cast<unsigned long long>(r.games),
                static_cast<unsigned long long>(r.commits),
                static_cast<unsigned long long>(r.celebrations),
                r.games ? static_cast<double>(r.totalScore) / static_cast<double>(r.games) : 0.0,
                r.bestScore);
    std::printf("time %.2f s, %.0f games/s\n", seconds,
                seconds > 0 ? static_cast<double>(r.games) / seconds : 0.0);
    for (const std::string& f : r.failures) std::printf("FAIL %s\n", f.c_str());
    std::printf("%s\n", r.ok() ? "OK" : "FAILED");
    return r.ok() ? 0 : 1;
}
