// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the store file: creating it, falling back to reading when it
// cannot be written, recognising a file that is not a store, and finding the
// account's store.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "KeyStore.h"
#include "OwnerFiles.h"
#include "Sql.h"

namespace quorbel {

namespace {

// Marks a file as this game's store ("QRB1"), so a foreign database is
// recognised and never changed.
constexpr std::int64_t applicationId = 0x51524231;
// The layout this game writes (PRAGMA user_version); a later one is a newer
// version's, left as it is.
constexpr std::int64_t schemaVersion = 1;
constexpr int busyTimeoutMs = 10000;

const char* const schema = R"sql(
CREATE TABLE reg_keys(
    id INTEGER PRIMARY KEY,
    path TEXT NOT NULL UNIQUE,     -- case-folded, components joined by '\'
    spelling TEXT NOT NULL         -- as its creator wrote it
) STRICT;
CREATE TABLE reg_values(
    key INTEGER NOT NULL REFERENCES reg_keys(id) ON DELETE CASCADE,
    name TEXT NOT NULL,            -- case-folded
    spelling TEXT NOT NULL,
    value ANY NOT NULL CHECK (typeof(value) IN ('integer', 'text')),
    PRIMARY KEY (key, name)
) STRICT, WITHOUT ROWID;
INSERT INTO reg_keys(id, path, spelling) VALUES (0, '', '');
PRAGMA application_id = 1364345393;
PRAGMA user_version = 1;
)sql";
static_assert(applicationId == 1364345393);
static_assert(schemaVersion == 1);

// A file name as an SQLite URI, for the parameters that only a URI carries.
std::string fileUri(const std::string& name, const char* parameters) {
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : name) {
        if (std::isalnum(c) || std::strchr("/-._~", c) != nullptr) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?" + parameters;
}

} // namespace

KeyStore::KeyStore(std::filesystem::path file, Access access) : file_(std::move(file)) {
    using Problem = StoreError::Problem;
    const std::string name = file_.string();
    if (access == Access::ReadOnly) {
        if (struct stat info {}; ::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            throw StoreError("Store \"" + name + "\" is a folder", Problem::NotAFile, file_);
        if (::access(name.c_str(), F_OK) != 0) throw whyReadOnly();
    } else {
        createOwnerOnlyFile(file_);
    }
    // A file the account cannot write opens read-only by itself (SQLite falls
    // back); a folder that refuses the journal files makes even the reading
    // fail, and then the file is read as it lies, with no journal: first
    // sharing the journal of a copy that has one open, then on its own.
    struct Attempt {
        int flags;
        const char* parameters; // URI parameters, or none
    };
    const Attempt attempts[] = {
        {SQLITE_OPEN_READWRITE, nullptr},
        {SQLITE_OPEN_READONLY, nullptr},
        {SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "mode=ro&immutable=1"},
    };
    for (std::size_t i = access == Access::ReadWrite ? 0 : 1; i < std::size(attempts); ++i) {
        const Attempt& a = attempts[i];
        const bool last = i + 1 == std::size(attempts);
        try {
            open(a.flags, a.parameters ? fileUri(name, a.parameters) : name);
            initialise();
            break;
        } catch (const StoreError& e) {
            close();
            if (!e.unwritable() || last) throw;
        }
    }
    narrowPermissions();
}

KeyStore::~KeyStore() { close(); }

void KeyStore::open(int flags, const std::string& name) {
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string cause = db_ ? sqlite3_errmsg(db_) : "out of memory";
        close();
        throw StoreError("Store \"" + file_.string() + "\": cannot open the file: " + cause,
                         StoreError::Problem::FileNotOpened, file_, cause);
    }
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
}

void KeyStore::close() {
    sqlite3_close(db_);
    db_ = nullptr;
}

void KeyStore::narrowPermissions() const { narrowToOwner(file_); }

StoreError KeyStore::whyReadOnly() const { return sql::unwritableError(file_, "the store is opened to read only"); }

void KeyStore::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        sql::fail(db_, file_.string(), readOnly_ ? "cannot read" : "cannot write");
}

void KeyStore::initialise() {
    const std::string name = file_.string();
    // Read-only checks first: nothing is written to a file that is not ours.
    const bool empty = sql::examine(db_, file_, "Store", applicationId, std::nullopt, {"reg_keys", "reg_values"});
    if (!empty) {
        sql::Statement version(db_, name, "PRAGMA user_version");
        version.step();
        if (version.integer(0) > schemaVersion)
            throw StoreError("Store \"" + name + "\" is of a later layout (version " + std::to_string(version.integer(0)) +
                                 "), written by a newer version of the game",
                             StoreError::Problem::Newer, file_);
    }
    if (readOnly_) {
        // A new store that cannot be written holds nothing to read.
        if (empty) throw whyReadOnly();
        exec("PRAGMA foreign_keys = ON");
        return;
    }
    exec("PRAGMA journal_mode = WAL");
    exec("PRAGMA synchronous = FULL");
    exec("PRAGMA foreign_keys = ON");
    if (empty) {
        // Two copies starting on a new file at once: only one creates the tables.
        Transaction transaction(*this);
        sql::Statement count(db_, name, "SELECT count(*) FROM sqlite_schema");
        count.step();
        if (count.integer(0) == 0) exec(schema);
        transaction.commit();
    }
}

std::filesystem::path KeyStore::defaultPath() {
    return ownerOnlyFolder("XDG_CONFIG_HOME", ".config", std::filesystem::path("Kelvora") / "Quorbel") / "store.db";
}

} // namespace quorbel
