// SPDX-License-Identifier: GPL-3.0-or-later
// Histories that cannot be opened or written: each gives its fault, plainly,
// and a file that is not a sound history keeps every byte.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>

#include "HistoryFixture.h"
#include "StoreFixture.h"
#include "Unprivileged.h"

namespace quorbel {
namespace {

using Problem = StoreError::Problem;
using test::TempDir;

// Gives each Problem its enumerator's name so a fault can be compared as text in the expected
// strings.
std::string problemName(const StoreError& e) {
    switch (e.problem) {
    case Problem::Refused: return "Refused";
    case Problem::NotAStore: return "NotAStore";
    case Problem::Damaged: return "Damaged";
    case Problem::FolderNotCreated: return "FolderNotCreated";
    case Problem::FileNotCreated: return "FileNotCreated";
    case Problem::FileNotOpened: return "FileNotOpened";
    case Problem::FileReadOnly: return "FileReadOnly";
    case Problem::FolderReadOnly: return "FolderReadOnly";
    case Problem::NotWritable: return "NotWritable";
    case Problem::NotAFile: return "NotAFile";
    case Problem::Newer: return "Newer";
    case Problem::DiskFull: return "DiskFull";
    }
    // Reached only for a value that none of the cases above names.
    return "?";
}

// Opens the history at the account's place (or `file`) and records a game:
// "recorded", or the step that failed, the fault and the place it names
// relative to `root`.
std::string tryRecord(const std::filesystem::path& root, const std::optional<std::filesystem::path>& file) {
    // `step` moves forward before each stage so the catch can say which one threw: "path" while
    // defaultPath runs, "open" in the constructor, "record" in record.
    std::string step = "path";
    try {
        // With no `file`, the account's place comes from History::defaultPath; the folder case
        // expects its fault here, while the step still reads "path".
        const std::filesystem::path path = file ? *file : History::defaultPath();
        step = "open";
        History history(path);
        step = "record";
        history.record(test::soloGame());
        return "recorded";
    } catch (const StoreError& e) {
        // The place is made relative to `root` so expected strings do not depend on the temp
        // folder: root/data/quorbel/history.db gives "data/quorbel/history.db".
        return step + ": " + problemName(e) + " " + e.place.lexically_relative(root).string();
    }
}

// Builds a sound history by recording `games` copies of threeSeatGame; the History is closed when
// it leaves scope.
void makeHistory(const std::filesystem::path& file, int games = 1) {
    History history(file);
    for (int i = 0; i < games; ++i) history.record(test::threeSeatGame());
}

// Makes a valid SQLite file with its own games table and none of the history's setup, so History
// must refuse it as NotAStore.
void makeForeignDatabase(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE games(id INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST(HistoryFaults, EachGivesItsFaultAndAForeignFileKeepsItsBytes) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& dir)> setUp; // dir: the history's folder
        // The one case with `asFile` false reaches the history through XDG_DATA_HOME and
        // defaultPath.
        bool asFile;          // open dir/history.db directly, not through XDG_DATA_HOME
        std::string expected; // place relative to the temp root
        // When set, the file exists after setUp and must be byte for byte the same after the
        // attempt.
        bool bytesKept;
    };
    const Case cases[] = {
        {"folder cannot be created", [](const auto& dir) {
             // Replaces the "data" folder with a plain file of that name, so the quorbel folder
             // beneath it cannot be made.
             std::filesystem::remove_all(dir.parent_path());
             test::writeBytes(dir.parent_path(), "x");
         },
         false, "path: FolderNotCreated data", false},
        {"read-only folder", [](const auto& dir) { ::chmod(dir.c_str(), 0555); }, true,
         "open: FolderReadOnly data/quorbel", false},
        {"read-only file",
         [](const auto& dir) {
             // Mode 0644 leaves the file writable by its owner alone, so the other account opening
             // it finds it read-only.
             makeHistory(dir / "history.db");
             ::chmod((dir / "history.db").c_str(), 0644);
         },
         true, "open: FileReadOnly data/quorbel/history.db", true},
        {"a folder in the file's place", [](const auto& dir) { std::filesystem::create_directory(dir / "history.db"); },
         true, "open: NotAFile data/quorbel/history.db", false},
        {"not a database", [](const auto& dir) { test::writeBytes(dir / "history.db", std::string(5000, 'q')); },
         true, "open: NotAStore data/quorbel/history.db", true},
        {"another program's database", [](const auto& dir) { makeForeignDatabase(dir / "history.db"); }, true,
         "open: NotAStore data/quorbel/history.db", true},
        {"a later layout (a newer version of the game)",
         [](const auto& dir) {
             // user_version 3 is set on a real history; the open modes that follow leave the
             // version as the only thing in the way.
             makeHistory(dir / "history.db");
             sqlite3* db = nullptr;
             sqlite3_open((dir / "history.db").c_str(), &db);
             sqlite3_exec(db, "PRAGMA user_version = 3", nullptr, nullptr, nullptr);
             sqlite3_close(db);
             ::chmod((dir / "history.db").c_str(), 0666);
             ::chmod(dir.c_str(), 0777);
         },
         true, "open: Newer data/quorbel/history.db", true},
        {"broken pages",
         [](const auto& dir) {
             // 300 games make the file larger than 16384 bytes; bytes 8192 through 16383 are then
             // overwritten with the low byte of i * 7.
             makeHistory(dir / "history.db", 300);
             std::string bytes = test::fileBytes(dir / "history.db");
             // An ASSERT here returns only from the lambda, not from the test.
             ASSERT_GT(bytes.size(), 4u * 4096);
             for (std::size_t i = 2 * 4096; i < 4 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
             test::writeBytes(dir / "history.db", bytes);
             // Open to the unprivileged account: only the damage stands in the way.
             ::chmod((dir / "history.db").c_str(), 0666);
             ::chmod(dir.c_str(), 0777);
         },
         true, "open: Damaged data/quorbel/history.db", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh temp root, so no case sees another's files or modes.
        TempDir root;
        const auto dir = root.path() / "data" / "quorbel";
        std::filesystem::create_directories(dir);
        c.setUp(dir);
        const auto file = dir / "history.db";
        // Read before the attempt, as the test's own account, so the comparison afterwards covers
        // only the attempt.
        const std::string before = c.bytesKept ? test::fileBytes(file) : std::string();
        // XDG_DATA_HOME is set in this process only for the case that reads it.
        const char* saved = std::getenv("XDG_DATA_HOME");
        const std::string previous = saved ? saved : "";
        // Set for every case and restored right after the attempt so the process environment is
        // left as found.
        setenv("XDG_DATA_HOME", (root.path() / "data").c_str(), 1);
        const std::string got = test::asUnprivileged([&] {
            return tryRecord(root.path(), c.asFile ? std::optional(file) : std::nullopt);
        });
        if (saved) setenv("XDG_DATA_HOME", previous.c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(got, c.expected);
        if (c.bytesKept) {
            EXPECT_EQ(test::fileBytes(file), before);
        }
        ::chmod(dir.c_str(), 0755);
    }
}

} // namespace
} // namespace quorbel
