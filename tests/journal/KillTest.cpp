// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the game killed (SIGKILL) at random moments of scripted games of
// people and computers, coach on: each time, the game resumed from its
// journal is the game as it stood at its last kept action, and carried on
// with the same choices it ends with the records of the game played
// straight through, and its journal goes.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "GameJournal.h"
#include "JournalFiles.h"
#include "ScriptedGame.h"

extern char** environ;

namespace quorbel {
namespace {

using namespace scripted;
using namespace test;
using journal::GameJournal;
using journal::JournalFault;
using journal::Unfinished;

pid_t startDriver(const fs::path& folder, std::uint64_t seed) {
    const std::string driver = QUORBEL_JOURNAL_DRIVER, where = folder.string(), s = std::to_string(seed);
    char* const argv[] = {const_cast<char*>(driver.c_str()), const_cast<char*>(where.c_str()),
                          const_cast<char*>(s.c_str()), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, driver.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    return pid;
}

// Resumes the game the driver left in `folder` and plays it to its end as
// `p` was played; returns how many actions had been kept.
std::size_t resumeAndFinish(const fs::path& folder, const Played& p) {
    GameJournal j(folder);
    std::vector<JournalFault> faults;
    const std::optional<Unfinished> u = j.claim(faults);
    EXPECT_TRUE(faults.empty()) << faults.front().detail;
    if (!u) {
        // Killed before its beginning was kept, or after the game's end.
        EXPECT_TRUE(journalsIn(folder).empty());
        return 0;
    }
    const std::vector<Action>& all = p.log.actions;
    EXPECT_TRUE(u->start == p.log.start);
    EXPECT_LE(u->actions.size(), all.size());
    if (u->actions.size() > all.size()) return 0;
    const std::size_t k = u->actions.size();
    EXPECT_TRUE(std::equal(u->actions.begin(), u->actions.end(), all.begin())) << "the kept actions are those played";

    Table t(12345); // the kept beginning decides the dice
    t.session.keepIn(&j);
    const Cut cut = cutAt(all, k);
    answerFrom(t.front, cut);
    j.adopt(*u);
    const Replayed r = t.session.replay(u->start, u->actions);
    EXPECT_TRUE(r.ok) << r.why;
    EXPECT_EQ(tableState(t.session), stateAt(p, cut.kept)) << "resumed at action " << k;
    std::optional<GameEnd> end = r.committed.gameEnd;
    if (const auto e = carryOn(t.session, t.front, all, cut.kept)) end = e;
    EXPECT_TRUE(end.has_value());
    EXPECT_EQ(t.session.records(), p.records);
    EXPECT_FALSE(j.takeFault().has_value());
    Keepers keepers;
    if (end) t.session.finish(*end, playedAt, keepers);
    EXPECT_TRUE(journalsIn(folder).empty()) << "a finished game leaves no journal";
    return k;
}

// Waits until the driver's journal is there (at most a few seconds).
std::chrono::steady_clock::time_point beginning(const fs::path& folder) {
    for (int i = 0; i < 20000 && journalsIn(folder).empty(); ++i) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return std::chrono::steady_clock::now();
}

TEST(JournalKill, AGameKilledAnywhereResumesAsItStoodAndEndsAsPlayedThrough) {
    // The many short games run on a memory file system when there is one:
    // what is tested is the kill; the disk's writes are the benchmark's.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : stateBase();
    const std::vector<std::uint64_t> seeds = {31, 32, 33, 34};
    constexpr int killsPerSeed = 50;
    std::mt19937_64 when(2026);
    int midGame = 0;
    for (const std::uint64_t seed : seeds) {
        SCOPED_TRACE(seed);
        const Played p = playThrough(seed);
        // Played through once, as long as it takes: the kills fall within it.
        const fs::path whole = freshFolder(base, "whole");
        const auto started = std::chrono::steady_clock::now();
        const pid_t pid = startDriver(whole, seed);
        ASSERT_GT(pid, 0);
        const auto began = beginning(whole);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
        const auto setUp = std::chrono::duration_cast<std::chrono::microseconds>(began - started);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_TRUE(journalsIn(whole).empty()) << "a finished game leaves no journal";
        fs::remove_all(whole);
        for (int kill = 0; kill < killsPerSeed; ++kill) {
            SCOPED_TRACE(kill);
            const fs::path folder = freshFolder(base, "kill");
            const pid_t driver = startDriver(folder, seed);
            ASSERT_GT(driver, 0);
            // Mostly within the game; now and then from the start, before it began.
            if (kill % 10 == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(when() % static_cast<std::uint64_t>(setUp.count() + 1)));
            } else {
                beginning(folder);
                std::this_thread::sleep_for(std::chrono::microseconds(when() % static_cast<std::uint64_t>(took.count() + 1)));
            }
            ::kill(driver, SIGKILL);
            ::waitpid(driver, &status, 0);
            const std::size_t k = resumeAndFinish(folder, p);
            midGame += k > 0 && k < p.log.actions.size();
            fs::remove_all(folder);
            if (HasFailure()) return;
        }
    }
    std::printf("kills: %d of %d resumed mid-game\n", midGame, static_cast<int>(seeds.size()) * killsPerSeed);
}

} // namespace
} // namespace quorbel
