// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of a game in progress as a file could hold it, altered
// arbitrarily. The first byte picks what is read: even, the text of a game's
// beginning and its actions (up to a blank line, then one action a line),
// each either refused or read back to exactly its text; odd, the rest as a
// journal file, which is either claimed (its game read whole) or told as a
// fault, and never crashes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "Actions.h"
#include "GameJournal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorbel;
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        const std::size_t blank = input.find("\n\n");
        const std::string_view start = input.substr(0, blank == std::string_view::npos ? input.size() : blank + 1);
        if (const ReadStart s = readStart(start); s.start && toText(*s.start) != start) std::abort();
        if (blank == std::string_view::npos) return 0;
        std::string_view rest = input.substr(blank + 2);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            if (const ReadAction a = readAction(line); a.action && toText(*a.action) != line) std::abort();
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        return 0;
    }
    namespace fs = std::filesystem;
    static const fs::path folder = fs::temp_directory_path() / ("quorbel-journal-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "game-1-1.sqlite", std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));
    {
        journal::GameJournal journal(folder);
        std::vector<journal::JournalFault> faults;
        const std::optional<journal::Unfinished> game = journal.claim(faults);
        if (game && (game->start.seats.empty() || !faults.empty())) std::abort();
        if (!game && faults.size() != 1) std::abort();
    }
    fs::remove_all(folder);
    return 0;
}
