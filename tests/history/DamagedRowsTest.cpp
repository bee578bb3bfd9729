// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of the history that no game can have, a history of a newer layout, a
// full disk and a name of megabytes: each spoils only what it touches. A
// damaged line leaves its game out (and counted), the rest is read and new
// games are still kept; a newer history is left alone; a full disk still
// shows the games already there and names the file when a game cannot be
// kept.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "HistoryFixture.h"
#include "Lines.h"
#include "Statistics.h"
#include "StoreFixture.h"

namespace quorbel {
namespace {

using test::TempDir;

void runSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

std::vector<std::int64_t> idsOf(const std::vector<RecordedGame>& games) {
    std::vector<std::int64_t> ids;
    for (const RecordedGame& g : games) ids.push_back(g.id);
    return ids;
}

TEST(HistoryDamagedLines, EachLeavesOutItsGameAndTheRestIsReadAndKept) {
    // Game 2 is the three-seat game; its second line (Ben's) is spoilt. The
    // tables' own checks are switched off, and for a value of the wrong type
    // the results table is made to take any type, as another program could.
    const std::string anyType = "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, "
                                "') STRICT, WITHOUT ROWID', ') WITHOUT ROWID') WHERE name = 'results'; "
                                "PRAGMA writable_schema = OFF;";
    const std::string ben = " WHERE game = 2 AND seat = 2";
    const struct {
        const char* name;
        std::string sql;
        bool anyType = false; // the value is of another type than its column's
    } cases[] = {
        {"a negative box", "UPDATE results SET ones = -1" + ben},
        {"a box above its most", "UPDATE results SET full_house = 26" + ben},
        {"a Quorbel box beyond thirteen five of a kinds", "UPDATE results SET quorbel = 1350" + ben},
        {"a box beyond 16 bits", "UPDATE results SET chance = 65566" + ben},
        {"a bonus that is none", "UPDATE results SET bonus = 34" + ben},
        {"a total of 2^62", "UPDATE results SET final_score = 4611686018427387904" + ben},
        {"a total beyond every box's most", "UPDATE results SET final_score = 1576" + ben},
        {"place 0", "UPDATE results SET place = 0" + ben},
        {"a place beyond the players", "UPDATE results SET place = 4" + ben},
        {"more five of a kinds than turns", "UPDATE results SET five_of_a_kinds = 14" + ben},
        {"3,000,000,000 points given away", "UPDATE results SET given_away = 3000000000" + ben},
        {"points given away below 0", "UPDATE results SET given_away = -1" + ben},
        {"an unknown kind", "UPDATE results SET kind = 'wizard'" + ben},
        {"players out of range", "UPDATE games SET players = 9 WHERE id = 2"},
        {"a seat missing", "DELETE FROM results" + ben},
        {"a seat beyond the players", "UPDATE results SET seat = 4 WHERE game = 2 AND seat = 3"},
        {"a date that is none", "UPDATE games SET finished_at = 'yesterday' WHERE id = 2"},
        {"a name that is no text", "UPDATE results SET name = x'00ff'" + ben, true},
        {"a box that is a text", "UPDATE results SET twos = 'two'" + ben, true},
        {"a box that is a fraction", "UPDATE results SET twos = 2.5" + ben, true},
        {"a luck that is a text", "UPDATE results SET luck = 'lucky'" + ben, true},
        {"a record that is no text", "UPDATE results SET record = x'07'" + ben, true},
    };
    // The same lines of games abandoned, in their own tables, spoil the same way.
    const auto inTables = [](std::string sql, bool abandoned) {
        return abandoned ? std::regex_replace(sql, std::regex("\\b(games|results)\\b"), "abandoned_$1") : sql;
    };
    for (const bool abandoned : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(abandoned ? "abandoned" : "finished");
            const History::Games which = History::Games::All;
            const auto game = [abandoned](FinishedGame g) {
                g.abandoned = abandoned;
                return g;
            };
            TempDir dir;
            const auto file = dir.path() / "history.db";
            {
                History history(file);
                history.record(game(test::soloGame()));
                history.record(game(test::threeSeatGame()));
                history.record(game(test::soloGame()));
            }
            if (c.anyType) runSql(file, inTables(anyType, abandoned));
            runSql(file, "PRAGMA ignore_check_constraints = ON; " + inTables(c.sql, abandoned));

            History history(file);
            EXPECT_EQ(idsOf(history.readAll(which)), (std::vector<std::int64_t>{1, 3}));
            EXPECT_EQ(history.unreadable(), 1u);
            // The statistics' reading (opened only to read) and the export leave
            // it out the same way.
            History reader(file, History::Use::Read);
            const HistoryLines lines = readLines(reader);
            EXPECT_EQ(lines.lines.size(), 2u);
            EXPECT_EQ(lines.unreadable, 1u);
            std::ostringstream out;
            history.exportCsv(out);
            const std::string csv = out.str();
            EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3) << csv; // the header and games 1 and 3
            // New games are still kept.
            history.record(game(test::soloGame()));
            EXPECT_EQ(idsOf(History(file).readAll(which)), (std::vector<std::int64_t>{1, 3, 4}));
        }
    }
}

TEST(HistoryDamagedLines, TheMostsComeFromTheScoring) {
    // Hand-worked: five sixes in the upper box, 30 for the sums, the fixed
    // scores, and thirteen five of a kinds in the Quorbel box.
    EXPECT_EQ(history::mostPoints(ScoreCategory::Six), 30);
    EXPECT_EQ(history::mostPoints(ScoreCategory::One), 5);
    EXPECT_EQ(history::mostPoints(ScoreCategory::ThreeofKind), 30);
    EXPECT_EQ(history::mostPoints(ScoreCategory::FullHouse), 25);
    EXPECT_EQ(history::mostPoints(ScoreCategory::LargeStraight), 40);
    EXPECT_EQ(history::mostPoints(ScoreCategory::Quorbel), 50 + 12 * 100);
    EXPECT_EQ(history::mostFinalScore(), 105 + 30 + 30 + 25 + 30 + 40 + 1250 + 30 + 35);
}

TEST(HistoryDamagedLines, AHugeNameIsReadCut) {
    TempDir dir;
    const auto file = dir.path() / "history.db";
    FinishedGame game = test::soloGame();
    game.seats[0].name = "Ünal " + std::string(10 * 1024 * 1024, 'x');
    History(file).record(game);
    History history(file);
    const std::vector<RecordedGame> all = history.readAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].game.seats[0].name, "Ünal " + std::string(25, 'x')); // 30 characters
    EXPECT_EQ(readLines(history).names, std::vector<std::string>{"Ünal " + std::string(25, 'x')});
}

TEST(HistoryDamagedLines, LongNamesInTheSameSeatAreEachCutFromTheirOwn) {
    TempDir dir;
    const auto file = dir.path() / "history.db";
    const std::string first = "Первая Анна-Лена Грюнвальд-Оболенская", second = "Вторая Анна-Лена Грюнвальд-Оболенская";
    {
        History history(file);
        for (const std::string& name : {first, first, second, first}) {
            FinishedGame game = test::soloGame();
            game.seats[0].name = name;
            history.record(game);
        }
    }
    History history(file);
    std::vector<std::string> read;
    for (const RecordedGame& g : history.readAll()) read.push_back(g.game.seats[0].name);
    const std::string firstCut = "Первая Анна-Лена Грюнвальд-Обо", secondCut = "Вторая Анна-Лена Грюнвальд-Обо";
    EXPECT_EQ(read, (std::vector<std::string>{firstCut, firstCut, secondCut, firstCut}));
}

TEST(HistoryDamagedLines, ANameIsReadUpToANullCharacter) {
    TempDir dir;
    const auto file = dir.path() / "history.db";
    History(file).record(test::soloGame());
    runSql(file, "UPDATE results SET name = 'Ben' || char(0) || 'Ana'");
    History history(file, History::Use::Read);
    EXPECT_EQ(readLines(history).names, std::vector<std::string>{"Ben"});
}

TEST(HistoryDamagedLines, TheTablesRulesStillHoldWhatIsWritten) {
    // The opening check passes lines that break the tables' rules (read with
    // care); the rules are still in force for a game written afterwards.
    TempDir dir;
    const auto file = dir.path() / "history.db";
    History(file).record(test::soloGame());
    runSql(file, "PRAGMA ignore_check_constraints = ON; UPDATE results SET place = 0");
    History history(file);
    FinishedGame impossible = test::soloGame();
    impossible.seats[0].place = 0;
    EXPECT_THROW(history.record(impossible), StoreError);
    history.record(test::soloGame());
    EXPECT_EQ(History(file).readAll().size(), 1u); // the spoilt game left out, the sound one kept
}

TEST(HistoryDamagedLines, ANewerHistoryIsLeftAlone) {
    TempDir dir;
    const auto file = dir.path() / "history.db";
    History(file).record(test::soloGame());
    runSql(file, "PRAGMA user_version = 99");
    const std::string before = test::fileBytes(file);
    try {
        History history(file);
        ADD_FAILURE() << "opened";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.problem, StoreError::Problem::Newer);
        EXPECT_EQ(e.place, file);
        EXPECT_FALSE(e.damaged());
    }
    EXPECT_EQ(test::fileBytes(file), before);
}

// A small file system of its own, filled to the last byte; needs the right
// to mount (root), else skipped.
class FullDisk : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0 || ::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=512k") != 0)
            GTEST_SKIP() << "a file system of its own cannot be mounted here";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) ::umount2(dir.path().c_str(), MNT_DETACH);
    }
    void fill() {
        std::ofstream filler(dir.path() / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {}
    }
    TempDir dir;
    bool mounted = false;
};

TEST_F(FullDisk, TheGamesThereAreReadAndAGameNotKeptNamesTheFile) {
    const auto file = dir.path() / "history.db";
    {
        History history(file);
        for (int i = 0; i < 3; ++i) history.record(test::threeSeatGame());
    }
    fill();
    History history(file);
    EXPECT_EQ(history.readAll().size(), 3u);
    try {
        // Enough games to need a page the disk has not got.
        for (int i = 0; i < 200; ++i) history.record(test::threeSeatGame());
        ADD_FAILURE() << "every game was kept on a full disk";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.problem, StoreError::Problem::DiskFull) << e.what();
        EXPECT_EQ(e.place, file);
        EXPECT_TRUE(e.unwritable());
    }
    // What was there is still there, whole.
    const std::size_t kept = History(file).readAll().size();
    EXPECT_GE(kept, 3u);
    // Room again: the next game is kept.
    std::filesystem::remove(dir.path() / "filler");
    History again(file);
    again.record(test::soloGame());
    EXPECT_EQ(again.readAll().size(), kept + 1);
}

} // namespace
} // namespace quorbel
