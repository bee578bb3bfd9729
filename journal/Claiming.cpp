// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a game some copy left unfinished: the journals whose lock is free,
// newest first, each read whole as hostile input; what cannot be read is
// moved aside with its bytes unchanged and told.

#include <algorithm>
#include <system_error>

#include "GameJournal.h"
#include "JournalFile.h"

namespace quorbel::journal {

using namespace file;

namespace {

std::string_view textOf(sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return "\x01"; // no text: no valid part
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    // The length comes from sqlite3_column_bytes, called after sqlite3_column_text so it counts
    // the UTF-8 bytes. The view points into the statement's row and is valid only until the next
    // step or finalize, so each caller parses it at once.
    return {p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0))};
}

// Reads the journal `file` (its lock held), or says why it is none.
std::optional<Unfinished> read(const fs::path& file, JournalFault& fault) {
    // The path is set first so every fault returned below names the file, and claim uses
    // fault.kind to decide whether the file is moved aside.
    fault.file = file;
    std::string why;
    sqlite3* db = openDb(file, why);
    // Closer holds a reference, so it closes whatever db holds at scope end, even null. Being
    // declared before the Stmt objects, it runs after they are finalized, so the close is not
    // refused for open statements.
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
    // This is the first real read of the file. On failure the connection's error code sorts it
    // into a permissions problem, left in place, or a file that is no SQLite database, set aside.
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
            // readStart's own reason text is matched so that a start of another layout is told as
            // OtherLayout, not as damage.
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
    // n is the INTEGER PRIMARY KEY given on insert, so this is the order kept() wrote the actions
    // in.
    Stmt st(db, "SELECT action FROM actions ORDER BY n");
    if (!st.s) return damaged(sqlite3_errmsg(db));
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        const ReadAction a = readAction(textOf(st.s));
        if (!a.action) return damaged(a.why);
        game.actions.push_back(*a.action);
    }
    // The loop ends on DONE or on an error. An error mid-read is damage, so a partly read game is
    // never offered.
    if (rc != SQLITE_DONE) return damaged(sqlite3_errmsg(db));
    return game;
}

} // namespace

ResumeOffer offerOf(const Game& game) {
    ResumeOffer offer;
    for (const Seat& s : game.players) offer.seats.push_back(Seat{s.name, s.kind});
    // With 13 turns per player, 7 turns left gives 13 - 7 + 1 = 7. With 0 left it would give 14,
    // which is clamped to 13.
    offer.turn = std::clamp(turnsPerPlayer - game.turnsLeft() + 1, 1, turnsPerPlayer);
    return offer;
}

std::optional<Unfinished> GameJournal::claim(std::vector<JournalFault>& faults) {
    if (!file_.empty()) return std::nullopt; // a game is kept or claimed already
    std::error_code ec;
    // A missing folder means no game was kept, so it is no fault. symlink_status makes a dangling
    // link count as present, and is_directory then reports it.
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
        // symlink_status does not follow links, so a link or directory under a journal name is
        // never opened and is moved aside as damaged.
        if (fs::is_directory(fs::symlink_status(file, ec)) || !fs::is_regular_file(fs::symlink_status(file, ec))) {
            fault.kind = JournalFault::Kind::Damaged;
            fault.detail = "not a file";
        } else {
            game = read(file, fault);
        }
        // On success lock_ and file_ hold the claim. adopt, setAside and abandon act only on this
        // same file, and later claims return at once.
        if (game) {
            file_ = file;
            lock_ = lock;
            return game;
        }
        // A NotWritable fault leaves the files in place for a run with better permissions. Any
        // other fault renames them to a name isJournalName rejects, since it no longer ends in
        // .sqlite.
        if (fault.kind != JournalFault::Kind::NotWritable) {
            // Moved aside whole, under a name no copy takes for a journal.
            const std::string aside = file.string() + ".set-aside-" + stamp();
            fs::rename(file, aside, ec);
            if (!ec) {
                fault.setAsideAs = aside;
                // Companions move only when the journal itself moved, so the WAL stays beside its
                // database. Their rename errors are ignored.
                for (const char* part : {"-wal", "-shm"})
                    if (fs::exists(companion(file, part), ec)) fs::rename(companion(file, part), aside + part, ec);
            }
        }
        dropLock(file, lock);
        faults.push_back(std::move(fault));
    }
    return std::nullopt;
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
    // Only the claimed game lets go of the lock. Clearing file_ lets a later claim or began go
    // ahead.
    if (game.file == file_) {
        dropLock(file_, lock_);
        file_.clear();
    }
    return fault;
}

} // namespace quorbel::journal
