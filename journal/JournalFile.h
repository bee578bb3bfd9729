// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal's files, inside the journal: its SQLite layout, its lock and
// the names of its companions.

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace quorbel::journal::file {

namespace fs = std::filesystem;

// Marks a file as this game's journal ("QRJ1"); the user version is the layout.
inline constexpr int applicationId = 0x51524A31;
inline constexpr int busyTimeoutMs = 2000;

inline const char* const schema = R"sql(
CREATE TABLE game(start TEXT NOT NULL) STRICT;
CREATE TABLE actions(n INTEGER PRIMARY KEY, action TEXT NOT NULL) STRICT;
PRAGMA application_id = 1364347441;
PRAGMA user_version = 1;
)sql";
static_assert(applicationId == 1364347441);

inline fs::path lockOf(const fs::path& file) { return fs::path(file.string() + ".lock"); }
inline fs::path companion(const fs::path& file, const char* suffix) { return fs::path(file.string() + suffix); }

inline bool isJournalName(const std::string& name) {
    return name.size() > 12 && name.rfind("game-", 0) == 0 && name.ends_with(".sqlite");
}

inline std::string stamp() {
    using namespace std::chrono;
    return std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// The lock on `file`'s journal; `held` when a running copy holds it, else
// `unopened` when the lock file cannot be opened (a read-only folder).
inline constexpr int held = -1, unopened = -2;
inline int takeLock(const fs::path& file) {
    const int fd = ::open(lockOf(file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return unopened;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return held;
    }
    return fd;
}

inline void dropLock(const fs::path& file, int& fd) {
    if (fd < 0) return;
    std::error_code ec;
    fs::remove(lockOf(file), ec);
    ::close(fd);
    fd = -1;
}

// Opens `file` for reading and writing; a closing connection leaves the WAL
// as it is (the bytes of a journal read stay as they were kept).
inline sqlite3* openDb(const fs::path& file, std::string& why) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return db;
}

inline bool exec(sqlite3* db, const char* sql, std::string& why) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    why = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

struct Stmt {
    sqlite3_stmt* s = nullptr;
    Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Stmt() { sqlite3_finalize(s); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
};

inline std::optional<std::int64_t> pragma(sqlite3* db, const char* sql) {
    Stmt st(db, sql);
    if (!st.s || sqlite3_step(st.s) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(st.s, 0);
}

} // namespace quorbel::journal::file
