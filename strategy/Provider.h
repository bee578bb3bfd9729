// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strategy of a running program, for whatever asks for it first (a
// computer player, a hint): nothing is read until then. The tables are opened
// and checked on the provider's own thread, so no caller ever waits on a
// file (a few milliseconds, memory-mapped). A table that is missing, damaged
// or not a regular file is never used: the provider then solves the game anew
// on that thread, tells its progress, and keeps the result in the player's
// cache, so the next run opens that instead.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Strategy.h"
#include "Table.h"

namespace quorbel::strategy {

// What keeps the player from the quick path, told once each.
struct ProviderProblem {
    enum class Kind {
        SolvingAnew, // no table could be used: the game is being solved anew
        NotCached,   // the table solved anew cannot be kept for the next run
    };
    Kind kind;
    std::string path;     // the shipped table, or the cache
    TableFault fault;     // why that file cannot be used
    std::string detail;   // the system's words for it, with the path
};

class StrategyProvider {
public:
    // `tables`: the files to try in order (the shipped table first);
    // `cache`: where a table solved anew is written (empty: nowhere).
    // `tell`, when given, hears each problem once, on the provider's thread.
    StrategyProvider(std::vector<std::string> tables, std::string cache,
                     std::function<void(const ProviderProblem&)> tell = {});
    // Stops a solve still running.
    ~StrategyProvider();
    StrategyProvider(const StrategyProvider&) = delete;
    StrategyProvider& operator=(const StrategyProvider&) = delete;

    struct Status {
        const Strategy* strategy = nullptr; // set once ready
        bool solving = false;               // no table opened: being solved anew
        double progress = 0;                // of a solve under way, 0 to 1
        // Why no table could be opened ("" when one was, or not yet known):
        // the first fault met. The provider's own text, valid as long as the
        // provider: it is written once, before `solving` is first told, and
        // never changed after, so it is read without a copy or a lock.
        std::string_view problem;
    };
    // Never waits: the first call starts the provider's thread (opening the
    // tables, or solving) and answers "not ready yet". Cheap enough for every
    // roll: one uncontended lock and no allocation.
    Status status();
    // Waits until the strategy is ready (for tools and tests).
    const Strategy& wait();

private:
    void run(); // on worker_
    void tell(const ProviderProblem& problem);
    std::vector<std::string> tables_;
    std::string cache_;
    std::function<void(const ProviderProblem&)> tell_;
    std::mutex mutex_;
    std::condition_variable readyChanged_;
    bool started_ = false;
    bool solving_ = false;
    std::string problem_; // final once solving_ is set (under mutex_)
    std::unique_ptr<const Strategy> strategy_;
    std::atomic<const Strategy*> ready_{nullptr};
    std::atomic<double> progress_{0};
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

// The per-user file a solved table is kept in: $XDG_CACHE_HOME/quorbel/ or
// ~/.cache/quorbel/ (empty when neither can be told).
std::string cachedTablePath();

// Removes what a solve stopped while it wrote `table` left beside it: the
// temporary files `table`.part* not written to for a minute.
void removeStaleParts(const std::string& table);

} // namespace quorbel::strategy
