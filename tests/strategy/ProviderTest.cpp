// SPDX-License-Identifier: GPL-3.0-or-later
// The strategy a running program asks for: opened from the shipped table, or,
// when that is missing, damaged or no regular file, solved anew in the
// background and kept in the cache for the next run. Asking never waits on a
// file: a pipe or a device is refused, not read.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "Provider.h"
#include "TableFixture.h"

namespace quorbel::strategy::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Scratch {
    Scratch() { fs::create_directories(dir); }
    ~Scratch() {
        std::error_code e;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, e);
        fs::remove_all(dir, e);
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }
    fs::path dir = fs::temp_directory_path() / ("quorbel-provider-" + std::to_string(::getpid()));
};

// The problems a provider tells, as it tells them (on its own thread).
struct Told {
    std::mutex mutex;
    std::vector<ProviderProblem> problems;
    std::function<void(const ProviderProblem&)> sink() {
        return [this](const ProviderProblem& p) {
            const std::lock_guard lock(mutex);
            problems.push_back(p);
        };
    }
    std::vector<ProviderProblem> get() {
        const std::lock_guard lock(mutex);
        return problems;
    }
};

// Until the provider has opened a table or begun a solve. Bounded so that a
// provider that hangs fails the test instead of holding it.
StrategyProvider::Status settled(StrategyProvider& provider) {
    StrategyProvider::Status s = provider.status();
    for (int i = 0; i < 3000 && !s.strategy && !s.solving; ++i) {
        std::this_thread::sleep_for(10ms);
        s = provider.status();
    }
    return s;
}

TEST(Provider, OpensTheShippedTableOnItsOwnThread) {
    StrategyProvider provider({builtTable}, "");
    const StrategyProvider::Status s = settled(provider);
    ASSERT_NE(s.strategy, nullptr);
    EXPECT_FALSE(s.solving);
    EXPECT_EQ(s.problem, "");
    EXPECT_EQ(s.strategy->newGameValue(), solved().newGameValue());
}

TEST(Provider, ADamagedTableIsSolvedAnewInTheBackgroundAndKeptForTheNextRun) {
    const Scratch scratch;
    const std::string damaged = scratch.file("shipped.table");
    std::ofstream(damaged) << "not a table";
    const std::string cache = scratch.file("cache/strategy.table");
    Told told;
    {
        StrategyProvider provider({damaged}, cache, told.sink());
        const StrategyProvider::Status first = settled(provider);
        EXPECT_EQ(first.strategy, nullptr); // solving: nothing answers meanwhile
        EXPECT_TRUE(first.solving);
        EXPECT_NE(first.problem.find("shipped.table"), std::string::npos) << first.problem;
        EXPECT_EQ(provider.wait().newGameValue(), solved().newGameValue());
        EXPECT_EQ(provider.status().progress, 1.0);
    }
    const std::vector<ProviderProblem> problems = told.get();
    ASSERT_EQ(problems.size(), 1u) << "told once; the cache took the table";
    EXPECT_EQ(problems[0].kind, ProviderProblem::Kind::SolvingAnew);
    EXPECT_EQ(problems[0].path, damaged);
    EXPECT_EQ(problems[0].fault, TableFault::Damaged);
    StrategyProvider next({damaged, cache}, cache);
    ASSERT_NE(settled(next).strategy, nullptr) << "the cached table opens";
    EXPECT_EQ(next.status().strategy->newGameValue(), solved().newGameValue());
}

// Each spoilt table is refused at once and the game solved anew; whatever
// the file, asking returns at once (the harness's timeout catches a hang).
TEST(Provider, ASpoiltTablePathIsRefusedWithoutWaiting) {
    const Scratch scratch;
    std::string error;
    std::vector<char> table(tableHeaderSize + StateSpace::get().count() * sizeof(double));
    std::ifstream(builtTable, std::ios::binary).read(table.data(), static_cast<std::streamsize>(table.size()));
    struct Case {
        const char* what;
        std::function<std::string()> make;
        TableFault fault;
    };
    const Case cases[] = {
        {"a pipe",
         [&] {
             const std::string p = scratch.file("fifo.table");
             EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
             return p;
         },
         TableFault::NotAFile},
        {"a folder",
         [&] {
             fs::create_directory(scratch.file("folder.table"));
             return scratch.file("folder.table");
         },
         TableFault::NotAFile},
        {"a device", [] { return std::string("/dev/zero"); }, TableFault::NotAFile},
        {"unreadable",
         [&] {
             const std::string p = scratch.file("unreadable.table");
             std::ofstream(p) << "secret";
             fs::permissions(p, fs::perms::none);
             return p;
         },
         ::geteuid() == 0 ? TableFault::Damaged : TableFault::Unreadable}, // root reads it anyway
        {"truncated",
         [&] {
             const std::string p = scratch.file("truncated.table");
             std::ofstream(p, std::ios::binary).write(table.data(), static_cast<std::streamsize>(table.size() / 2));
             return p;
         },
         TableFault::Damaged},
        {"missing", [&] { return scratch.file("missing.table"); }, TableFault::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = c.make();
        EXPECT_EQ(Table::open(path, error), nullptr);
        Told told;
        // The same file as shipped table and as cache: neither blocks.
        StrategyProvider provider({path, path}, "", told.sink());
        const StrategyProvider::Status s = settled(provider);
        EXPECT_EQ(s.strategy, nullptr);
        EXPECT_TRUE(s.solving);
        EXPECT_NE(s.problem.find(path), std::string::npos) << s.problem;
        const std::vector<ProviderProblem> problems = told.get();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].kind, ProviderProblem::Kind::SolvingAnew);
        EXPECT_EQ(problems[0].fault, c.fault);
        // Leaving the scope cancels the solve instead of waiting it out.
    }
}

TEST(Provider, ACacheThatIsNoFileIsToldAtOnce) {
    const Scratch scratch;
    const std::string cache = scratch.file("strategy.table");
    fs::create_directory(cache);
    Told told;
    StrategyProvider provider({scratch.file("missing.table"), cache}, cache, told.sink());
    settled(provider);
    for (int i = 0; i < 3000 && told.get().size() < 2; ++i) std::this_thread::sleep_for(10ms);
    const std::vector<ProviderProblem> problems = told.get();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].kind, ProviderProblem::Kind::SolvingAnew);
    EXPECT_EQ(problems[0].fault, TableFault::Missing);
    EXPECT_EQ(problems[1].kind, ProviderProblem::Kind::NotCached);
    EXPECT_EQ(problems[1].path, cache);
    EXPECT_EQ(problems[1].fault, TableFault::NotAFile);
}

TEST(Provider, WhatAKilledSolveLeftIsRemoved) {
    const Scratch scratch;
    const std::string cache = scratch.file("strategy.table");
    const auto write = [&](const std::string& name, std::chrono::minutes age) {
        std::ofstream(scratch.file(name)) << "half a table";
        fs::last_write_time(scratch.file(name), fs::file_time_type::clock::now() - age);
    };
    write("strategy.table.part", 60min);        // an older program's fixed name
    write("strategy.table.part-a1B2c3", 5min);  // stopped while writing
    write("strategy.table.part-x9Y8z7", 0min);  // another program writing now
    write("other.part", 60min);                 // not a table's
    StrategyProvider provider({builtTable}, cache);
    ASSERT_NE(settled(provider).strategy, nullptr);
    EXPECT_FALSE(fs::exists(scratch.file("strategy.table.part")));
    EXPECT_FALSE(fs::exists(scratch.file("strategy.table.part-a1B2c3")));
    EXPECT_TRUE(fs::exists(scratch.file("strategy.table.part-x9Y8z7")));
    EXPECT_TRUE(fs::exists(scratch.file("other.part")));
}

} // namespace
} // namespace quorbel::strategy::test
