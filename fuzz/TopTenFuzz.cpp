// SPDX-License-Identifier: GPL-3.0-or-later
// The stored top-ten table with arbitrary values and types, as an edit outside
// the program could leave it: reading it for the High Scores window and
// merging a score into it either work or raise StoreError, and never crash.
// After a merge the table reads back without an error.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "KeyStore.h"
#include "TopTen.h"

namespace {

using namespace quorbel;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::int32_t int32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | byte();
        std::int32_t out;
        std::memcpy(&out, &v, sizeof out);
        return out;
    }
    std::string text() {
        std::string s;
        for (std::size_t n = byte() % 48; n > 0 && pos_ < size_; --n) s.push_back(static_cast<char>(byte()));
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

const char* const table = "\\Software\\Kelvora\\Quorbel\\HighScores";

KeyStore& store() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quorbel-fuzz-" + std::to_string(getpid()) + ".db");
    static std::unique_ptr<KeyStore> s = [] {
        std::filesystem::remove(file);
        return std::make_unique<KeyStore>(file);
    }();
    return *s;
}

void writeValue(KeyStore& s, Input& in, const std::string& name) {
    switch (in.byte() % 3) {
    case 0: break; // missing
    case 1: s.WriteString(name, in.text()); break;
    default: s.WriteInteger(name, in.int32()); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    KeyStore& s = store();
    s.CloseKey();
    s.DeleteKey("\\Software");
    s.CreateKey(table);
    s.OpenKey(table);
    for (int k = 1; k <= 10; ++k)
        for (const char* field : {"Name", "Value", "Date"})
            writeValue(s, in, "HS" + std::to_string(k) + field);
    s.CloseKey();

    HighScoreRows rows;
    try {
        (void)LoadHighScores(s, rows);
    } catch (const StoreError&) {
    }
    s.CloseKey();

    const std::string player = in.text();
    const auto score = static_cast<std::uint16_t>(in.int32());
    try {
        const HighScoreResult result =
            RecordHighScore(s, player, score, [] { return std::string("16 Dec 2026"); });
        if (result.entered != (result.place >= 1 && result.place <= 10)) __builtin_trap();
        s.CloseKey();
        HighScoreRows after;
        if (LoadHighScores(s, after)) __builtin_trap(); // a merged table always reads back
    } catch (const StoreError&) {
    }
    s.CloseKey();
    return 0;
}
