// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameJournal.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "OwnerFiles.h"

namespace quorbel::journal {

namespace fs = std::filesystem;

namespace {

// Marks a file as this game's journal ("QRJ1"); the user version is the layout.
constexpr int applicationId = 0x51524A31;
constexpr int busyTimeoutMs = 2000;

const char* const schema = R"sql(
CREATE TABLE game(start TEXT NOT NULL) STRICT;
CREATE TABLE actions(n INTEGER PRIMARY KEY, action TEXT NOT NULL) STRICT;
PRAGMA application_id = 1364347441;
PRAGMA user_version = 1;
)sql";
static_assert(applicationId == 1364347441);

fs::path lockOf(const fs::path& file) { return fs::path(file.string() + ".lock"); }
fs::path companion(const fs::path& file, const char* suffix) { return fs::path(file.string() + suffix); }

bool isJournalName(const std::string& name) {
    return name.size() > 12 && name.rfind("game-", 0) == 0 && name.ends_with(".sqlite");
}

std::string stamp() {
    using namespace std::chrono;
    return std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// The lock on `file`'s journal; `held` when a running copy holds it, else
// `unopened` when the lock file cannot be opened (a read-only folder).
constexpr int held = -1, unopened = -2;
int takeLock(const fs::path& file) {
    const int fd = ::open(lockOf(file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return unopened;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return held;
    }
    return fd;
}

void dropLock(const fs::path& file, int& fd) {
    if (fd < 0) return;
    std::error_code ec;
    fs::remove(lockOf(file), ec);
    ::close(fd);
    fd = -1;
}

// Opens `file` for reading and writing; a closing connection leaves the WAL
// as it is (the bytes of a journal read stay as they were kept).
sqlite3* openDb(const fs::path& file, std::string& why) {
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

bool exec(sqlite3* db, const char* sql, std::string& why) {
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

std::optional<std::int64_t> pragma(sqlite3* db, const char* sql) {
    Stmt st(db, sql);
    if (!st.s || sqlite3_step(st.s) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(st.s, 0);
}

std::string_view textOf(sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return "\x01"; // no text: no valid part
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    return {p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0))};
}

// Reads the journal `file` (its lock held), or says why it is none.
std::optional<Unfinished> read(const fs::path& file, JournalFault& fault) {
    fault.file = file;
    std::string why;
    sqlite3* db = openDb(file, why);
    struct Closer {
        sqlite3*& db;
        ~Closer() { sqlite3_close(db); }
    } closer{db};
    const auto damaged = [&fault](std::string detail) {
        fault.kind = JournalFault::Kind::Damaged;
        fault.detail = std::move(detail);
        return std::nullopt;
    };
    if (!db) return damaged("cannot open: " + why);
    const std::optional<std::int64_t> id = pragma(db, "PRAGMA application_id");
    if (!id) {
        const int code = sqlite3_errcode(db);
        if (code == SQLITE_CANTOPEN || code == SQLITE_READONLY || code == SQLITE_PERM) {
            fault.kind = JournalFault::Kind::NotWritable;
            fault.detail = sqlite3_errmsg(db);
            return std::nullopt;
        }
        return damaged(std::string("not a database: ") + sqlite3_errmsg(db));
    }
    if (*id != applicationId) return damaged("not a journal of this game");
    if (pragma(db, "PRAGMA user_version") != actionsLayout) {
        fault.kind = JournalFault::Kind::OtherLayout;
        fault.detail = "another layout";
        return std::nullopt;
    }
    Unfinished game;
    game.file = file;
    {
        Stmt st(db, "SELECT start FROM game");
        if (!st.s) return damaged(sqlite3_errmsg(db));
        if (sqlite3_step(st.s) != SQLITE_ROW) return damaged("no beginning");
        ReadStart start = readStart(textOf(st.s));
        if (!start.start) {
            if (start.why == "another layout") {
                fault.kind = JournalFault::Kind::OtherLayout;
                fault.detail = start.why;
                return std::nullopt;
            }
            return damaged(start.why);
        }
        game.start = std::move(*start.start);
        if (sqlite3_step(st.s) != SQLITE_DONE) return damaged("two beginnings");
    }
    Stmt st(db, "SELECT action FROM actions ORDER BY n");
    if (!st.s) return damaged(sqlite3_errmsg(db));
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        const ReadAction a = readAction(textOf(st.s));
        if (!a.action) return damaged(a.why);
        game.actions.push_back(*a.action);
    }
    if (rc != SQLITE_DONE) return damaged(sqlite3_errmsg(db));
    return game;
}

} // namespace

ResumeOffer offerOf(const Game& game) {
    ResumeOffer offer;
    for (const Seat& s : game.players) offer.seats.push_back(Seat{s.name, s.kind});
    offer.turn = std::clamp(turnsPerPlayer - game.turnsLeft() + 1, 1, turnsPerPlayer);
    return offer;
}

GameJournal::GameJournal(fs::path folder) : folder_(std::move(folder)) {}

GameJournal::~GameJournal() {
    // A game still under way stays kept, for the next start to offer.
    close(false);
}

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
            const bool stop = stopping_;
            unsynced_ = false;
            lock.unlock();
            ::fdatasync(wal_);
            lock.lock();
            if (stop) return;
        }
    });
}

void GameJournal::stopSyncing() {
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
    if (!file_.empty()) dropLock(file_, lock_);
    file_.clear();
}

void GameJournal::failed(JournalFault::Kind kind, const std::string& detail) {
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
    const std::string name = stamp() + "-" + std::to_string(::getpid()) + ".sqlite";
    file_ = folder_ / ("game-" + name);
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
        bool ok = db && exec(db, "PRAGMA synchronous = FULL; BEGIN IMMEDIATE", why) && exec(db, schema, why);
        if (ok) {
            Stmt st(db, "INSERT INTO game(start) VALUES (?1)");
            ok = st.s && sqlite3_bind_text(st.s, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
                 sqlite3_step(st.s) == SQLITE_DONE;
            if (!ok) why = sqlite3_errmsg(db);
        }
        ok = ok && exec(db, "COMMIT", why);
        sqlite3_close(db);
        if (!ok || (fs::rename(fresh, file_, ec), ec)) {
            fs::remove(fresh, ec);
            return failed(JournalFault::Kind::NotWritable, why.empty() ? ec.message() : why);
        }
    }
    if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir); // the new name survives a power cut
        ::close(dir);
    }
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
        std::lock_guard lock(syncing_);
        unsynced_ = true;
    }
    written_.notify_one();
}

void GameJournal::finished() { close(true); }

std::optional<Unfinished> GameJournal::claim(std::vector<JournalFault>& faults) {
    if (!file_.empty()) return std::nullopt; // a game is kept or claimed already
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(folder_, ec))) return std::nullopt;
    if (!fs::is_directory(folder_, ec)) {
        faults.push_back(JournalFault{JournalFault::Kind::NotAFolder, folder_, {}, "no folder"});
        return std::nullopt;
    }
    std::vector<fs::path> found;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (isJournalName(it->path().filename().string()) && it->path() != file_) found.push_back(it->path());
    std::sort(found.begin(), found.end(), std::greater<>()); // newest first: the names start with the time
    for (const fs::path& file : found) {
        int lock = takeLock(file);
        if (lock == held) continue; // a running copy's game
        if (lock == unopened) {
            faults.push_back(JournalFault{JournalFault::Kind::NotWritable, file, {}, "cannot lock the journal"});
            continue;
        }
        JournalFault fault;
        fault.file = file;
        std::optional<Unfinished> game;
        if (fs::is_directory(fs::symlink_status(file, ec)) || !fs::is_regular_file(fs::symlink_status(file, ec))) {
            fault.kind = JournalFault::Kind::Damaged;
            fault.detail = "not a file";
        } else {
            game = read(file, fault);
        }
        if (game) {
            file_ = file;
            lock_ = lock;
            return game;
        }
        if (fault.kind != JournalFault::Kind::NotWritable) {
            // Moved aside whole, under a name no copy takes for a journal.
            const std::string aside = file.string() + ".set-aside-" + stamp();
            fs::rename(file, aside, ec);
            if (!ec) {
                fault.setAsideAs = aside;
                for (const char* part : {"-wal", "-shm"})
                    if (fs::exists(companion(file, part), ec)) fs::rename(companion(file, part), aside + part, ec);
            }
        }
        dropLock(file, lock);
        faults.push_back(std::move(fault));
    }
    return std::nullopt;
}

void GameJournal::adopt(const Unfinished& game) {
    if (game.file != file_) return;
    told_ = false;
    std::string why;
    db_ = openDb(file_, why);
    if (!db_ || !exec(db_, "PRAGMA synchronous = NORMAL; SELECT count(*) FROM game", why)) return failed(JournalFault::Kind::NotWritable, why);
    startSyncing();
}

JournalFault GameJournal::setAside(const Unfinished& game, const std::string& why) {
    JournalFault fault{JournalFault::Kind::Refused, game.file, {}, why};
    stopSyncing();
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    std::error_code ec;
    const std::string aside = game.file.string() + ".set-aside-" + stamp();
    fs::rename(game.file, aside, ec);
    if (!ec) {
        fault.setAsideAs = aside;
        for (const char* part : {"-wal", "-shm"})
            if (fs::exists(companion(game.file, part), ec)) fs::rename(companion(game.file, part), aside + part, ec);
    }
    if (game.file == file_) {
        dropLock(file_, lock_);
        file_.clear();
    }
    return fault;
}

void GameJournal::abandon(const Unfinished& game) {
    if (game.file == file_) close(true);
}

} // namespace quorbel::journal
