// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strategy of a running program, for whatever asks for it first (a
// computer player, a hint): nothing is read until then. The shipped table is
// opened and checked on first ask (a few milliseconds, memory-mapped). A
// table that is missing or damaged is never used: the provider then solves
// the game anew on a thread of its own, tells its progress, and keeps the
// result in the player's cache, so the next run opens that instead.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Strategy.h"

namespace quorbel::strategy {

class StrategyProvider {
public:
    // `tables`: the files to try in order (the shipped table first);
    // `cache`: where a table solved anew is written (empty: nowhere).
    StrategyProvider(std::vector<std::string> tables, std::string cache);
    // Stops a solve still running.
    ~StrategyProvider();
    StrategyProvider(const StrategyProvider&) = delete;
    StrategyProvider& operator=(const StrategyProvider&) = delete;

    struct Status {
        const Strategy* strategy = nullptr; // set once ready
        double progress = 0;                // of a solve under way, 0 to 1
        // Why no table could be opened ("" when one was): the first fault
        // met, to tell the player; with strategy null the solve is running.
        std::string problem;
    };
    // Never waits for a solve; the first call opens the tables or starts it.
    Status status();
    // Waits until the strategy is ready (for tools and tests).
    const Strategy& wait();

private:
    void start(); // under mutex_
    std::vector<std::string> tables_;
    std::string cache_;
    std::mutex mutex_;
    bool started_ = false;
    std::string problem_;
    std::unique_ptr<const Strategy> strategy_;
    std::atomic<const Strategy*> ready_{nullptr};
    std::atomic<double> progress_{0};
    std::atomic<bool> cancel_{false};
    std::thread solver_;
};

// The per-user file a solved table is kept in: $XDG_CACHE_HOME/quorbel/ or
// ~/.cache/quorbel/ (empty when neither can be told).
std::string cachedTablePath();

} // namespace quorbel::strategy
