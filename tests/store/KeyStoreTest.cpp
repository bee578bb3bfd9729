// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "StoreFixture.h"

namespace quorbel {
namespace {

using test::TempDir;

// Each test gets its own temporary folder and a fresh store file in it. Members are built in the
// order they are declared, so the folder exists before the path is formed and before the store
// opens it.
class KeyStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir.path() / "store.db";
    KeyStore store{file};
};

TEST_F(KeyStoreTest, KeyPathsCompareCaseInsensitivelyFromTheRoot) {
    // Creating a deep key also creates its missing parents, which the cases for Kelvora and
    // Software rely on.
    store.CreateKey("\\Software\\Kelvora\\Quorbel");
    // Non-ASCII names check that case folding reaches beyond ASCII, so Ü must match ü.
    store.CreateKey("\\Ünïcode\\Äbc");
    struct Case {
        const char* path;
        bool exists;
    };
    // The cases cover a trailing separator, a missing leading separator, a key below an existing
    // one, and a name that is only a prefix of a stored one.
    const Case cases[] = {
        {"\\Software\\Kelvora\\Quorbel", true},
        {"\\SOFTWARE\\kelvora\\qUORBEL", true},
        {"\\Software\\Kelvora", true},  // parents are created with it
        {"\\Software", true},
        {"Software\\Kelvora\\Quorbel", true}, // no key open: relative to the root
        {"\\Software\\Kelvora\\Quorbel\\", true},
        {"\\Software\\Kelvora\\Quorbel\\HighScores", false},
        {"\\Software\\Kelvora\\Quorbe", false},
        {"\\Kelvora", false},
        {"\\üNÏCODE\\äBC", true},
        {"\\", true},
    };
    for (const Case& c : cases) EXPECT_EQ(store.KeyExists(c.path), c.exists) << c.path;
}

TEST_F(KeyStoreTest, OpenKeyMakesTheCurrentKeyAndRelativePathsFollowIt) {
    // Without the create flag, opening a missing key returns false and leaves no key current.
    EXPECT_FALSE(store.OpenKey("\\Software\\Missing"));
    EXPECT_FALSE(store.hasCurrentKey());
    EXPECT_FALSE(store.KeyExists("\\Software")) << "a failed open creates nothing";

    // With true as the second argument, the missing key and its parents are created as it opens.
    ASSERT_TRUE(store.OpenKey("\\Software\\Kelvora", true));
    store.CreateKey("Quorbel\\HighScores"); // below the current key
    EXPECT_TRUE(store.KeyExists("\\Software\\Kelvora\\Quorbel\\HighScores"));
    store.WriteString("Kept", "k");

    EXPECT_FALSE(store.OpenKey("\\Nowhere"));
    EXPECT_EQ(store.ReadString("Kept"), "k") << "a failed open keeps the current key";

    // This relative open resolves from the current key \Software\Kelvora. Values belong to one
    // key, so Kept, written to Kelvora, is not seen here.
    ASSERT_TRUE(store.OpenKey("Quorbel"));
    EXPECT_EQ(store.ReadString("Kept"), "") << "now in Quorbel, which has no values";
    store.CloseKey();
    EXPECT_FALSE(store.hasCurrentKey());
    // With no key open, ReadString returns the empty text rather than throwing, unlike ReadInteger
    // and the writes in the test below.
    EXPECT_EQ(store.ReadString("Kept"), "") << "no key open";
}

TEST_F(KeyStoreTest, CreateKeyLeavesAnExistingKeyAndItsValuesAlone) {
    ASSERT_TRUE(store.OpenKey("\\A\\B", true));
    store.WriteInteger("N", 7);
    // These paths differ from \A\B only in case, so they name the same keys. Neither call may
    // recreate them or drop N.
    store.CreateKey("\\a\\b");
    store.CreateKey("\\A");
    EXPECT_EQ(store.ReadInteger("N"), 7);
}

TEST_F(KeyStoreTest, StringsAndIntegersNeverConvertIntoEachOther) {
    ASSERT_TRUE(store.OpenKey("\\K", true));
    store.WriteString("Text", "5");
    store.WriteInteger("Number", 5);
    EXPECT_THROW(store.ReadInteger("Text"), StoreError);
    EXPECT_THROW(store.ReadString("Number"), StoreError);
    // Reads are asymmetric: a missing integer throws, while a missing string reads as the empty
    // text.
    EXPECT_THROW(store.ReadInteger("Missing"), StoreError);
    EXPECT_EQ(store.ReadString("Missing"), "");

    // A write replaces the value, type and all; names compare case-insensitively.
    store.WriteInteger("TEXT", 9);
    EXPECT_EQ(store.ReadInteger("text"), 9);
    store.WriteString("number", "now text");
    EXPECT_EQ(store.ReadString("Number"), "now text");
}

TEST_F(KeyStoreTest, ValuesRoundTripExactly) {
    ASSERT_TRUE(store.OpenKey("\\K", true));
    // Quotes and SQL keywords must be stored as given. The empty text must come back empty. 5000
    // characters checks that long values are not cut.
    const std::string texts[] = {
        "",
        "Robert'); DROP TABLE reg_values;--",
        "\" OR 1=1 --",
        "Ünïcödé 名前 🎲",
        std::string(5000, 'x'),
    };
    for (const std::string& text : texts) {
        store.WriteString("S", text);
        EXPECT_EQ(store.ReadString("S"), text);
    }
    // Value names go through the same path as values and must also be taken literally.
    store.WriteString("Robert'); DROP TABLE reg_keys;--", "name as value name");
    EXPECT_EQ(store.ReadString("Robert'); DROP TABLE reg_keys;--"), "name as value name");

    // A text is read up to its first null character.
    store.WriteString("S", std::string("before\0after", 12));
    EXPECT_EQ(store.ReadString("S"), "before");

    // The ends of the signed 32-bit range, and 65535, the largest unsigned 16-bit value.
    for (std::int32_t n : {0, -1, 65535, INT32_MIN, INT32_MAX}) {
        store.WriteInteger("I", n);
        EXPECT_EQ(store.ReadInteger("I"), n);
    }
}

TEST_F(KeyStoreTest, WritesNeedAnOpenKeyThatStillExists) {
    // With no key open, writes and ReadInteger throw StoreError.
    EXPECT_THROW(store.WriteString("S", "x"), StoreError);
    EXPECT_THROW(store.WriteInteger("I", 1), StoreError);
    EXPECT_THROW(store.ReadInteger("I"), StoreError);

    ASSERT_TRUE(store.OpenKey("\\Gone\\Sub", true));
    // A second connection deletes an ancestor of the current key, using a path that differs in
    // case. The first store's current key now names a key that is gone.
    KeyStore other(file);
    other.DeleteKey("\\gone");
    EXPECT_FALSE(other.KeyExists("\\Gone\\Sub")) << "the whole subtree goes";
    // A write to the vanished key throws instead of recreating it, while a string read still gives
    // the empty text.
    EXPECT_THROW(store.WriteString("S", "x"), StoreError);
    EXPECT_EQ(store.ReadString("S"), "");
}

TEST_F(KeyStoreTest, DataOutlivesTheConnectionAndIsSharedWithOthers) {
    ASSERT_TRUE(store.OpenKey("\\K", true));
    store.WriteString("S", "kept");
    {
        KeyStore other(file);
        // Names differing in case reach the same key and value from the other connection, which
        // proves the first connection's write was already stored.
        ASSERT_TRUE(other.OpenKey("\\k"));
        EXPECT_EQ(other.ReadString("s"), "kept");
    }
    // The reopen happens after both earlier connections have written and one has closed, so the
    // value must come from the file itself.
    KeyStore reopened(file);
    ASSERT_TRUE(reopened.OpenKey("\\K"));
    EXPECT_EQ(reopened.ReadString("S"), "kept");
}

TEST_F(KeyStoreTest, TransactionUndoesEverythingUnlessCommitted) {
    {
        // A transaction that is destroyed without commit rolls back everything done through the
        // store, including the key created by OpenKey.
        KeyStore::Transaction transaction(store);
        ASSERT_TRUE(store.OpenKey("\\K", true));
        store.WriteString("S", "lost");
        // Starting a second transaction on the same store while one is active must throw.
        EXPECT_THROW(KeyStore::Transaction nested{store}, StoreError) << "no nesting";
    }
    EXPECT_FALSE(store.KeyExists("\\K"));
    {
        KeyStore::Transaction transaction(store);
        ASSERT_TRUE(store.OpenKey("\\K", true));
        store.WriteString("S", "kept");
        transaction.commit();
    }
    // Only after commit does a separate connection see the key and value.
    KeyStore other(file);
    ASSERT_TRUE(other.OpenKey("\\K"));
    EXPECT_EQ(other.ReadString("S"), "kept");
}

TEST_F(KeyStoreTest, NewFileAndItsJournalAreOwnerOnly) {
    ASSERT_TRUE(store.OpenKey("\\K", true));
    store.WriteString("S", "x"); // the journal exists while the store is open
    // The main file and SQLite's write-ahead log and shared-memory files must each carry owner
    // read and write bits only, checked through the 0777 mask.
    for (const std::string suffix : {"", "-wal", "-shm"}) {
        struct stat info {};
        ASSERT_EQ(::stat((file.string() + suffix).c_str(), &info), 0) << suffix;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << suffix;
    }
}

// Files that are not a store: the error names the file and the file keeps
// every byte.
TEST(KeyStoreFile, RefusesAFileThatIsNotAStoreAndLeavesItUntouched) {
    TempDir dir;
    const auto good = dir.path() / "good.db";
    {
        KeyStore store(good);
        ASSERT_TRUE(store.OpenKey("\\Software\\Kelvora\\Quorbel\\HighScores", true));
        // 200 values of 100 bytes make the good file large enough that the truncated copies below
        // cut through stored data, not only the header.
        for (int i = 0; i < 200; ++i) store.WriteString("V" + std::to_string(i), std::string(100, 'v'));
    }
    const std::string valid = test::fileBytes(good);
    ASSERT_GT(valid.size(), 8192u);

    const auto foreign = dir.path() / "foreign.db";
    {
        // A valid SQLite database that lacks the store's tables. The return values of exec and
        // close are not checked here.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(foreign.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE notes(t TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases are plain text, a file shorter than SQLite's header, the 100-byte header alone,
    // the first half of a real store, and a foreign database.
    const Case cases[] = {
        {"garbage.db", std::string("This is a text file, not a database.\n") + std::string(5000, 'z')},
        {"short.db", "SQLite"},
        {"header-only.db", valid.substr(0, 100)},
        {"half.db", valid.substr(0, valid.size() / 2)},
        {"foreign.db", test::fileBytes(foreign)},
    };
    for (const Case& c : cases) {
        const auto file = dir.path() / c.name;
        test::writeBytes(file, c.bytes);
        try {
            KeyStore store(file);
            ADD_FAILURE() << c.name << " was opened";
        } catch (const StoreError& e) {
            // The error must name the path it failed on.
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
        // A refused file must keep every byte and gain no write-ahead log beside it.
        EXPECT_EQ(test::fileBytes(file), c.bytes) << c.name;
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << c.name;
    }

    // Opening in a folder that does not exist must fail with the path in the message, not create
    // the folders.
    const auto missingFolder = dir.path() / "no" / "such" / "store.db";
    try {
        KeyStore store(missingFolder);
        ADD_FAILURE() << "opened a file in a missing folder";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(missingFolder.string()), std::string::npos) << e.what();
    }
}

TEST(KeyStoreFile, DefaultPathFollowsTheConfigHomeAndIsOwnerOnly) {
    TempDir dir;
    // The environment is shared by the whole test process, so the old value is saved and restored
    // at the end.
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string restore = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);

    // defaultPath creates the folders as well as naming the file. The stat calls below depend on
    // that.
    const auto path = KeyStore::defaultPath();
    EXPECT_EQ(path, dir.path() / "config" / "Kelvora" / "Quorbel" / "store.db");
    // The Quorbel folder and its Kelvora parent must both be owner-only, 0700.
    for (const auto& folder : {path.parent_path(), path.parent_path().parent_path()}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_EQ(KeyStore::defaultPath(), path) << "a second call finds the folders";

    // A relative config home is ignored in favour of ~/.config.
    const char* home = std::getenv("HOME");
    // HOME is saved too, because the relative case falls back to HOME/.config.
    const std::string savedHome = home ? home : "";
    ::setenv("HOME", dir.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(KeyStore::defaultPath(), dir.path() / ".config" / "Kelvora" / "Quorbel" / "store.db");

    ::setenv("HOME", savedHome.c_str(), 1);
    // If XDG_CONFIG_HOME was unset before, it is unset again rather than set to the empty text.
    if (saved) ::setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace quorbel
