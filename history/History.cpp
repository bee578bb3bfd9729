// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the history file, its tables, and recording games.

#include "History.h"

#include <cstdio>
#include <string>

#include "Columns.h"
#include "OwnerFiles.h"
#include "Sql.h"

namespace quorbel {

namespace {

using Problem = StoreError::Problem;

// Marks the file as this game's history ("QRH1"), so another database is
// recognised and never changed.
constexpr std::int64_t applicationId = 0x51524831;
static_assert(applicationId == 1364346929);
// The tables' layout; a file of a later layout is not written by this game.
// Version 1 lacked the results' record; it is upgraded when opened for
// writing.
constexpr std::int64_t schemaVersion = 2;
constexpr int busyTimeoutMs = 10000;

// The most players of a game the tables accept. Files made when four were
// the most say 4; they are widened in place when opened for writing (the
// layout's version stays: a copy that allows fewer passes the larger games by
// as damaged rows).
std::string seatsRange() { return std::to_string(maxPlayers); }
constexpr const char* olderSeatsRange = "BETWEEN 1 AND 4)";

// One kind of games' two tables, `games` and their players' lines `results`,
// with the category columns spelled out from Columns.h. The games abandoned
// have tables of their own of the same shape (their finished_at is when the
// game was left): a copy of the game that does not know them reads only the
// finished games and counts no game abandoned as finished.
std::string tablesSql(const std::string& games, const std::string& results, const char* create) {
    std::string categories;
    for (std::string_view c : history::categoryColumns)
        categories += "    " + std::string(c) + " INTEGER CHECK (" + std::string(c) + " >= 0),\n";
    return std::string(create) + " " + games + R"sql((
    id INTEGER PRIMARY KEY,
    finished_at TEXT NOT NULL,      -- UTC, ISO 8601: 2026-03-01T18:04:09Z
    players INTEGER NOT NULL CHECK (players BETWEEN 1 AND )sql" + seatsRange() + R"sql()
) STRICT;
)sql" + create + " " + results + R"sql((
    game INTEGER NOT NULL REFERENCES )sql" + games + R"sql((id) ON DELETE CASCADE,
    seat INTEGER NOT NULL CHECK (seat BETWEEN 1 AND )sql" + seatsRange() + R"sql(),
    name TEXT NOT NULL,
    kind TEXT NOT NULL CHECK (kind IN ('person', 'casual', 'strong', 'perfect')),
)sql" + categories + R"sql(    bonus INTEGER NOT NULL,
    final_score INTEGER NOT NULL,
    five_of_a_kinds INTEGER NOT NULL,
    place INTEGER NOT NULL CHECK (place >= 1),
    given_away INTEGER,
    luck REAL,
    record TEXT,
    PRIMARY KEY (game, seat)
) STRICT, WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS )sql" + results + "_by_name ON " + results + "(name);\n";
}

const std::string abandonedGames = "abandoned_games", abandonedResults = "abandoned_results";

// The tables of the games abandoned, added to a history that lacks them.
std::string abandonedSql() { return tablesSql(abandonedGames, abandonedResults, "CREATE TABLE IF NOT EXISTS"); }

// The tables of a new history.
std::string schemaSql() {
    return tablesSql("games", "results", "CREATE TABLE") + abandonedSql() + R"sql(
PRAGMA application_id = 1364346929;
PRAGMA user_version = 2;
)sql";
}

std::string resultColumns() {
    std::string columns = "seat, name, kind";
    for (std::string_view c : history::categoryColumns) columns += ", " + std::string(c);
    return columns + ", bonus, final_score, five_of_a_kinds, place, given_away, luck, record";
}
constexpr int resultColumnCount = 3 + static_cast<int>(categoryCount) + 7;

// Whether both tables of the games abandoned are there.
bool hasAbandonedTables(sqlite3* db, const std::string& name) {
    sql::Statement find(db, name,
                        "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN (?1, ?2)");
    find.bind(1, abandonedGames).bind(2, abandonedResults);
    find.step();
    return find.integer(0) == 2;
}

std::int64_t userVersion(sqlite3* db, const std::string& name) {
    sql::Statement version(db, name, "PRAGMA user_version");
    version.step();
    return version.integer(0);
}

} // namespace

std::string utcIsoTime(std::chrono::sys_seconds t) {
    using namespace std::chrono;
    const sys_days day = floor<days>(t);
    const year_month_day date(day);
    const hh_mm_ss<seconds> time(t - day);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02lldZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    return text;
}

int fivesScored(const Card& card) {
    const int box = card[index(ScoreCategory::Quorbel)];
    return box >= 50 ? 1 + (box - 50) / 100 : 0;
}

const char* kindWord(PlayerKind kind) {
    switch (kind) {
    case PlayerKind::Person: return "person";
    case PlayerKind::Casual: return "casual";
    case PlayerKind::Strong: return "strong";
    case PlayerKind::Perfect: return "perfect";
    }
    return "person";
}

std::optional<PlayerKind> kindFromWord(std::string_view word) {
    for (PlayerKind k : {PlayerKind::Person, PlayerKind::Casual, PlayerKind::Strong, PlayerKind::Perfect})
        if (word == kindWord(k)) return k;
    return std::nullopt;
}

std::filesystem::path History::defaultPath() {
    return ownerOnlyFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share", "quorbel") / "history.db";
}

History::History(std::filesystem::path file, Use use) : file_(std::move(file)), onlyRead_(use == Use::Read) {
    createOwnerOnlyFile(file_);
    // A file the account cannot write opens read-only by itself (SQLite falls back).
    connect(SQLITE_OPEN_READWRITE, false);
    try {
        initialise();
    } catch (const StoreError& e) {
        sqlite3_close(db_);
        db_ = nullptr;
        if (e.problem != Problem::DiskFull) throw;
        // On a full disk the games already kept are still read; nothing new
        // is kept until there is room again.
        // Read as a file nobody changes: no file beside it (the log's shared
        // index) has to grow to read it. Games another running copy still
        // holds in its log are not seen; on a full disk none can be added.
        connect(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, true);
        full_ = e;
        try {
            initialise();
        } catch (...) {
            sqlite3_close(db_);
            throw;
        }
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
    narrowToOwner(file_);
}

void History::connect(int flags, bool immutable) {
    std::string name = file_.string();
    if (immutable) {
        // A URI: the path with its % ? # written as escapes.
        std::string uri = "file:";
        for (char c : name) {
            if (c == '%' || c == '?' || c == '#') {
                char escape[4];
                std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(c));
                uri += escape;
            } else {
                uri += c;
            }
        }
        name = uri + "?immutable=1";
    }
    // One connection is used by one thread at a time: SQLite need not lock
    // it at every call.
    if (sqlite3_open_v2(name.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const std::string cause = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("History \"" + file_.string() + "\": cannot open the file: " + cause,
                         Problem::FileNotOpened, file_, cause);
    }
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
}

History::~History() { sqlite3_close(db_); }

StoreError History::refusal() const {
    return full_ ? *full_ : sql::unwritableError(file_, "the history is read-only");
}

void History::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        sql::fail(db_, file_.string(), readOnly_ ? "cannot read" : "cannot write");
}

void History::initialise() {
    const std::string name = file_.string();
    // Read-only checks first: nothing is written to a file that is not ours.
    // Opened to read, the pages are checked as they are read.
    const bool empty = sql::examine(db_, file_, "History", applicationId, std::nullopt, {"games", "results"}, true,
                                    !onlyRead_);
    const std::int64_t version = empty ? schemaVersion : userVersion(db_, name);
    if (version > schemaVersion)
        throw StoreError("History \"" + name + "\" is of a later layout (version " + std::to_string(version) +
                             "), written by a newer version of the game",
                         Problem::Newer, file_);
    if (version < 1)
        throw StoreError("History \"" + name + "\" has another layout (version " + std::to_string(version) + ")",
                         Problem::NotAStore, file_);
    if (onlyRead_) {
        noTables_ = empty;
        layout1_ = version < schemaVersion;
        abandonedTables_ = !empty && hasAbandonedTables(db_, name);
        return;
    }
    // A read-only file of the first layout cannot be upgraded to be read.
    if (readOnly_) {
        if (empty || version < schemaVersion) throw refusal();
        abandonedTables_ = hasAbandonedTables(db_, name);
        return;
    }
    exec("PRAGMA journal_mode = WAL");
    // In WAL mode NORMAL syncs at checkpoints, not at every commit: a game
    // is still all or nothing after a crash or a power loss (the last games
    // may be missing after a power loss), and recording costs no sync of its
    // own at the end of every game.
    exec("PRAGMA synchronous = NORMAL");
    exec("PRAGMA foreign_keys = ON");
    if (empty) {
        // Two copies starting on a new file at once: only one creates the tables.
        exec("BEGIN IMMEDIATE");
        try {
            sql::Statement count(db_, name, "SELECT count(*) FROM sqlite_schema");
            count.step();
            if (count.integer(0) == 0) exec(schemaSql().c_str());
            exec("COMMIT");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    upgrade(version);
}

void History::upgrade(std::int64_t fromVersion) {
    const std::string name = file_.string();
    const std::string older = olderSeatsRange, wider = "BETWEEN 1 AND " + seatsRange() + ")";
    const auto narrow = [&] {
        sql::Statement find(db_, name,
                            "SELECT count(*) FROM sqlite_schema WHERE type = 'table' "
                            "AND name IN ('games', 'results') AND instr(sql, ?1) > 0");
        find.bind(1, older);
        find.step();
        return find.integer(0) > 0;
    };
    abandonedTables_ = hasAbandonedTables(db_, name);
    if (fromVersion == schemaVersion && !narrow() && abandonedTables_) return;
    exec("BEGIN IMMEDIATE");
    try {
        // Another copy may have upgraded the file meanwhile.
        if (userVersion(db_, name) == fromVersion && fromVersion == 1)
            exec("ALTER TABLE results ADD COLUMN record TEXT; PRAGMA user_version = 2;");
        // A check that only widens changes nothing stored: the tables' text is
        // rewritten and the schema's counter moved on so that every
        // connection reads it again.
        if (narrow()) {
            std::int64_t counter = 0;
            {
                sql::Statement read(db_, name, "PRAGMA schema_version");
                read.step();
                counter = read.integer(0);
            }
            exec("PRAGMA writable_schema = ON");
            {
                sql::Statement widen(db_, name,
                                     "UPDATE sqlite_schema SET sql = replace(sql, ?1, ?2) WHERE type = 'table' "
                                     "AND name IN ('games', 'results') AND instr(sql, ?1) > 0");
                widen.bind(1, older).bind(2, wider).run();
            }
            exec("PRAGMA writable_schema = OFF");
            exec(("PRAGMA schema_version = " + std::to_string(counter + 1)).c_str());
        }
        // The games abandoned get their tables; the layout's version stays,
        // so that a copy that does not know them keeps reading and writing
        // the finished games.
        if (!hasAbandonedTables(db_, name)) exec(abandonedSql().c_str());
        exec("COMMIT");
        abandonedTables_ = true;
    } catch (...) {
        sqlite3_exec(db_, "PRAGMA writable_schema = OFF", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void History::record(const FinishedGame& game) {
    const std::string name = file_.string();
    if (readOnly_ || onlyRead_ || (game.abandoned && !abandonedTables_)) throw refusal();
    const std::string games = game.abandoned ? abandonedGames : "games";
    std::string insert =
        "INSERT INTO " + (game.abandoned ? abandonedResults : "results") + "(game, " + resultColumns() + ") VALUES (?1";
    for (int i = 2; i <= resultColumnCount + 1; ++i) insert += ", ?" + std::to_string(i);
    insert += ")";

    exec("BEGIN IMMEDIATE");
    try {
        sql::Statement addGame(db_, name, ("INSERT INTO " + games + "(finished_at, players) VALUES (?1, ?2)").c_str());
        addGame.bind(1, utcIsoTime(game.finishedAt)).bind(2, static_cast<std::int64_t>(game.seats.size())).run();
        const std::int64_t id = sqlite3_last_insert_rowid(db_);
        sql::Statement addSeat(db_, name, insert.c_str());
        std::int64_t seat = 0;
        for (const SeatResult& r : game.seats) {
            int p = 1;
            const auto next = [&p] { return p++; };
            addSeat.bind(next(), id);
            addSeat.bind(next(), ++seat);
            addSeat.bind(next(), r.name);
            addSeat.bind(next(), std::string(kindWord(r.kind)));
            for (std::int16_t score : r.card) {
                if (score < 0) addSeat.bindNull(next());
                else addSeat.bind(next(), static_cast<std::int64_t>(score));
            }
            for (int n : {r.bonus, r.finalScore, r.fives, r.place}) addSeat.bind(next(), std::int64_t{n});
            if (r.givenAway) addSeat.bind(next(), std::int64_t{*r.givenAway});
            else addSeat.bindNull(next());
            if (r.luck) addSeat.bind(next(), *r.luck);
            else addSeat.bindNull(next());
            if (r.record) addSeat.bind(next(), *r.record);
            else addSeat.bindNull(next());
            addSeat.run();
            addSeat.reset();
        }
        exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace quorbel
