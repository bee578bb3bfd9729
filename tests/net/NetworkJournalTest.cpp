// SPDX-License-Identifier: GPL-3.0-or-later
// The network game's journal on disk: what a game kept reads back whole
// (owner-only, claimed by one copy), carries the game on where it stopped,
// and a file that is not such a journal is set aside, never read as one.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>

#include "SameEnd.h"
#include "NetworkGameFile.h"

namespace quorbel::net::testing {
namespace {

namespace fs = std::filesystem;

// Builds a path under the temp folder named for this process and test, so parallel runs don't
// collide. Anything left there is removed, and the folder itself is not created.
fs::path freshFolder(const char* name) {
    const fs::path f = fs::temp_directory_path() / ("quorbel-net-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(f);
    return f;
}

// Bo's in-memory log after 40 steps is written to a file by one object, read back by a second and
// refused to a third. It is then used to resume Bo's side to the same end as the others.
TEST(NetworkJournal, AGameKeptOnDiskReadsBackAndCarriesOn) {
    const fs::path folder = freshFolder("kept");
    Table t(31);
    t.play(40);
    const MemoryLog& memory = t.places[1]->log;
    {
        journal::NetworkGameFile file(folder);
        // began comes first with the setup, own address and secret; the sent and counted lines
        // follow in the order the memory log holds them.
        file.began(memory.kept.setup, memory.kept.self, memory.kept.secret);
        for (const auto& line : memory.kept.sent) file.sent(line);
        for (const auto& [from, line] : memory.kept.counted) file.counted(from, line);
        ASSERT_TRUE(file.keeping());
        // Only the owner may read or write the journal: mode bits 0600, with type bits masked off.
        struct stat st {};
        ASSERT_EQ(::stat(file.file().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    } // the copy ends with the game under way
    journal::NetworkGameFile again(folder);
    std::vector<journal::JournalFault> faults;
    // claim returns the kept game when one is found and reports problem files through faults,
    // which stays empty for this good file.
    const auto read = again.claim(faults);
    ASSERT_TRUE(read);
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(read->setup, memory.kept.setup);
    EXPECT_EQ(read->secret, memory.kept.secret);
    EXPECT_EQ(read->sent, memory.kept.sent);
    EXPECT_EQ(read->counted, memory.kept.counted);
    journal::NetworkGameFile third(folder);
    // `again` is still in scope, so its claim holds and this third object gets nothing.
    EXPECT_FALSE(third.claim(faults)) << "claimed by one copy at a time";
    // Bo's copy ended there; it carries the game on from what the file kept.
    t.bus.detach(memory.kept.self);
    t.places[1].reset();
    // The others go on ten steps without Bo, and what they send meanwhile never reaches Bo.
    t.play(10);
    MemoryLog carried;
    carried.kept = *read;
    // Bo's new place gets a log seeded with the file's record instead of the lost memory log.
    t.open(1, &carried);
    std::string why;
    ASSERT_TRUE(t.places[1]->game.resume(*read, why)) << why;
    t.bus.pump();
    t.play(5000);
    expectSameEnd(t);
    fs::remove_all(folder);
}

// Nine files sit in the folder, each an SQLite database that is not a usable journal; claim must
// set all of them aside and claim none.
TEST(NetworkJournal, FilesThatAreNoJournalAreSetAside) {
    const fs::path folder = freshFolder("hostile");
    fs::create_directories(folder);
    // Return codes are ignored: opening creates the file, and it holds whatever the SQL leaves.
    const auto make = [&folder](const char* name, const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open((folder / name).c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    const std::string schema =
        "CREATE TABLE game(setup TEXT NOT NULL, self TEXT NOT NULL, secret BLOB NOT NULL) STRICT;"
        "CREATE TABLE messages(n INTEGER PRIMARY KEY, sent INTEGER NOT NULL, sender TEXT NOT NULL, line TEXT NOT NULL) STRICT;"
        "PRAGMA application_id = 1364348465; PRAGMA user_version = 1;";
    const std::string table = encode(fourSeats());
    // The last four cases share this game row and differ only in their message row.
    const std::string game = "INSERT INTO game VALUES('" + table + "', 'bo@example.net', zeroblob(32));";
    // In order: a foreign table, the schema with no game, a setup stopping after its first line, a
    // self outside the table, and a 31-byte secret. Then come message rows with a sent flag and
    // empty sender, a sender other than the line names, trailing spaces and a trailing NUL.
    const std::string cases[] = {
        "CREATE TABLE x(y);",
        schema,
        schema + "INSERT INTO game VALUES('quorbel-table 2', 'bo@example.net', zeroblob(32));",
        schema + "INSERT INTO game VALUES('" + table + "', 'eve@evil.example', zeroblob(32));",
        schema + "INSERT INTO game VALUES('" + table + "', 'bo@example.net', zeroblob(31));",
        schema + game + "INSERT INTO messages VALUES(1, 1, '', 'quorbel 2 join ann@example.org 1 0 AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA');",
        schema + game + "INSERT INTO messages VALUES(1, 0, 'cy@example.com', 'quorbel 2 join ann@example.org 1 0 AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA');",
        schema + game + "INSERT INTO messages VALUES(1, 0, 'ann@example.org', 'quorbel 2 join ann@example.org 1 0 AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA" +
            std::string(300, ' ') + "');",
        schema + game + "INSERT INTO messages VALUES(1, 0, 'ann@example.org', 'quorbel 2 join ann@example.org 1 0 AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA' || char(0));",
    };
    int n = 0;
    // One file per case, numbered by the counter so the journal finds each; the fault count below
    // shows every one was examined.
    for (const std::string& sql : cases) make(("network-1000" + std::to_string(n++) + "-1.sqlite").c_str(), sql.c_str());
    journal::NetworkGameFile file(folder);
    std::vector<journal::JournalFault> faults;
    const auto claimed = file.claim(faults);
    EXPECT_FALSE(claimed) << file.file();
    // One fault per file, each naming where that file was set aside.
    EXPECT_EQ(faults.size(), std::size(cases));
    for (const auto& f : faults) EXPECT_FALSE(f.setAsideAs.empty()) << f.detail;
    fs::remove_all(folder);
}

} // namespace
} // namespace quorbel::net::testing
