// SPDX-License-Identifier: GPL-3.0-or-later
#include "Provider.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

#include "Solver.h"

namespace quorbel::strategy {

namespace fs = std::filesystem;

StrategyProvider::StrategyProvider(std::vector<std::string> tables, std::string cache,
                                   std::function<void(const ProviderProblem&)> tell)
    : tables_(std::move(tables)), cache_(std::move(cache)), tell_(std::move(tell)) {}

StrategyProvider::~StrategyProvider() {
    // Set before the join so that a solve under way stops at its next check; run then returns
    // without publishing a strategy.
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void StrategyProvider::tell(const ProviderProblem& problem) {
    if (tell_) tell_(problem);
}

void StrategyProvider::run() {
    // Parts left by earlier stopped solves are cleared before anything else.
    if (!cache_.empty()) removeStaleParts(cache_);
    std::string firstError;
    TableFault firstFault = TableFault::None;
    // The first table that opens wins and the rest are not tried.
    for (const std::string& path : tables_) {
        std::string error;
        TableFault fault = TableFault::None;
        if (std::shared_ptr<const Table> t = Table::open(path, error, &fault)) {
            auto s = std::make_unique<Strategy>(std::move(t));
            // strategy_ owns the strategy and ready_ publishes it under mutex_, so wait, whose
            // predicate is checked under the same lock, cannot miss the notify.
            const std::lock_guard lock(mutex_);
            strategy_ = std::move(s);
            ready_ = strategy_.get();
            readyChanged_.notify_all();
            return;
        }
        // Only the first failure is kept, so with the shipped table listed first its fault is the
        // one reported.
        if (firstError.empty()) {
            firstError = error;
            firstFault = fault;
        }
    }
    {
        // problem_ is written before solving_, under the lock, and never again, which lets status
        // hand out a view of it once solving_ is true.
        const std::lock_guard lock(mutex_);
        problem_ = firstError;
        solving_ = true;
    }
    tell({ProviderProblem::Kind::SolvingAnew, tables_.empty() ? std::string() : tables_.front(), firstFault,
          firstError});
    // A cache that is not a regular file can never be written: said now, not
    // once the solve is done.
    bool cacheTold = false;
    std::error_code e;
    // symlink_status sees a link itself, while is_regular_file follows it, so a dangling link
    // counts as existing but not a regular file.
    if (!cache_.empty() && fs::exists(fs::symlink_status(cache_, e)) && !fs::is_regular_file(cache_, e)) {
        tell({ProviderProblem::Kind::NotCached, cache_, TableFault::NotAFile, "not a file: " + cache_});
        cacheTold = true;
    }

    SolveOptions o;
    o.cancel = &cancel_;
    // Atomic because status reads it from other threads while the solve runs.
    o.progress = [this](double done) { progress_ = done; };
    std::vector<double> values = solve(o);
    // solve returns empty only once cancel_ is set, which only the destructor does.
    if (values.empty()) return; // cancelled
    if (!cache_.empty()) {
        // Kept for the next run; a cache that cannot be written costs that
        // run a solve, nothing more.
        const fs::path dir = fs::path(cache_).parent_path();
        fs::create_directories(dir, e);
        ::chmod(dir.c_str(), 0700);
        std::string error;
        // When the cache was already reported as not a file, a failed write is not reported again.
        if (!writeTable(cache_, values, error) && !cacheTold)
            tell({ProviderProblem::Kind::NotCached, cache_, TableFault::Unreadable, error});
    }
    auto s = std::make_unique<Strategy>(Table::fromValues(std::move(values)));
    const std::lock_guard lock(mutex_);
    strategy_ = std::move(s);
    ready_ = strategy_.get();
    readyChanged_.notify_all();
}

StrategyProvider::Status StrategyProvider::status() {
    Status s;
    {
        const std::lock_guard lock(mutex_);
        // Checked and set under the lock, so concurrent first calls start one worker.
        if (!started_) {
            started_ = true;
            worker_ = std::thread([this] { run(); });
        }
        s.solving = solving_;
        if (solving_) s.problem = problem_; // final from then on
    }
    s.strategy = ready_.load();
    s.progress = s.strategy ? 1.0 : progress_.load();
    return s;
}

const Strategy& StrategyProvider::wait() {
    // Starts the worker if nothing has yet, without which the wait below would never end.
    status();
    std::unique_lock lock(mutex_);
    readyChanged_.wait(lock, [this] { return ready_.load() != nullptr; });
    return *ready_.load();
}

std::string cachedTablePath() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Only absolute paths are used; an empty or relative XDG_CACHE_HOME falls back to HOME.
    if (cache && cache[0] == '/') return std::string(cache) + "/quorbel/strategy.table";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.cache/quorbel/strategy.table";
    return {};
}

void removeStaleParts(const std::string& table) {
    const fs::path path(table);
    // For "strategy.table" this matches files whose names begin "strategy.table.part".
    const std::string prefix = path.filename().string() + ".part";
    std::error_code e;
    const auto now = fs::file_time_type::clock::now();
    // Any error ends the walk quietly; a missing directory removes nothing.
    for (fs::directory_iterator it(path.parent_path(), e), end; !e && it != end; it.increment(e)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0 || !it->is_regular_file(e)) continue;
        const auto written = it->last_write_time(e);
        // A file written to within the last minute is kept; e is cleared so that one bad entry
        // does not stop the loop, whose condition tests it.
        if (!e && now - written > std::chrono::minutes(1)) fs::remove(it->path(), e);
        e.clear();
    }
}

} // namespace quorbel::strategy
