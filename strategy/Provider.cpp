// SPDX-License-Identifier: GPL-3.0-or-later
#include "Provider.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

#include "Solver.h"

namespace quorbel::strategy {

StrategyProvider::StrategyProvider(std::vector<std::string> tables, std::string cache)
    : tables_(std::move(tables)), cache_(std::move(cache)) {}

StrategyProvider::~StrategyProvider() {
    cancel_ = true;
    if (solver_.joinable()) solver_.join();
}

void StrategyProvider::start() {
    started_ = true;
    for (const std::string& path : tables_) {
        std::string error;
        if (std::shared_ptr<const Table> t = Table::open(path, error)) {
            strategy_ = std::make_unique<Strategy>(std::move(t));
            ready_ = strategy_.get();
            return;
        }
        if (problem_.empty()) problem_ = error;
    }
    solver_ = std::thread([this] {
        SolveOptions o;
        o.cancel = &cancel_;
        o.progress = [this](double done) { progress_ = done; };
        std::vector<double> values = solve(o);
        if (values.empty()) return; // cancelled
        if (!cache_.empty()) {
            // Kept for the next run; a cache that cannot be written costs
            // that run a solve, nothing more.
            std::error_code e;
            const std::filesystem::path dir = std::filesystem::path(cache_).parent_path();
            std::filesystem::create_directories(dir, e);
            ::chmod(dir.c_str(), 0700);
            std::string error;
            writeTable(cache_, values, error);
        }
        auto s = std::make_unique<Strategy>(Table::fromValues(std::move(values)));
        const std::lock_guard lock(mutex_);
        strategy_ = std::move(s);
        ready_ = strategy_.get();
    });
}

StrategyProvider::Status StrategyProvider::status() {
    Status s;
    {
        const std::lock_guard lock(mutex_);
        if (!started_) start();
        s.problem = problem_;
    }
    s.strategy = ready_.load();
    s.progress = s.strategy ? 1.0 : progress_.load();
    return s;
}

const Strategy& StrategyProvider::wait() {
    status();
    if (solver_.joinable()) solver_.join();
    return *ready_.load();
}

std::string cachedTablePath() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && cache[0] == '/') return std::string(cache) + "/quorbel/strategy.table";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.cache/quorbel/strategy.table";
    return {};
}

} // namespace quorbel::strategy
