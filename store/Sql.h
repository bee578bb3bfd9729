#pragma once
// A prepared SQLite statement. Every piece of outside text (key paths, value
// names, values) reaches SQL only as a bound parameter, never as SQL text.
// Internal to the store.

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "KeyStore.h"

namespace quorbel::sql {

// Throws StoreError: "<file>: <what>: <SQLite's message>".
[[noreturn]] void fail(sqlite3* db, const std::string& file, const std::string& what);

class Statement {
public:
    Statement(sqlite3* db, const std::string& file, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, const std::string& text);

    // Advances to the next row: true when there is one, false when done.
    bool step();
    // Runs a statement that returns no rows.
    void run() { while (step()) {} }
    // Makes the statement ready to run again; bindings stay until rebound.
    void reset() { sqlite3_reset(stmt_); }

    int type(int column) const { return sqlite3_column_type(stmt_, column); }
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string text(int column) const;

private:
    sqlite3* db_;
    std::string file_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};

} // namespace quorbel::sql
