// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solved values on disk: a versioned, checksummed binary file, mapped
// into memory read-only when first asked for. A table that is missing,
// truncated, of another version or rules, or whose checksum does not match
// is refused whole: it never answers.
//
// Layout (native byte order; the magic tells another order apart):
//   offset  0  char[8]   magic "QRBSTRAT"
//           8  uint32    format version
//          12  uint32    rules version
//          16  uint64    number of states
//          24  uint64    checksum of the values
//          32  double    value of a new game (a copy of its state's value)
//          40  byte[24]  zero
//          64  double[]  the value of each state, by StateSpace numbering

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace quorbel::strategy {

// Raised whenever the scoring or turn rules the solution depends on change,
// so that a table solved under other rules is never read.
inline constexpr std::uint32_t rulesVersion = 1;
inline constexpr std::uint32_t tableFormatVersion = 1;
inline constexpr std::size_t tableHeaderSize = 64;

std::uint64_t checksum(std::span<const double> values);

// Why a table file cannot be used.
enum class TableFault {
    None,
    Missing,      // no file there
    NotAFile,     // a folder, a pipe, a device: never opened for reading
    Unreadable,   // no permission, or a read error
    Damaged,      // wrong size, not a table, or its checksum does not match
    OtherVersion, // of another format or rules
};

class Table {
public:
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Maps and checks the file; nullptr with `error` saying why on any fault
    // (and `fault`, when given, its kind). Only a regular file is read, and
    // opening never blocks (a pipe or a device is refused, not waited on).
    static std::unique_ptr<const Table> open(const std::string& path, std::string& error,
                                             TableFault* fault = nullptr);
    // A table of values solved in this process (not from a file).
    static std::unique_ptr<const Table> fromValues(std::vector<double> values);

    std::span<const double> values() const { return values_; }

private:
    Table() = default;
    void* map_ = nullptr;
    std::size_t mapSize_ = 0;
    std::vector<double> owned_;
    std::span<const double> values_;
};

// Writes the values as a table file: to a temporary file of its own beside
// `path` (`path`.part-XXXXXX), then renamed over it, so a reader never sees
// half a table and two writers never share one. False with `error` on
// failure, the temporary file then removed.
bool writeTable(const std::string& path, std::span<const double> values, std::string& error);

} // namespace quorbel::strategy
