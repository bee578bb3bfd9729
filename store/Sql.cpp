// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sql.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quorbel::sql {

namespace {

// Whether the file system of `file` has no room left for it.
bool diskFull(const std::string& file) {
    struct statvfs room {};
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    return ::statvfs(folder.empty() ? "." : folder.c_str(), &room) == 0 && room.f_bavail == 0;
}

// The connection's CHECK constraints switched off for as long as it lives,
// or until end(); back on even when it is left by a throw.
class ChecksOff {
public:
    ChecksOff(sqlite3* db, const std::string& file) : db_(db), file_(file) { set("ON"); }
    ~ChecksOff() {
        if (db_) sqlite3_exec(db_, "PRAGMA ignore_check_constraints = OFF", nullptr, nullptr, nullptr);
    }
    ChecksOff(const ChecksOff&) = delete;
    ChecksOff& operator=(const ChecksOff&) = delete;
    void end() {
        set("OFF");
        db_ = nullptr;
    }

private:
    void set(const char* value) {
        const std::string pragma = std::string("PRAGMA ignore_check_constraints = ") + value;
        if (sqlite3_exec(db_, pragma.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(db_, file_, "cannot read");
    }
    sqlite3* db_;
    std::string file_;
};

} // namespace

void fail(sqlite3* db, const std::string& file, const std::string& what) {
    std::string message = "Store \"" + file + "\": " + what;
    if (db == nullptr) throw StoreError(message, StoreError::Problem::Refused, file);
    const std::string reason = sqlite3_errmsg(db);
    message += ": " + reason;
    switch (sqlite3_extended_errcode(db) & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        throw unwritableError(file, reason);
    case SQLITE_FULL:
        throw StoreError(message, StoreError::Problem::DiskFull, file, reason);
    // The system's own fault: a full disk shows as one when a file (such as
    // the shared memory beside a database) cannot grow.
    case SQLITE_IOERR:
        if (sqlite3_system_errno(db) == ENOSPC || sqlite3_extended_errcode(db) == SQLITE_IOERR_SHMSIZE ||
            diskFull(file))
            throw StoreError(message, StoreError::Problem::DiskFull, file, reason);
        throw StoreError(message, StoreError::Problem::Refused, file, reason);
    case SQLITE_NOTADB:
        throw StoreError(message, StoreError::Problem::NotAStore, file);
    // The store's tables or data are not what the game made: a table or
    // column missing (a statement that does not compile), broken pages, a
    // value its table refuses.
    case SQLITE_ERROR:
    case SQLITE_CORRUPT:
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
        throw StoreError(message, StoreError::Problem::Damaged, file);
    default:
        throw StoreError(message, StoreError::Problem::Refused, file, reason);
    }
}

StoreError unwritableError(const std::filesystem::path& file, const std::string& cause) {
    using Problem = StoreError::Problem;
    const auto refused = [] { return errno == EACCES || errno == EROFS || errno == EPERM; };
    if (::access(file.c_str(), W_OK) != 0 && refused())
        return StoreError("Store \"" + file.string() + "\" is read-only", Problem::FileReadOnly, file);
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (::access(folder.c_str(), W_OK) != 0 && refused())
        return StoreError("The folder \"" + folder.string() + "\" of the store is read-only",
                          Problem::FolderReadOnly, folder);
    return StoreError("Store \"" + file.string() + "\" cannot be written: " + cause, Problem::NotWritable, file,
                      cause);
}

Statement::Statement(sqlite3* db, const std::string& file, const char* sql) : db_(db), file_(file) {
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) fail(db_, file_, "cannot read");
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK)
        fail(db_, file_, "cannot bind a number");
    return *this;
}

Statement& Statement::bind(int index, const std::string& text) {
    // The length is given, so a text with a null character inside is kept whole.
    if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        fail(db_, file_, "cannot bind a text");
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) fail(db_, file_, "cannot bind a number");
    return *this;
}

Statement& Statement::bindNull(int index) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) fail(db_, file_, "cannot bind a null");
    return *this;
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, file_, sqlite3_stmt_readonly(stmt_) ? "cannot read" : "cannot write");
}

std::string Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(stmt_, column);
    if (bytes == nullptr) return {};
    int size = sqlite3_column_bytes(stmt_, column);
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

std::string_view Cell::text() const {
    const auto* bytes = sqlite3_value_text(value_);
    if (bytes == nullptr) return {};
    return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_value_bytes(value_))};
}

bool examine(sqlite3* db, const std::filesystem::path& file, const char* kind, std::int64_t applicationId,
             std::optional<std::int64_t> userVersion, std::initializer_list<const char*> tables,
             bool rowsReadWithCare, bool checkPages) {
    using Problem = StoreError::Problem;
    const std::string name = file.string();
    const std::string what = std::string(kind) + " \"" + name + "\"";
    const auto pragma = [&](const char* sql) {
        Statement statement(db, name, sql);
        statement.step();
        return statement.integer(0);
    };
    std::int64_t objects = 0, appId = 0, version = 0;
    try {
        objects = pragma("SELECT count(*) FROM sqlite_schema");
        appId = pragma("PRAGMA application_id");
        version = pragma("PRAGMA user_version");
    } catch (const StoreError& e) {
        if (e.problem != Problem::NotAStore) throw;
        throw StoreError(what + " is not a valid database: " + sqlite3_errmsg(db), Problem::NotAStore, file);
    }
    if (objects == 0 && appId == 0) return true;
    if (appId != applicationId) throw StoreError(what + " is a database of another program", Problem::NotAStore, file);
    if (userVersion && version != *userVersion)
        throw StoreError(what + " has another layout (version " + std::to_string(version) + ")", Problem::NotAStore,
                         file);
    // Read with care, a row that breaks a CHECK of its table is the row's
    // fault, so the check need not test the CHECKs: that is three quarters
    // of its time on a large file. The pages, the NULLs and the types are
    // still checked; the CHECKs are back in force before anything is written.
    std::optional<ChecksOff> checksOff;
    if (checkPages && rowsReadWithCare) checksOff.emplace(db, name);
    Statement check(db, name, checkPages ? "PRAGMA quick_check" : "SELECT 'ok'");
    std::string verdict = "ok";
    try {
        // Each line of the check names a fault; a row that breaks its table's
        // rules (a CHECK, a NULL, a value of the wrong type) is the row's
        // fault, not the file's, when the caller reads rows with care.
        const auto rowFault = [](const std::string& line) {
            return line.rfind("CHECK constraint failed in ", 0) == 0 || line.rfind("NULL value in ", 0) == 0 ||
                   (line.rfind("non-", 0) == 0 && line.find(" value in ") != std::string::npos);
        };
        while (check.step()) {
            const std::string line = check.text(0);
            if (line == "ok" || (rowsReadWithCare && rowFault(line))) continue;
            verdict = line;
            break;
        }
    } catch (const StoreError& e) {
        if (e.unwritable()) throw;
        verdict = sqlite3_errmsg(db);
    }
    if (checksOff) checksOff->end();
    if (verdict != "ok") throw StoreError(what + " is damaged: " + verdict, Problem::Damaged, file);
    // Every table must be there before anything is read or written: a file
    // missing one is damaged, not to be repaired.
    Statement table(db, name, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    for (const char* t : tables) {
        table.bind(1, std::string(t));
        table.step();
        if (table.integer(0) != 1) throw StoreError(what + " is damaged: a table is missing", Problem::Damaged, file);
        table.reset();
    }
    return false;
}

} // namespace quorbel::sql
