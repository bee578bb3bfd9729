#include "KeyStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "Sql.h"

namespace quorbel {

namespace {

// Marks a file as this game's store ("QRB1"), so a foreign database is
// recognised and never changed.
constexpr std::int64_t applicationId = 0x51524231;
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

std::string fold(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .toCaseFolded()
        .toStdString();
}

// The non-empty components of a backslash-separated path.
std::vector<std::string> components(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\') {
            if (!part.empty()) parts.push_back(std::move(part));
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += '\\';
        out += parts[i];
    }
    return out;
}

} // namespace

KeyStore::KeyStore(std::filesystem::path file) : file_(std::move(file)) {
    const std::string name = file_.string();
    // Create a missing file owner-only; SQLite gives its journal files the
    // same mode. O_EXCL: an existing file is never truncated.
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != EEXIST) {
        throw StoreError("Store \"" + name + "\": cannot create the file: " + std::strerror(errno));
    }
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::string message = "Store \"" + name + "\": cannot open the file: " +
                              (db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        throw StoreError(message);
    }
    try {
        sqlite3_busy_timeout(db_, busyTimeoutMs);
        initialise();
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

KeyStore::~KeyStore() { sqlite3_close(db_); }

void KeyStore::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        sql::fail(db_, file_.string(), std::string("\"") + sql + "\" failed");
}

void KeyStore::initialise() {
    const std::string name = file_.string();
    // Read-only checks first: nothing is written to a file that is not ours.
    std::int64_t objects = 0, appId = 0;
    try {
        sql::Statement count(db_, name, "SELECT count(*) FROM sqlite_schema");
        count.step();
        objects = count.integer(0);
        sql::Statement id(db_, name, "PRAGMA application_id");
        id.step();
        appId = id.integer(0);
    } catch (const StoreError&) {
        throw StoreError("Store \"" + name + "\" is not a valid database: " + sqlite3_errmsg(db_));
    }
    const bool empty = objects == 0 && appId == 0;
    if (!empty && appId != applicationId)
        throw StoreError("Store \"" + name + "\" is a database of another program");
    if (!empty) {
        sql::Statement check(db_, name, "PRAGMA quick_check");
        std::string verdict;
        try {
            if (check.step()) verdict = check.text(0);
        } catch (const StoreError&) {
            verdict = sqlite3_errmsg(db_);
        }
        if (verdict != "ok") throw StoreError("Store \"" + name + "\" is damaged: " + verdict);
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
    namespace fs = std::filesystem;
    fs::path base;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && fs::path(config).is_absolute()) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || *home == '\0')
            throw StoreError("Store: neither XDG_CONFIG_HOME nor HOME is set");
        base = fs::path(home) / ".config";
    }
    const fs::path folder = base / "Kelvora" / "Quorbel";
    // Create each missing folder owner-only; folders that exist keep their mode.
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            throw StoreError("Store: cannot create the folder \"" + partial.string() +
                             "\": " + std::strerror(errno));
    }
    return folder / "store.db";
}

std::string KeyStore::resolve(const std::string& path) const {
    const std::vector<std::string> parts = components(path);
    const std::string relative = join(parts, parts.size());
    const bool absolute = !path.empty() && path.front() == '\\';
    if (absolute || !current_ || current_->path.empty()) return relative;
    return relative.empty() ? current_->path : current_->path + '\\' + relative;
}

std::optional<std::int64_t> KeyStore::findKey(const std::string& folded) {
    sql::Statement find(db_, file_.string(), "SELECT id FROM reg_keys WHERE path = ?1");
    find.bind(1, folded);
    if (!find.step()) return std::nullopt;
    return find.integer(0);
}

std::int64_t KeyStore::createKeyChain(const std::string& path) {
    std::optional<Transaction> transaction;
    if (!inTransaction()) transaction.emplace(*this);
    const std::vector<std::string> parts = components(path);
    sql::Statement insert(db_, file_.string(),
                          "INSERT INTO reg_keys(path, spelling) VALUES (?1, ?2) "
                          "ON CONFLICT(path) DO NOTHING");
    for (std::size_t n = 1; n <= parts.size(); ++n) {
        const std::string spelled = join(parts, n);
        insert.bind(1, fold(spelled)).bind(2, spelled).run();
        insert.reset();
    }
    std::optional<std::int64_t> id = findKey(fold(path));
    if (!id) sql::fail(db_, file_.string(), "cannot create the key \"\\" + path + "\"");
    if (transaction) transaction->commit();
    return *id;
}

bool KeyStore::KeyExists(const std::string& path) { return findKey(fold(resolve(path))).has_value(); }

void KeyStore::CreateKey(const std::string& path) { createKeyChain(resolve(path)); }

bool KeyStore::OpenKey(const std::string& path, bool CanCreate) {
    const std::string spelled = resolve(path);
    const std::string folded = fold(spelled);
    std::optional<std::int64_t> id = findKey(folded);
    if (!id && CanCreate) id = createKeyChain(spelled);
    if (!id) return false;
    current_ = CurrentKey{*id, folded};
    return true;
}

void KeyStore::CloseKey() { current_.reset(); }

void KeyStore::DeleteKey(const std::string& path) {
    const std::string folded = fold(resolve(path));
    if (folded.empty()) throw StoreError("Store \"" + file_.string() + "\": the root cannot be deleted");
    sql::Statement remove(db_, file_.string(),
                          "DELETE FROM reg_keys WHERE path = ?1 "
                          "OR substr(path, 1, length(?1) + 1) = ?1 || '\\'");
    remove.bind(1, folded).run();
    if (current_ && (current_->path == folded || current_->path.starts_with(folded + '\\')))
        current_.reset();
}

std::string KeyStore::ReadString(const std::string& name) {
    if (!current_) return {};
    sql::Statement read(db_, file_.string(), "SELECT value FROM reg_values WHERE key = ?1 AND name = ?2");
    read.bind(1, current_->id).bind(2, fold(name));
    if (!read.step()) return {};
    if (read.type(0) != SQLITE_TEXT)
        throw StoreError("Invalid data type for '" + name + "' in \"" + file_.string() + "\"");
    std::string text = read.text(0);
    return text.substr(0, text.find('\0'));
}

std::int32_t KeyStore::ReadInteger(const std::string& name) {
    if (!current_) throw StoreError("Store \"" + file_.string() + "\": no key is open to read '" + name + "'");
    sql::Statement read(db_, file_.string(), "SELECT value FROM reg_values WHERE key = ?1 AND name = ?2");
    read.bind(1, current_->id).bind(2, fold(name));
    if (!read.step())
        throw StoreError("Value '" + name + "' not found in \"" + file_.string() + "\"");
    const std::int64_t value = read.integer(0);
    if (read.type(0) != SQLITE_INTEGER || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw StoreError("Invalid data type for '" + name + "' in \"" + file_.string() + "\"");
    return static_cast<std::int32_t>(value);
}

void KeyStore::writeValue(const std::string& name, const std::string* text, std::int32_t number) {
    if (!current_)
        throw StoreError("Store \"" + file_.string() + "\": no key is open to write '" + name + "'");
    sql::Statement write(db_, file_.string(),
                         "INSERT INTO reg_values(key, name, spelling, value) VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT(key, name) DO UPDATE SET value = excluded.value");
    write.bind(1, current_->id).bind(2, fold(name)).bind(3, name);
    if (text != nullptr)
        write.bind(4, *text);
    else
        write.bind(4, std::int64_t{number});
    write.run();
}

void KeyStore::WriteString(const std::string& name, const std::string& text) { writeValue(name, &text, 0); }

void KeyStore::WriteInteger(const std::string& name, std::int32_t value) { writeValue(name, nullptr, value); }

bool KeyStore::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

KeyStore::Transaction::Transaction(KeyStore& store, Kind kind) : store_(store) {
    if (store_.inTransaction())
        throw StoreError("Store \"" + store_.file_.string() + "\": a transaction is already open");
    store_.exec(kind == Kind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
}

KeyStore::Transaction::~Transaction() {
    if (open_ && store_.inTransaction()) sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void KeyStore::Transaction::commit() {
    store_.exec("COMMIT");
    open_ = false;
}

} // namespace quorbel
