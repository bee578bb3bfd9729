// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of a simulation as it grows longer: the process's peak resident
// memory after simulating 10,000, 100,000 and 1,000,000 games (the rule of
// thumb's, which need no table), and the time each took. The peak should not
// grow with the number of games.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "EnginePlay.h"
#include "Players.h"

namespace {

long peakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main() {
    using namespace quorbel::strategy;
    std::printf("%12s %10s %14s\n", "games", "seconds", "peak RSS MiB");
    std::printf("%12s %10s %14.1f\n", "before", "", static_cast<double>(peakKiB()) / 1024);
    for (std::uint64_t games : {10'000ULL, 100'000ULL, 1'000'000ULL}) {
        const auto start = std::chrono::steady_clock::now();
        const SimulationReport r = simulate([] { return std::make_unique<GreedyPlayer>(); }, games, 1);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%12llu %10.1f %14.1f   (mean %.2f)\n", static_cast<unsigned long long>(games), seconds,
                    static_cast<double>(peakKiB()) / 1024, r.mean);
    }
}
