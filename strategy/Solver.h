// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact solution of one player's game: the expected points still to come
// from every turn-start state under the best play, by dynamic programming
// from the last turn back to the first.

#include <atomic>
#include <functional>
#include <vector>

#include "StateSpace.h"

namespace quorbel::strategy {

struct SolveOptions {
    unsigned threads = 0; // 0: as many as the machine has
    // Told the fraction done (0 to 1) now and then, on the calling thread.
    std::function<void(double)> progress;
    // When set and it turns true, the solve stops early and returns nothing.
    const std::atomic<bool>* cancel = nullptr;
};

// The value of every state, by StateSpace numbering (empty when cancelled).
std::vector<double> solve(const SolveOptions& options = {});

} // namespace quorbel::strategy
