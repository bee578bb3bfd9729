// SPDX-License-Identifier: GPL-3.0-or-later
#include "Table.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "StateSpace.h"

namespace quorbel::strategy {

namespace {

constexpr char magic[8] = {'Q', 'R', 'B', 'S', 'T', 'R', 'A', 'T'};

struct Header {
    char magic[8];
    std::uint32_t format;
    std::uint32_t rules;
    std::uint64_t count;
    std::uint64_t checksum;
    double newGame;
    std::uint8_t zero[24];
};
static_assert(sizeof(Header) == tableHeaderSize);

std::string systemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

TurnState newGame() { return TurnState{}; }

} // namespace

// A 64-bit hash over the values' bits, eight bytes a step: any changed byte
// changes it.
std::uint64_t checksum(std::span<const double> values) {
    // The seed mixes in the length. Each step XORs in a value's bit pattern, multiplies, then
    // folds the high half into the low half. Bits are compared, not numbers, so 0.0 and -0.0 hash
    // differently.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ values.size();
    for (double v : values) {
        std::uint64_t w;
        std::memcpy(&w, &v, sizeof w);
        h ^= w;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    return h;
}

// Only a table read from a file has a mapping; one from fromValues owns its vector instead.
Table::~Table() {
    if (map_) munmap(map_, mapSize_);
}

std::unique_ptr<const Table> Table::fromValues(std::vector<double> values) {
    std::unique_ptr<Table> t(new Table);
    t->owned_ = std::move(values);
    // values_ points into owned_. Table can be neither copied nor moved, so the span cannot be
    // left pointing at a moved-from vector.
    t->values_ = t->owned_;
    return t;
}

std::unique_ptr<const Table> Table::open(const std::string& path, std::string& error, TableFault* fault) {
    error.clear();
    TableFault ignored;
    // Faults are always written through why, into the caller's variable or a local one.
    TableFault& why = fault ? *fault : ignored;
    why = TableFault::None;
    // Without O_NONBLOCK a pipe would hold the open until a writer comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ENOENT || errno == ENOTDIR ? TableFault::Missing
              : errno == ENXIO                    ? TableFault::NotAFile
                                                  : TableFault::Unreadable;
        error = systemError("cannot open", path);
        return nullptr;
    }
    struct stat st {};
    // A pipe or device opened without blocking is refused here, because only a regular file
    // passes.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = TableFault::NotAFile;
        error = "not a table file: " + path;
        ::close(fd);
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    const std::uint64_t count = StateSpace::get().count();
    // The size is checked before mapping, so the header and all count values lie inside the
    // mapping. For N states the size must be 64 + 8N bytes.
    if (size != tableHeaderSize + count * sizeof(double)) {
        why = TableFault::Damaged;
        error = "the table " + path + " has the wrong size (damaged or of another version)";
        ::close(fd);
        return nullptr;
    }
    // The mapping stays valid after the descriptor is closed.
    void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) {
        why = TableFault::Unreadable;
        error = systemError("cannot map", path);
        return nullptr;
    }
    // From here t owns the mapping, so each nullptr return unmaps it through the destructor.
    std::unique_ptr<Table> t(new Table);
    t->map_ = map;
    t->mapSize_ = size;
    // The header is copied out rather than read in place through a cast pointer.
    Header h;
    std::memcpy(&h, map, sizeof h);
    const auto* values = reinterpret_cast<const double*>(static_cast<const char*>(map) + tableHeaderSize);
    t->values_ = std::span<const double>(values, count);
    // Checks run in order, and only the first failure sets the fault: magic, then versions and
    // count, then checksum and the stored new-game value.
    if (std::memcmp(h.magic, magic, sizeof magic) != 0) {
        why = TableFault::Damaged;
        error = "not a strategy table: " + path;
    } else if (h.format != tableFormatVersion || h.rules != rulesVersion || h.count != count) {
        why = TableFault::OtherVersion;
        error = "the table " + path + " is of another version";
    } else if (h.checksum != checksum(t->values_) ||
               std::memcmp(&h.newGame, &values[StateSpace::get().index(newGame())], sizeof(double)) != 0) {
        why = TableFault::Damaged;
        error = "the table " + path + " is damaged (its checksum does not match)";
    }
    if (!error.empty()) return nullptr;
    return t;
}

bool writeTable(const std::string& path, std::span<const double> values, std::string& error) {
    // Zero-initialised, so the trailing zero bytes are written as zero.
    Header h{};
    std::memcpy(h.magic, magic, sizeof magic);
    h.format = tableFormatVersion;
    h.rules = rulesVersion;
    h.count = values.size();
    h.checksum = checksum(values);
    h.newGame = values[StateSpace::get().index(newGame())];
    // mkstemp replaces XXXXXX in place and creates the file only if that name is unused, so two
    // writers get different temporary files.
    std::string temporary = path + ".part-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = systemError("cannot write", temporary);
        return false;
    }
    ::fchmod(fd, 0644);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        error = systemError("cannot write", temporary);
        ::close(fd);
        std::remove(temporary.c_str());
        return false;
    }
    bool ok = std::fwrite(&h, sizeof h, 1, f) == 1 &&
              std::fwrite(values.data(), sizeof(double), values.size(), f) == values.size();
    // The data is flushed and synced before the rename, so the renamed file holds the whole table.
    // fclose always runs, closing the descriptor even after a failed write.
    ok = (std::fflush(f) == 0) && ok && fsync(fileno(f)) == 0;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = systemError("cannot write", path);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace quorbel::strategy
