// SPDX-License-Identifier: GPL-3.0-or-later
#include "NetworkGameFile.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "JournalFile.h"
#include "OwnerFiles.h"

namespace quorbel::journal {

namespace fs = std::filesystem;
using namespace file;

namespace {

// Marks a file as a network game's journal ("QRN1").
constexpr int networkApplicationId = 0x51524E31;
// There is one game row with the setup, this copy's participant and its secret. Each message row
// stores sent as 1 or 0, with the sender and the line.
const char* const networkSchema = R"sql(
CREATE TABLE game(setup TEXT NOT NULL, self TEXT NOT NULL, secret BLOB NOT NULL) STRICT;
CREATE TABLE messages(n INTEGER PRIMARY KEY, sent INTEGER NOT NULL, sender TEXT NOT NULL, line TEXT NOT NULL) STRICT;
PRAGMA application_id = 1364348465;
PRAGMA user_version = 1;
)sql";
static_assert(networkApplicationId == 1364348465);

// The bound is 8 for the prefix plus 7 for the suffix, so at least one character lies between them
// and the two cannot overlap.
bool isNetworkName(const std::string& name) {
    return name.size() > 15 && name.rfind("network-", 0) == 0 && name.ends_with(".sqlite");
}

// The text of column `c`, when it is text of at most `most` bytes.
std::optional<std::string> textOf(sqlite3_stmt* s, int c, std::size_t most) {
    // Type and byte size are checked before any copy, so an oversized or non-text column costs
    // nothing. A null pointer yields an empty string.
    if (sqlite3_column_type(s, c) != SQLITE_TEXT) return std::nullopt;
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(s, c));
    if (size > most) return std::nullopt;
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
    return std::string(p ? p : "", p ? size : 0);
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may go as soon as the call returns.
bool bindText(sqlite3_stmt* s, int at, const std::string& text) {
    return sqlite3_bind_text(s, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

} // namespace

NetworkGameFile::NetworkGameFile(fs::path folder) : folder_(std::move(folder)) {}

NetworkGameFile::~NetworkGameFile() { close(false); } // a game under way stays kept, to carry on

void NetworkGameFile::close(bool remove) {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    if (remove && !file_.empty()) {
        std::error_code ec;
        // The empty suffix removes the journal itself, then its WAL and shared-memory companions;
        // errors are ignored.
        for (const char* part : {"", "-wal", "-shm"}) fs::remove(companion(file_, part), ec);
    }
    if (!file_.empty()) dropLock(file_, lock_);
    file_.clear();
}

void NetworkGameFile::failed(const std::string& detail) {
    const fs::path where = file_.empty() ? folder_ : file_;
    close(false);
    // The path is taken before close clears file_. Only the first fault is kept while fault_ holds
    // one, and with db_ null later writes do nothing.
    if (!fault_) fault_ = JournalFault{JournalFault::Kind::NotWritable, where, {}, detail};
}

void NetworkGameFile::began(const net::TableSetup& setup, const std::string& self, const net::Bytes32& secret) {
    close(true);
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) {
        fs::create_directories(folder_, ec);
        if (ec || !fs::is_directory(folder_)) return failed("cannot make the folder");
        fs::permissions(folder_, fs::perms::owner_all, ec);
    }
    file_ = folder_ / ("network-" + stamp() + "-" + std::to_string(::getpid()) + ".sqlite");
    // The lock is taken before the file is created, so a claiming copy finds it held as soon as it
    // exists.
    lock_ = takeLock(file_);
    if (lock_ < 0) return failed("cannot make the lock file");
    std::string why;
    try {
        createOwnerOnlyFile(file_);
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    db_ = openDb(file_, why);
    // Schema and game row share one IMMEDIATE transaction, so a reader sees either no tables or
    // both with the row. A failure before COMMIT leaves them uncommitted.
    if (!db_ || !exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; BEGIN IMMEDIATE", why) ||
        !exec(db_, networkSchema, why))
        return failed(why);
    const std::string text = net::encode(setup);
    Stmt st(db_, "INSERT INTO game(setup, self, secret) VALUES (?1, ?2, ?3)");
    const bool ok = st.s && bindText(st.s, 1, text) && bindText(st.s, 2, self) &&
                    sqlite3_bind_blob(st.s, 3, secret.data(), static_cast<int>(secret.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
                    sqlite3_step(st.s) == SQLITE_DONE;
    // When every step succeeded the reason is COMMIT's; otherwise it is the connection's last
    // error.
    if (!ok || !exec(db_, "COMMIT", why)) return failed(ok ? why : sqlite3_errmsg(db_));
    narrowToOwner(file_);
}

void NetworkGameFile::write(bool sent, const std::string& from, const std::string& line) {
    if (!db_) return;
    // One statement, one transaction: kept before the message leaves or shows.
    Stmt st(db_, "INSERT INTO messages(sent, sender, line) VALUES (?1, ?2, ?3)");
    // Any failure closes the connection through failed, so every later message of this game is
    // dropped.
    if (!st.s || sqlite3_bind_int(st.s, 1, sent ? 1 : 0) != SQLITE_OK || !bindText(st.s, 2, from) ||
        !bindText(st.s, 3, line) || sqlite3_step(st.s) != SQLITE_DONE)
        failed(sqlite3_errmsg(db_));
}

// A sent line is stored with no sender; read checks it against self by decoding the line instead.
void NetworkGameFile::sent(const std::string& line) { write(true, std::string(), line); }
void NetworkGameFile::counted(const std::string& from, const std::string& line) { write(false, from, line); }
void NetworkGameFile::finished() { close(true); }

// Every field is type-checked and bounded, and the secret must be exactly its size. Each message
// must decode and name the right sender, and why gets the first reason refused.
std::optional<net::NetworkJournal> NetworkGameFile::read(const fs::path& file, std::string& why) {
    sqlite3* db = openDb(file, why);
    struct Closer {
        sqlite3*& db;
        ~Closer() { sqlite3_close(db); }
    } closer{db};
    if (!db) return std::nullopt;
    const auto refuse = [&why](std::string reason) {
        why = std::move(reason);
        return std::nullopt;
    };
    if (pragma(db, "PRAGMA application_id") != networkApplicationId) return refuse("not a network game's journal");
    if (pragma(db, "PRAGMA user_version") != 1) return refuse("another layout");
    net::NetworkJournal journal;
    {
        Stmt st(db, "SELECT setup, self, secret FROM game");
        if (!st.s || sqlite3_step(st.s) != SQLITE_ROW) return refuse("no table");
        const auto setupText = textOf(st.s, 0, net::maxSetupBytes);
        const auto self = textOf(st.s, 1, net::maxParticipantBytes);
        if (!setupText || !self) return refuse("no table");
        net::ReadSetup setup = net::readSetup(*setupText);
        if (!setup.setup) return refuse("a table that does not read: " + setup.why);
        journal.setup = std::move(*setup.setup);
        const std::vector<std::string> all = journal.setup.participants();
        // self must be one of the setup's participants, or the journal would replay as a seat not
        // at the table.
        if (std::find(all.begin(), all.end(), *self) == all.end()) return refuse("a participant not at the table");
        journal.self = *self;
        if (sqlite3_column_type(st.s, 2) != SQLITE_BLOB || sqlite3_column_bytes(st.s, 2) != int(journal.secret.size()))
            return refuse("no secret");
        std::memcpy(journal.secret.data(), sqlite3_column_blob(st.s, 2), journal.secret.size());
        if (sqlite3_step(st.s) != SQLITE_DONE) return refuse("two tables");
    }
    Stmt st(db, "SELECT sent, sender, line FROM messages ORDER BY n");
    if (!st.s) return refuse(sqlite3_errmsg(db));
    int rc = SQLITE_ROW;
    std::size_t rows = 0;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        // Rows are counted before reading, so at most maxJournalMessages are accepted and one more
        // refuses the whole file.
        if (++rows > maxJournalMessages) return refuse("too many messages");
        const auto from = textOf(st.s, 1, net::maxParticipantBytes);
        const auto line = textOf(st.s, 2, net::maxMessageBytes);
        if (sqlite3_column_type(st.s, 0) != SQLITE_INTEGER || !from || !line) return refuse("a message that does not read");
        const net::Decoded d = net::decode(*line);
        if (!d.message) return refuse("a message that does not read: " + d.why);
        // Only the value 1 counts as sent; any other integer is read as a counted message.
        if (sqlite3_column_int64(st.s, 0) == 1) {
            if (d.message->sender != journal.self) return refuse("a message sent in another's name");
            journal.sent.push_back(*line);
        } else {
            if (d.message->sender != *from) return refuse("a message counted in another's name");
            journal.counted.emplace_back(*from, *line);
        }
    }
    // A step error ends the loop early, and the file is refused rather than returning a partial
    // history.
    if (rc != SQLITE_DONE) return refuse(sqlite3_errmsg(db));
    return journal;
}

std::optional<net::NetworkJournal> NetworkGameFile::claim(std::vector<JournalFault>& faults) {
    if (!file_.empty()) return std::nullopt;
    std::error_code ec;
    // No folder means no network games were kept, which is no fault.
    if (!fs::is_directory(folder_, ec)) return std::nullopt;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (isNetworkName(it->path().filename().string())) found.push_back(it->path());
    std::sort(found.begin(), found.end(), std::greater<>()); // newest first: the names start with the time
    for (const fs::path& f : found) {
        int lock = takeLock(f);
        if (lock < 0) continue; // a running copy's game, or none to lock
        std::string why = "not a file";
        std::optional<net::NetworkJournal> journal;
        // symlink_status keeps a link from being followed. Anything but a regular file keeps the
        // default reason and is set aside.
        if (fs::is_regular_file(fs::symlink_status(f, ec))) journal = read(f, why);
        if (journal) {
            // The journal stays open for writing from here. If that connection cannot be made, the
            // file is set aside like one that does not read.
            db_ = openDb(f, why);
            if (db_ && exec(db_, "PRAGMA synchronous = NORMAL", why)) {
                file_ = f;
                lock_ = lock;
                return journal;
            }
            if (db_) sqlite3_close(db_);
            db_ = nullptr;
        }
        // Every refusal, whatever its cause, is told as Damaged with read's reason.
        JournalFault fault{JournalFault::Kind::Damaged, f, {}, why};
        const std::string aside = f.string() + ".set-aside-" + stamp();
        fs::rename(f, aside, ec);
        if (!ec) {
            fault.setAsideAs = aside;
            for (const char* part : {"-wal", "-shm"})
                if (fs::exists(companion(f, part), ec)) fs::rename(companion(f, part), aside + part, ec);
        }
        dropLock(f, lock);
        faults.push_back(std::move(fault));
    }
    return std::nullopt;
}

} // namespace quorbel::journal
