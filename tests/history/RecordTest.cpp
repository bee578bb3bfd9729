// SPDX-License-Identifier: GPL-3.0-or-later
// Recording finished games and reading them back: the rows a solo game and a
// game with others leave, the player's games, and the file's place and modes.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>

#include "HistoryFixture.h"
#include "StoreFixture.h"

namespace quorbel {
namespace {

using test::TempDir;

// The rows of the results table as text, "NULL" for a null, one line per row.
std::string resultRows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string out;
    sqlite3_exec(
        db,
        "SELECT g.id, g.finished_at, g.players, r.* FROM games AS g JOIN results AS r ON r.game = g.id "
        "ORDER BY g.id, r.seat",
        [](void* text, int n, char** values, char**) {
            auto& s = *static_cast<std::string*>(text);
            for (int i = 0; i < n; ++i) s += std::string(i ? "|" : "") + (values[i] ? values[i] : "NULL");
            s += "\n";
            return 0;
        },
        &out, nullptr);
    sqlite3_close(db);
    return out;
}

TEST(HistoryRecord, SoloAndThreeSeatGamesGiveTheirRowsAndReadBack) {
    TempDir dir;
    const auto file = dir.path() / "history.db";
    {
        History history(file);
        history.record(test::soloGame());
        history.record(test::threeSeatGame());
    }
    // game, time, players, then game, seat, name, kind, the 13 categories,
    // bonus, final, five of a kinds, place, given away, luck, record.
    EXPECT_EQ(resultRows(file),
              "1|2026-03-01T18:04:09Z|1|1|1|Mira|person|3|8|12|16|20|24|25|0|25|30|40|150|22|35|410|2|1|NULL|NULL|NULL\n"
              "2|2026-12-31T23:59:59Z|3|2|1|Ana|person|1|2|3|4|5|6|0|0|0|0|0|50|NULL|0|71|1|1|NULL|NULL|NULL\n"
              "2|2026-12-31T23:59:59Z|3|2|2|Ben|person|0|0|0|0|0|0|0|0|0|0|0|0|30|0|30|0|2|12|0.25|quorbel-record 1\n"
              "2|2026-12-31T23:59:59Z|3|2|3|Perfect|perfect|0|0|0|0|0|0|0|0|0|0|0|0|30|0|30|0|2|NULL|-1.5|NULL\n");

    History again(file);
    const std::vector<RecordedGame> all = again.readAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].id, 1);
    EXPECT_EQ(all[0].game, test::soloGame());
    EXPECT_EQ(all[1].game, test::threeSeatGame());
    // A player's games hold every player of them; the name matches exactly.
    const std::vector<RecordedGame> ben = again.readPlayer("Ben");
    ASSERT_EQ(ben.size(), 1u);
    EXPECT_EQ(ben[0].game.seats.size(), 3u);
    EXPECT_TRUE(again.readPlayer("ben").empty());
    EXPECT_EQ(again.readPlayer("Mira").size(), 1u);
}

// A history of the first layout, made as that version of the game made it:
// no record column, user_version 1, one solo game; with `second`, the second
// layout of the time when four players were the most.
void makeFirstLayout(const std::filesystem::path& file, bool second = false) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    const char* sql = R"sql(
CREATE TABLE games(id INTEGER PRIMARY KEY, finished_at TEXT NOT NULL,
    players INTEGER NOT NULL CHECK (players BETWEEN 1 AND 4)) STRICT;
CREATE TABLE results(game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
    seat INTEGER NOT NULL CHECK (seat BETWEEN 1 AND 4), name TEXT NOT NULL, kind TEXT NOT NULL,
    ones INTEGER, twos INTEGER, threes INTEGER, fours INTEGER, fives INTEGER, sixes INTEGER,
    three_of_a_kind INTEGER, four_of_a_kind INTEGER, full_house INTEGER, small_straight INTEGER,
    large_straight INTEGER, quorbel INTEGER, chance INTEGER, bonus INTEGER NOT NULL,
    final_score INTEGER NOT NULL, five_of_a_kinds INTEGER NOT NULL, place INTEGER NOT NULL,
    given_away INTEGER, luck REAL, PRIMARY KEY (game, seat)) STRICT, WITHOUT ROWID;
CREATE INDEX results_by_name ON results(name);
INSERT INTO games VALUES (1, '2026-03-01T18:04:09Z', 1);
INSERT INTO results VALUES (1, 1, 'Mira', 'person', 3, 8, 12, 16, 20, 24, 25, 0, 25, 30, 40, 150, 22,
    35, 410, 2, 1, NULL, NULL);
PRAGMA application_id = 1364346929;
PRAGMA user_version = 1;
)sql";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    if (second) {
        ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE results ADD COLUMN record TEXT; PRAGMA user_version = 2;", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
    }
    sqlite3_close(db);
}

std::int64_t fileVersion(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
    sqlite3_step(stmt);
    const std::int64_t version = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return version;
}

// Files of both earlier layouts take games of six seats once opened for
// writing, and a six-seat game reads back whole, before and after a reopen.
TEST(HistoryRecord, EarlierLayoutsAreUpgradedKeepTheirGamesAndTakeSixSeats) {
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "second layout" : "first layout");
        TempDir dir;
        const auto file = dir.path() / "history.db";
        makeFirstLayout(file, second);
        ASSERT_EQ(fileVersion(file), second ? 2 : 1);
        {
            History history(file); // upgraded as it opens
            EXPECT_EQ(fileVersion(file), 2);
            EXPECT_EQ(history.readAll()[0].game, test::soloGame());
            history.record(test::threeSeatGame());
            history.record(test::sixSeatGame());
            EXPECT_EQ(history.readAll().back().game, test::sixSeatGame());
        }
        History again(file);
        const std::vector<RecordedGame> all = again.readAll();
        ASSERT_EQ(all.size(), 3u);
        EXPECT_EQ(all[0].game, test::soloGame());
        EXPECT_EQ(all[1].game, test::threeSeatGame());
        EXPECT_EQ(all[2].game, test::sixSeatGame());
        EXPECT_EQ(again.readPlayer("Perfect").size(), 2u);
    }
}

// Rows of a table, by a query an older copy of the game would run.
std::int64_t count(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    const std::int64_t n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return n;
}

// A history of every earlier layout (the first; the second of four seats;
// the second of six seats, from before games were kept as abandoned) takes
// an abandoned game once opened for writing, and keeps it apart: the
// finished games read as before, by this copy and by an older one, whose
// layout's version the file keeps.
TEST(HistoryRecord, EveryEarlierLayoutTakesAnAbandonedGameApartFromTheFinished) {
    enum class Layout { First, FourSeats, SixSeats };
    for (const Layout layout : {Layout::First, Layout::FourSeats, Layout::SixSeats}) {
        SCOPED_TRACE(static_cast<int>(layout));
        TempDir dir;
        const auto file = dir.path() / "history.db";
        makeFirstLayout(file, layout != Layout::First);
        if (layout == Layout::SixSeats) {
            { History widened(file); }
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            ASSERT_EQ(sqlite3_exec(db, "DROP TABLE abandoned_results; DROP TABLE abandoned_games;", nullptr, nullptr,
                                   nullptr),
                      SQLITE_OK);
            sqlite3_close(db);
        }
        // Read as the statistics read it, before any write: no games abandoned yet.
        EXPECT_EQ(History(file, History::Use::Read).readAll(History::Games::All).size(), 1u);
        {
            History history(file);
            history.record(test::abandonedGame());
            history.record(test::threeSeatGame());
        }
        EXPECT_EQ(fileVersion(file), 2);
        // What an older copy reads: the finished games alone.
        EXPECT_EQ(count(file, "SELECT count(*) FROM games"), 2);
        EXPECT_EQ(count(file, "SELECT count(*) FROM results WHERE name = 'Ana'"), 1);
        for (const History::Use use : {History::Use::Keep, History::Use::Read}) {
            History again(file, use);
            const std::vector<RecordedGame> finished = again.readAll();
            ASSERT_EQ(finished.size(), 2u);
            EXPECT_EQ(finished[0].game, test::soloGame());
            EXPECT_EQ(finished[1].game, test::threeSeatGame());
            const std::vector<RecordedGame> all = again.readPlayer("Ana", History::Games::All);
            ASSERT_EQ(all.size(), 2u);
            EXPECT_EQ(all[0].game, test::threeSeatGame());
            EXPECT_EQ(all[1].game, test::abandonedGame());
            EXPECT_EQ(again.unreadable(), 0u);
        }
    }
}

TEST(HistoryRecord, FivesAreReadFromTheQuorbelBox) {
    for (const auto& [box, fives] : {std::pair{-1, 0}, {0, 0}, {50, 1}, {150, 2}, {1250, 13}}) {
        Card c = emptyCard();
        c[index(ScoreCategory::Quorbel)] = static_cast<std::int16_t>(box);
        EXPECT_EQ(fivesScored(c), fives) << box;
    }
}

TEST(HistoryRecord, TheAccountsFileIsOwnerOnlyUnderTheDataFolder) {
    TempDir dir;
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string previous = saved ? saved : "";
    setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
    const auto file = History::defaultPath();
    if (saved) setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(file, dir.path() / "data" / "quorbel" / "history.db");
    History history(file);
    history.record(test::soloGame());
    struct stat info {};
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    for (const char* suffix : {"", "-wal"}) {
        ASSERT_EQ(::stat((file.string() + suffix).c_str(), &info), 0) << suffix;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << suffix;
    }
}

} // namespace
} // namespace quorbel
