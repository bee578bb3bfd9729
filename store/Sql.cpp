#include "Sql.h"

namespace quorbel::sql {

void fail(sqlite3* db, const std::string& file, const std::string& what) {
    std::string message = "Store \"" + file + "\": " + what;
    if (db != nullptr) message += ": " + std::string(sqlite3_errmsg(db));
    throw StoreError(message);
}

Statement::Statement(sqlite3* db, const std::string& file, const char* sql)
    : db_(db), file_(file), sql_(sql) {
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK)
        fail(db_, file_, "cannot prepare \"" + sql_ + "\"");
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

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, file_, "\"" + sql_ + "\" failed");
}

std::string Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(stmt_, column);
    if (bytes == nullptr) return {};
    int size = sqlite3_column_bytes(stmt_, column);
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

} // namespace quorbel::sql
