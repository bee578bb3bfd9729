// SPDX-License-Identifier: GPL-3.0-or-later
// The table file: what was written is read back, and a table that is
// missing, cut short, of another version or damaged anywhere never answers.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "TableFixture.h"

namespace quorbel::strategy::test {
namespace {

namespace fs = std::filesystem;

class TableFile : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process id, so test runs happening at the same time do not share files.
        dir = fs::temp_directory_path() / ("quorbel-table-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::ifstream in(builtTable, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        // The copy must be longer than the header, so the flips at tableHeaderSize and beyond land
        // on values.
        ASSERT_GT(bytes.size(), tableHeaderSize);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write(const std::vector<char>& b) {
        const std::string path = (dir / "strategy.table").string();
        // Each call truncates and rewrites the same path, so every damaged copy replaces the one
        // before.
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(b.data(), static_cast<std::streamsize>(b.size()));
        return path;
    }

    fs::path dir;
    std::vector<char> bytes;
};

TEST_F(TableFile, WrittenValuesAreReadBack) {
    std::string error;
    const auto built = Table::open(builtTable, error);
    ASSERT_TRUE(built) << error;
    const std::string path = (dir / "copy.table").string();
    ASSERT_TRUE(writeTable(path, built->values(), error)) << error;
    const auto copy = Table::open(path, error);
    ASSERT_TRUE(copy) << error;
    ASSERT_EQ(copy->values().size(), StateSpace::get().count());
    EXPECT_TRUE(std::equal(copy->values().begin(), copy->values().end(), built->values().begin()));
    // Once writing has finished, no file with ".part" in its name may remain in the folder.
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << "left behind: " << e.path();
}

TEST_F(TableFile, ADamagedTableNeverAnswers) {
    struct Damage {
        const char* what;
        std::function<void(std::vector<char>&)> apply;
    };
    // Returns an edit that XORs one bit (0x10) at a given offset; the header offsets below are
    // labelled by the field that each damage is named for.
    const auto flip = [](std::size_t at) { return [at](std::vector<char>& b) { b[at] = static_cast<char>(b[at] ^ 0x10); }; };
    const std::vector<Damage> damages = {
        {"cut short", [](std::vector<char>& b) { b.resize(b.size() - 1); }},
        {"only the header", [](std::vector<char>& b) { b.resize(tableHeaderSize); }},
        {"one byte too many", [](std::vector<char>& b) { b.push_back(0); }},
        {"another magic", flip(0)},
        {"another format version", flip(8)},
        {"another rules version", flip(12)},
        {"another state count", flip(16)},
        {"a wrong checksum", flip(24)},
        {"a wrong new-game copy", flip(32)},
        {"a flipped byte in the first value", flip(tableHeaderSize)},
        {"a flipped byte in the middle", flip(tableHeaderSize + (bytes.size() - tableHeaderSize) / 2)},
        {"a flipped byte in the last value", flip(bytes.size() - 1)},
    };
    for (const Damage& d : damages) {
        // Each damage applies to a fresh copy of the intact bytes.
        std::vector<char> b = bytes;
        d.apply(b);
        std::string error;
        EXPECT_EQ(Table::open(write(b), error), nullptr) << d.what;
        EXPECT_FALSE(error.empty()) << d.what;
    }
    std::string error;
    EXPECT_EQ(Table::open((dir / "missing.table").string(), error), nullptr);
    EXPECT_NE(error.find("missing.table"), std::string::npos) << error;
    EXPECT_EQ(Table::open(dir.string(), error), nullptr); // a folder
    // The intact bytes, written the same way, still open, so the refusals above come from the
    // damage and not from how the file was written.
    EXPECT_TRUE(Table::open(write(bytes), error)) << "the intact bytes: " << error;
}

TEST(Strategy, AnswersOnlyFromACompleteTable) {
    EXPECT_THROW(Strategy(nullptr), std::invalid_argument);
    // A null table and a table of 10 values both make the constructor throw; the 10 values stand
    // where a full table must hold one value for each state number.
    EXPECT_THROW(Strategy(Table::fromValues(std::vector<double>(10))), std::invalid_argument);
}

} // namespace
} // namespace quorbel::strategy::test
