// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameJournal.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "JournalFile.h"
#include "OwnerFiles.h"

namespace quorbel::journal {

namespace fs = std::filesystem;

using namespace file;

GameJournal::GameJournal(fs::path folder) : folder_(std::move(folder)) {}

GameJournal::~GameJournal() {
    // A game still under way stays kept, for the next start to offer.
    close(false);
}

// A relative XDG_STATE_HOME is ignored. With it unset and HOME=/home/u the result is
// /home/u/.local/state/quorbel/games; with no HOME the base is /.local/state.
fs::path GameJournal::defaultFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    fs::path base = state && fs::path(state).is_absolute()
                        ? fs::path(state)
                        : fs::path(std::getenv("HOME") ? std::getenv("HOME") : "/") / ".local" / "state";
    return base / "quorbel" / "games";
}

void GameJournal::startSyncing() {
    wal_ = ::open(companion(file_, "-wal").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (wal_ < 0) return; // (none yet) the system writes it out in its own time
    stopping_ = unsynced_ = false;
    syncer_ = std::thread([this] {
        std::unique_lock lock(syncing_);
        for (;;) {
            written_.wait(lock, [this] { return unsynced_ || stopping_; });
            // stop is read under the lock before syncing, so a stop request still gets one last
            // fdatasync and nothing written is left unsynced.
            const bool stop = stopping_;
            // The flag is cleared before the sync, and the mutex is let go during it. An action
            // written meanwhile sets it again for another pass, and kept() never waits for the
            // disk.
            unsynced_ = false;
            lock.unlock();
            ::fdatasync(wal_);
            lock.lock();
            if (stop) return;
        }
    });
}

void GameJournal::stopSyncing() {
    // stopping_ is set under the mutex so the wait's predicate cannot miss it. The descriptor is
    // closed only after join, once the thread no longer uses it.
    if (syncer_.joinable()) {
        {
            std::lock_guard lock(syncing_);
            stopping_ = true;
        }
        written_.notify_one();
        syncer_.join();
    }
    if (wal_ >= 0) ::close(wal_);
    wal_ = -1;
}

void GameJournal::close(bool remove) {
    stopSyncing();
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    if (remove && !file_.empty()) {
        std::error_code ec;
        fs::remove(file_, ec);
        fs::remove(companion(file_, "-wal"), ec);
        fs::remove(companion(file_, "-shm"), ec);
    }
    // The lock goes last, after any removal, so no other copy can claim a journal still being
    // closed or deleted.
    if (!file_.empty()) dropLock(file_, lock_);
    file_.clear();
}

void GameJournal::failed(JournalFault::Kind kind, const std::string& detail) {
    // The path is taken before close clears file_. With db_ null afterwards, kept() writes nothing
    // until the next game, and told_ keeps only the first fault per game.
    const fs::path file = file_.empty() ? folder_ : file_;
    close(false);
    if (told_) return;
    told_ = true;
    fault_ = JournalFault{kind, file, {}, detail};
}

void GameJournal::began(const GameStart& start) {
    close(true); // the game before was finished or left: its journal goes
    told_ = false;
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) {
        fs::create_directories(folder_, ec);
        if (ec || !fs::is_directory(folder_)) return failed(JournalFault::Kind::NotAFolder, "cannot make the folder");
        fs::permissions(folder_, fs::perms::owner_all, ec);
    }
    // A millisecond stamp plus the process id keeps two copies starting together apart and sorts
    // newer names later.
    const std::string name = stamp() + "-" + std::to_string(::getpid()) + ".sqlite";
    file_ = folder_ / ("game-" + name);
    // The lock is taken before the journal exists, so once it appears under its name no other copy
    // can take it.
    lock_ = takeLock(file_);
    if (lock_ < 0) return failed(JournalFault::Kind::NotWritable, "cannot make the lock file");
    // The beginning is written under a name no copy looks for and then
    // given the journal's name, so a journal always has its beginning.
    const fs::path fresh = folder_ / ("new-" + name);
    std::string why;
    try {
        createOwnerOnlyFile(fresh);
    } catch (const std::exception& e) {
        return failed(JournalFault::Kind::NotWritable, e.what());
    }
    {
        sqlite3* db = openDb(fresh, why);
        const std::string text = toText(start);
        // FULL syncing makes the COMMIT reach the disk. BEGIN IMMEDIATE puts schema and start row
        // in one transaction, and each step runs only if every one before succeeded.
        bool ok = db && exec(db, "PRAGMA synchronous = FULL; BEGIN IMMEDIATE", why) && exec(db, schema, why);
        if (ok) {
            Stmt st(db, "INSERT INTO game(start) VALUES (?1)");
            ok = st.s && sqlite3_bind_text(st.s, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
                 sqlite3_step(st.s) == SQLITE_DONE;
            if (!ok) why = sqlite3_errmsg(db);
        }
        ok = ok && exec(db, "COMMIT", why);
        sqlite3_close(db);
        // The comma expression renames only when ok and then tests the rename's error. On any
        // failure the half-made file goes, and the reason is SQLite's, or the rename's when SQLite
        // gave none.
        if (!ok || (fs::rename(fresh, file_, ec), ec)) {
            fs::remove(fresh, ec);
            return failed(JournalFault::Kind::NotWritable, why.empty() ? ec.message() : why);
        }
    }
    if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir); // the new name survives a power cut
        ::close(dir);
    }
    // The file is reopened under its final name in WAL mode with NORMAL syncing, leaving the disk
    // to the sync thread. The count checks that the game table reads.
    db_ = openDb(file_, why);
    if (!db_ || !exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; SELECT count(*) FROM game", why))
        return failed(JournalFault::Kind::NotWritable, why);
    narrowToOwner(file_);
    startSyncing();
}

void GameJournal::kept(const Action& action) {
    if (!db_) return;
    const std::string text = toText(action);
    // One statement, one transaction: on disk before the action shows.
    Stmt st(db_, "INSERT INTO actions(action) VALUES (?1)");
    if (!st.s || sqlite3_bind_text(st.s, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK ||
        sqlite3_step(st.s) != SQLITE_DONE)
        return failed(JournalFault::Kind::NotWritable, sqlite3_errmsg(db_));
    {
        // unsynced_ is set under the mutex and notified after, so the sync thread takes this write
        // even if it is mid-sync.
        std::lock_guard lock(syncing_);
        unsynced_ = true;
    }
    written_.notify_one();
}

void GameJournal::finished() { close(true); }

void GameJournal::adopt(const Unfinished& game) {
    if (game.file != file_) return;
    told_ = false;
    std::string why;
    db_ = openDb(file_, why);
    // WAL mode was stored in the file when it began, so only the syncing level is set again here.
    if (!db_ || !exec(db_, "PRAGMA synchronous = NORMAL; SELECT count(*) FROM game", why)) return failed(JournalFault::Kind::NotWritable, why);
    startSyncing();
}

void GameJournal::abandon(const Unfinished& game) {
    if (game.file == file_) close(true);
}

} // namespace quorbel::journal
