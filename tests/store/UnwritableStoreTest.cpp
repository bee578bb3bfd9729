// SPDX-License-Identifier: GPL-3.0-or-later
// Stores the account cannot write: read-only files and folders, a config
// folder that cannot be made, and the permissions of the store file.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "TopTenFixture.h"
#include "Unprivileged.h"

namespace quorbel {
namespace {

using Problem = StoreError::Problem;
using test::TempDir;
using test::asUnprivileged;

// A store with a remembered name and the places with these scores, closed.
void fillStore(const std::filesystem::path& file, const std::vector<std::int32_t>& scores = {300}) {
    KeyStore store(file);
    ASSERT_EQ(CreateRegistryKeys(store), std::nullopt);
    ASSERT_TRUE(store.OpenKey(curPlayerKeyPath));
    store.WriteString("Name", "Mira");
    store.CloseKey();
    test::storeScores(store, scores);
}

std::string rememberedName(KeyStore& store) {
    KeyCloser closer(store);
    return store.OpenKey(curPlayerKeyPath) ? store.ReadString("Name") : "(no key)";
}

// What an open of the store gives: read-only or not, why, what it reads and
// whether a write gets through.
std::string describeOpen(const std::filesystem::path& file) {
    try {
        KeyStore store(file);
        std::string out = store.readOnly() ? "read-only" : "writable";
        if (store.readOnly()) {
            const StoreError why = store.whyReadOnly();
            out += " " + std::to_string(static_cast<int>(why.problem)) + " " + why.place.string();
        }
        out += " name=" + rememberedName(store);
        try {
            store.OpenKey(curPlayerKeyPath);
            store.WriteString("Name", "Zed");
            out += " written";
        } catch (const StoreError& e) {
            out += e.unwritable() ? " refused" : std::string(" failed: ") + e.what();
        }
        return out;
    } catch (const StoreError& e) {
        return "threw " + std::to_string(static_cast<int>(e.problem)) + " " + e.place.string();
    }
}

// A good store in a place the account cannot write is read, never called
// "not a valid database"; only what it cannot reach at all is refused.
TEST(UnwritableStore, ReadOnlyFileOrFolderIsReadAndRefusesWrites) {
    const auto code = [](Problem p) { return std::to_string(static_cast<int>(p)); };
    struct Case {
        const char* what;
        mode_t folderMode, fileMode;
        bool withFile;
        std::string expected; // with "@F" for the file, "@D" for the folder
    };
    const Case cases[] = {
        {"a read-only file", 0777, 0444, true, "read-only " + code(Problem::FileReadOnly) + " @F name=Mira refused"},
        {"a read-only folder", 0555, 0666, true,
         "read-only " + code(Problem::FolderReadOnly) + " @D name=Mira refused"},
        {"a read-only file in a read-only folder", 0555, 0444, true,
         "read-only " + code(Problem::FileReadOnly) + " @F name=Mira refused"},
        {"no file in a read-only folder", 0555, 0, false, "threw " + code(Problem::FolderReadOnly) + " @D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const auto folder = dir.path() / "Quorbel";
        std::filesystem::create_directories(folder);
        const auto file = folder / "store.db";
        if (c.withFile) {
            fillStore(file);
            ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
        }
        const std::string before = c.withFile ? test::fileBytes(file) : "";
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);

        std::string expected = c.expected;
        for (const auto& [mark, path] : {std::pair{"@F", file}, std::pair{"@D", folder}})
            if (auto at = expected.find(mark); at != std::string::npos) expected.replace(at, 2, path.string());
        EXPECT_EQ(asUnprivileged([&] { return describeOpen(file); }), expected);

        ::chmod(folder.c_str(), 0755);
        if (c.withFile) {
            EXPECT_EQ(test::fileBytes(file), before);
        }
    }
}

// What the account cannot write in a way root sees too: a store opened to
// read only, as a test stands for a read-only file.
TEST(UnwritableStore, StoreOpenedToReadOnlyReadsTheTableAndRefusesOnlyAScoreThatEnters) {
    TempDir dir;
    const auto file = dir.path() / "store.db";
    fillStore(file, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
    const auto full = [&] {
        KeyStore reader(file);
        return test::storedPlaces(reader);
    }();
    const auto today = [] { return std::string("05 Mar 2024"); };

    struct Case {
        std::uint16_t score;
        bool refused;
    };
    for (const Case c : {Case{100, false}, Case{450, true}}) {
        SCOPED_TRACE(c.score);
        KeyStore store(file, KeyStore::Access::ReadOnly);
        ASSERT_TRUE(store.readOnly());
        EXPECT_EQ(rememberedName(store), "Mira");
        if (c.refused) {
            try {
                RecordHighScore(store, "Ann", c.score, today);
                ADD_FAILURE() << "recorded";
            } catch (const StoreError& e) {
                EXPECT_TRUE(e.unwritable()) << e.what();
                EXPECT_EQ(e.place, file);
                // Plain words: no SQL in the message.
                EXPECT_EQ(std::string(e.what()).find("INSERT"), std::string::npos) << e.what();
            }
        } else {
            EXPECT_FALSE(RecordHighScore(store, "Ann", c.score, today).entered);
        }
        EXPECT_EQ(test::storedPlaces(store), full);
        EXPECT_FALSE(store.hasCurrentKey());
    }
}

TEST(UnwritableStore, ConfigFolderThatIsAPlainFileIsNamedWithTheReason) {
    TempDir dir;
    const auto plain = dir.path() / "config";
    test::writeBytes(plain, "not a folder");
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string restore = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", plain.c_str(), 1);
    try {
        KeyStore::defaultPath();
        ADD_FAILURE() << "a folder was made";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.problem, Problem::FolderNotCreated);
        EXPECT_EQ(e.place, plain);
        EXPECT_EQ(e.cause, std::strerror(ENOTDIR));
    }
    if (saved) ::setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

TEST(UnwritableStore, StoreFileWithWiderPermissionsIsNarrowedToItsOwner) {
    TempDir dir;
    const auto file = dir.path() / "store.db";
    fillStore(file);
    for (const mode_t mode : {0644, 0666, 0660, 0604, 0700}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        KeyStore store(file);
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, mode & 0700);
    }
}

} // namespace
} // namespace quorbel
