// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders and files of the journal tests.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quorbel::test {

namespace fs = std::filesystem;

// A new empty folder of its own under `base` (the state folder, or /dev/shm
// for the many short games of the kill test: the kill, not the disk, is tested).
inline fs::path freshFolder(const fs::path& base, const std::string& name) {
    static std::atomic<int> count{0};
    const fs::path f = base / ("journal-test-" + std::to_string(::getpid()) + "-" + name + "-" + std::to_string(count++));
    fs::remove_all(f);
    fs::create_directories(f);
    return f;
}

inline fs::path stateBase() {
    const char* state = std::getenv("XDG_STATE_HOME");
    const fs::path base = state && *state ? fs::path(state) : fs::temp_directory_path();
    fs::create_directories(base);
    return base;
}

inline std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The journals in `folder` (game-*.sqlite).
inline std::vector<fs::path> journalsIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("game-", 0) == 0 && name.ends_with(".sqlite")) found.push_back(e.path());
    }
    return found;
}

} // namespace quorbel::test
