// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A prepared SQLite statement. Every piece of outside text (key paths, value
// names, values) reaches SQL only as a bound parameter, never as SQL text.
// Internal to the store.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "KeyStore.h"

namespace quorbel::sql {

// Throws the StoreError for the connection's last failure: "Store <file>:
// <what>: <SQLite's message>". A write the file system or the connection
// refuses (read-only, cannot open a journal) is unwritable; a file that is no
// database at all is NotAStore; a store whose tables or data are broken is
// Damaged.
[[noreturn]] void fail(sqlite3* db, const std::string& file, const std::string& what);

// The unwritable StoreError for a store file whose writes were refused: the
// file when the account cannot write it, else its folder when no file can be
// made there (the journal), else the store's own refusal `cause`.
StoreError unwritableError(const std::filesystem::path& file, const std::string& cause);

// Reads, writing nothing, whether the open file is a new, empty database
// (true) or one of this game's of this kind (false): its application id and,
// when given, its user version match, it passes the integrity check and holds
// every one of `tables`. Throws NotAStore for a file that is no database or
// another program's (or another layout's), Damaged for a failed check or a
// missing table, each naming `file` and starting with `kind` ("Store").
// With `rowsReadWithCare`, rows that break their tables' rules (CHECK
// constraints, NULLs, types) pass the check: the caller reads each row's
// values with care and treats such a row as that row's damage (the CHECKs
// are then not tested at all, which makes the check four times as fast). Without
// `checkPages` the integrity check is left out: the caller only reads, and
// SQLite reports a broken page it meets then.
bool examine(sqlite3* db, const std::filesystem::path& file, const char* kind, std::int64_t applicationId,
             std::optional<std::int64_t> userVersion, std::initializer_list<const char*> tables,
             bool rowsReadWithCare = false, bool checkPages = true);

// One cell of a statement's current row, looked up once and then read
// without asking the statement again (each question to a statement costs
// its own checks). Valid until the statement steps on. The cell is read
// without the connection's lock: only for a connection that one thread at a
// time uses, from that thread.
class Cell {
public:
    explicit Cell(sqlite3_value* value) : value_(value) {}
    int type() const { return sqlite3_value_type(value_); }
    std::int64_t integer() const { return sqlite3_value_int64(value_); }
    double real() const { return sqlite3_value_double(value_); }
    // The cell as text (a number or bytes as SQLite gives them as text),
    // not copied.
    std::string_view text() const;

private:
    sqlite3_value* value_;
};

class Statement {
public:
    Statement(sqlite3* db, const std::string& file, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, const std::string& text);
    Statement& bind(int index, double value);
    Statement& bindNull(int index);

    // Advances to the next row: true when there is one, false when done.
    bool step();
    // Runs a statement that returns no rows.
    void run() { while (step()) {} }
    // Makes the statement ready to run again; bindings stay until rebound.
    void reset() { sqlite3_reset(stmt_); }

    int type(int column) const { return sqlite3_column_type(stmt_, column); }
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    double real(int column) const { return sqlite3_column_double(stmt_, column); }
    std::string text(int column) const;
    Cell cell(int column) const { return Cell(sqlite3_column_value(stmt_, column)); }

private:
    sqlite3* db_;
    std::string file_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace quorbel::sql
