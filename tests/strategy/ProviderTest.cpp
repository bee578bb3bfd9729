// SPDX-License-Identifier: GPL-3.0-or-later
// The strategy a running program asks for: opened from the shipped table, or,
// when that is missing or damaged, solved anew in the background and kept in
// the cache for the next run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Provider.h"
#include "TableFixture.h"

namespace quorbel::strategy::test {
namespace {

namespace fs = std::filesystem;

TEST(Provider, OpensTheShippedTableWhenFirstAsked) {
    StrategyProvider provider({builtTable}, "");
    const StrategyProvider::Status s = provider.status();
    ASSERT_NE(s.strategy, nullptr);
    EXPECT_EQ(s.problem, "");
    EXPECT_EQ(s.strategy->newGameValue(), solved().newGameValue());
}

TEST(Provider, ADamagedTableIsSolvedAnewInTheBackgroundAndKeptForTheNextRun) {
    const fs::path dir = fs::temp_directory_path() / ("quorbel-provider-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string damaged = (dir / "shipped.table").string();
    std::ofstream(damaged) << "not a table";
    const std::string cache = (dir / "cache" / "strategy.table").string();
    {
        StrategyProvider provider({damaged}, cache);
        const StrategyProvider::Status first = provider.status();
        EXPECT_EQ(first.strategy, nullptr); // solving: nothing answers meanwhile
        EXPECT_NE(first.problem.find("shipped.table"), std::string::npos) << first.problem;
        EXPECT_EQ(provider.wait().newGameValue(), solved().newGameValue());
        EXPECT_EQ(provider.status().progress, 1.0);
    }
    StrategyProvider next({damaged, cache}, cache);
    ASSERT_NE(next.status().strategy, nullptr) << "the cached table opens at once";
    EXPECT_EQ(next.status().strategy->newGameValue(), solved().newGameValue());
    fs::remove_all(dir);
}

TEST(Provider, StopsASolveWhenItGoes) {
    StrategyProvider provider({"/nonexistent/strategy.table"}, "");
    EXPECT_EQ(provider.status().strategy, nullptr);
    // Leaving the scope cancels the solve instead of waiting it out.
}

} // namespace
} // namespace quorbel::strategy::test
