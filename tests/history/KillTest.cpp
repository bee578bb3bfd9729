// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed (SIGKILL) while it records games leaves a history that
// opens, with every game whole: all its players' rows or none of the game.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "HistoryFixture.h"
#include "StoreFixture.h"

namespace quorbel {
namespace {

// Runs a one-value query on a read-only connection; gives -1 when preparing or stepping fails.
std::int64_t count(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::int64_t n = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        n = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return n;
}

TEST(HistoryKill, KilledDuringWritesLeavesEveryGameWhole) {
    test::TempDir dir;
    const auto file = dir.path() / "history.db";
    { History created(file); }
    // A fixed seed makes the kill delays the same on every run.
    std::mt19937 random(20);
    std::int64_t games = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never returns into the test: it records until killed, and _exit skips the test
        // framework's cleanup if History throws.
        if (child == 0) {
            // Records games without end until killed.
            try {
                History history(file);
                for (;;) history.record(test::threeSeatGame());
            } catch (...) {
            }
            ::_exit(1);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(2000, 40000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that ended by exit rather than by the signal means the kill did not land
        // mid-write.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

        History history(file); // opens: no damage found
        const std::vector<RecordedGame> all = history.readAll();
        for (const RecordedGame& g : all) ASSERT_EQ(g.game, test::threeSeatGame()) << "game " << g.id;
        // Each games row's players count must equal its rows in results; a game with part of its
        // rows would show here.
        EXPECT_EQ(count(file, "SELECT count(*) FROM games AS g "
                              "WHERE players != (SELECT count(*) FROM results WHERE game = g.id)"),
                  0);
        EXPECT_EQ(count(file, "SELECT count(*) FROM games"), static_cast<std::int64_t>(all.size()));
        // Games committed before a kill must survive it, so the count never falls from round to
        // round.
        EXPECT_GE(static_cast<std::int64_t>(all.size()), games) << "games were lost in round " << round;
        games = static_cast<std::int64_t>(all.size());
    }
    EXPECT_GT(games, 0);
}

} // namespace
} // namespace quorbel
