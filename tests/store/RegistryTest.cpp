// SPDX-License-Identifier: GPL-3.0-or-later
#include "Registry.h"

#include <gtest/gtest.h>

#include "TopTen.h"
#include "TopTenFixture.h"

namespace quorbel {
namespace {

using test::Place;
using test::TempDir;

// Returns the remembered name and records a test failure if LoadCurrentPlayer reports a key fault.
std::string loadName(KeyStore& store) {
    const RememberedName remembered = LoadCurrentPlayer(store);
    EXPECT_EQ(remembered.fault, std::nullopt);
    return remembered.name;
}

// Counts the rows of reg_values through its own SQLite connection, past KeyStore. It therefore
// sees whatever was committed, including values no test reads. Errors from these calls are not
// checked.
std::int64_t valueCount(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM reg_values", -1, &count, nullptr);
    sqlite3_step(count);
    const std::int64_t n = sqlite3_column_int64(count, 0);
    sqlite3_finalize(count);
    sqlite3_close(db);
    return n;
}

// Each test starts from an empty store file in its own temporary folder.
class RegistryTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir.path() / "store.db";
    KeyStore store{file};
};

TEST_F(RegistryTest, FirstStartCreatesThreeKeysAndThirtyOneEmptyValues) {
    // std::nullopt means no key fault was reported.
    EXPECT_EQ(CreateRegistryKeys(store), std::nullopt);
    EXPECT_FALSE(store.hasCurrentKey());
    for (const char* key : {rootKeyPath, curPlayerKeyPath, highScoresKeyPath})
        EXPECT_TRUE(store.KeyExists(key)) << key;
    // The count comes straight from the table, so an extra or missing value written by the set-up
    // shows here.
    EXPECT_EQ(valueCount(file), 31);

    ASSERT_TRUE(store.OpenKey(curPlayerKeyPath));
    EXPECT_EQ(store.ReadString("Name"), "");
    EXPECT_THROW(store.ReadInteger("Name"), StoreError) << "Name is a string";
    // Each of the ten places reads back with an empty name and date and a value of 0.
    EXPECT_EQ(test::storedPlaces(store), std::vector<Place>(10, Place{"", 0, ""}));
    EXPECT_EQ(loadName(store), "");
}

TEST_F(RegistryTest, SecondStartWritesNothing) {
    ASSERT_EQ(CreateRegistryKeys(store), std::nullopt);
    ASSERT_EQ(SaveCurrentPlayer(store, "Ann"), std::nullopt);
    // One score written into an existing place must leave the count at 31. A second set-up must
    // then add nothing.
    test::storeScores(store, {120});
    const auto before = test::storedPlaces(store);

    KeyStore again(file);
    EXPECT_EQ(CreateRegistryKeys(again), std::nullopt);
    EXPECT_EQ(loadName(again), "Ann");
    EXPECT_EQ(test::storedPlaces(again), before);
    EXPECT_EQ(valueCount(file), 31);
}

// The set-up never repairs a store whose root exists: the routines that need
// the missing key report it at every use.
TEST_F(RegistryTest, PartialStoreIsReportedNotRepaired) {
    struct Case {
        const char* missing;
        KeyFault fault;
    };
    const Case cases[] = {
        {curPlayerKeyPath, KeyFault::CurrentPlayerNotOpened},
        {highScoresKeyPath, KeyFault::HighScoresNotOpened},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // Each case starts from a fresh store, so deleting one key cannot affect the other case.
        TempDir caseDir;
        KeyStore partial(caseDir.path() / "store.db");
        ASSERT_EQ(CreateRegistryKeys(partial), std::nullopt);
        ASSERT_EQ(SaveCurrentPlayer(partial, "Ann"), std::nullopt);
        partial.DeleteKey(c.missing);

        // The root key still exists, so the set-up reports no fault and leaves the missing key
        // missing.
        EXPECT_EQ(CreateRegistryKeys(partial), std::nullopt);
        EXPECT_FALSE(partial.KeyExists(c.missing));

        // Each routine that needs the missing key returns it; the others
        // return none.
        std::vector<std::optional<KeyFault>> faults;
        // The name is loaded before Bea is saved, so when CurrentPlayer survives the expected name
        // is still Ann.
        const RememberedName remembered = LoadCurrentPlayer(partial);
        faults.push_back(remembered.fault);
        const std::string& name = remembered.name;
        faults.push_back(SaveCurrentPlayer(partial, "Bea"));
        const HighScoreResult result = RecordHighScore(partial, "Bea", 205, todayScoreDate);
        faults.push_back(result.fault);
        HighScoreRows rows;
        faults.push_back(LoadHighScores(partial, rows));

        const bool curPlayer = c.missing == curPlayerKeyPath;
        const std::optional<KeyFault> none;
        // The order is load name, save name, record score, load table. A missing CurrentPlayer
        // faults the first two; a missing HighScores faults the last two.
        EXPECT_EQ(faults, (std::vector{curPlayer ? c.fault : none, curPlayer ? c.fault : none,
                                       curPlayer ? none : c.fault, curPlayer ? none : c.fault}));
        EXPECT_FALSE(partial.hasCurrentKey());
        if (c.missing == curPlayerKeyPath) {
            EXPECT_EQ(name, "");
            // With HighScores intact and set up empty, 205 beats every place, so it enters even
            // though the player key is gone.
            EXPECT_TRUE(result.entered);
        } else {
            EXPECT_EQ(name, "Ann");
            EXPECT_FALSE(result.entered);
            EXPECT_EQ(result.place, 0);
            // When HighScores is missing, rows stays default-constructed.
            EXPECT_EQ(rows, HighScoreRows{});
        }
    }
}

// Stored as typed; read back cut to the game's 30 characters.
TEST_F(RegistryTest, RememberedNameIsStoredAsTyped) {
    ASSERT_EQ(CreateRegistryKeys(store), std::nullopt);
    // The cut counts characters, not bytes. shown is 30 characters but 33 bytes, because ë, Ü and
    // ï each take two bytes in UTF-8.
    const std::string typed = "Zoë Ünïcode-Name of more than thirty characters";
    const std::string shown = "Zoë Ünïcode-Name of more than ";
    // Reads the stored Name as it is, past the cut LoadCurrentPlayer applies. KeyCloser closes the
    // key even though the lambda returns from inside its scope.
    const auto stored = [this] {
        KeyCloser closer(store);
        EXPECT_TRUE(store.OpenKey(curPlayerKeyPath));
        return store.ReadString("Name");
    };
    EXPECT_EQ(SaveCurrentPlayer(store, typed), std::nullopt);
    EXPECT_EQ(stored(), typed) << "not cut to 30 characters";
    EXPECT_EQ(loadName(store), shown);
    EXPECT_EQ(SaveCurrentPlayer(store, ""), std::nullopt);
    EXPECT_EQ(stored(), typed) << "an empty box writes nothing";

    ASSERT_TRUE(store.OpenKey(curPlayerKeyPath));
    // Replacing Name with an integer makes loading throw StoreError, instead of returning a
    // KeyFault.
    store.WriteInteger("Name", 7);
    store.CloseKey();
    EXPECT_THROW((void)LoadCurrentPlayer(store), StoreError);
    EXPECT_FALSE(store.hasCurrentKey()) << "no key stays open after an error";
}

// The Friends key as stores of every age hold it: one written when four
// seats were the most has no fifth and sixth seat and reads them as empty
// people; a count beyond the table's reads as the nearest it holds; a
// missing seat of the first four is damage.
TEST_F(RegistryTest, FriendsOfEveryStoreRead) {
    struct Case {
        const char* what;
        int count;
        int seats;         // seats 2 to this one are written
        int readCount;     // -1: a Damaged StoreError
    };
    // Count 7 reads as the 6 seats the table holds. Count 0 reads as 2. Count 3 with seat 4 never
    // written throws.
    const Case cases[] = {
        {"an older store of four", 4, 4, 4},
        {"six", 6, 6, 6},
        {"a count of 7", 7, 6, 6},
        {"a count of 0", 0, 6, 2},
        {"an older store missing seat 4", 3, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir here;
        KeyStore kept(here.path() / "store.db");
        {
            KeyCloser closer(kept);
            ASSERT_TRUE(kept.OpenKey(friendsKeyPath, true));
            // Mode 1 is what makes withFriends read as true below.
            kept.WriteInteger("Mode", 1);
            kept.WriteInteger("Count", c.count);
            for (int seat = 2; seat <= c.seats; ++seat) {
                kept.WriteString("Seat" + std::to_string(seat) + "Name", "P" + std::to_string(seat));
                // Kinds seat % 4 give 2, 3, 0, 1, 2, 3 for seats 2 to 7. A seat that was never
                // written reads as kind 0, and the expectations tell it apart by its name.
                kept.WriteInteger("Seat" + std::to_string(seat) + "Kind", seat % 4);
            }
        }
        if (c.readCount < 0) {
            EXPECT_THROW((void)LoadFriends(kept), StoreError);
            continue;
        }
        const RememberedFriends friends = LoadFriends(kept);
        EXPECT_TRUE(friends.withFriends);
        EXPECT_EQ(friends.count, c.readCount);
        // seats[0] holds seat 2, so the index is seat - 2, up to maxPlayers.
        for (int seat = 2; seat <= static_cast<int>(maxPlayers); ++seat) {
            const RememberedSeat& s = friends.seats[static_cast<std::size_t>(seat - 2)];
            EXPECT_EQ(s.name, seat <= c.seats ? "P" + std::to_string(seat) : "") << seat;
            EXPECT_EQ(s.kind, seat <= c.seats ? seat % 4 : 0) << seat;
        }
        // Saved again, the store holds every seat and reads back the same.
        SaveFriends(kept, friends, false);
        // The last seat is compared because older stores never held it before this save.
        const RememberedFriends again = LoadFriends(kept);
        EXPECT_EQ(again.count, friends.count);
        EXPECT_EQ(again.seats[maxPlayers - 2].name, friends.seats[maxPlayers - 2].name);
    }
}

TEST_F(RegistryTest, RefusedWriteDuringSetUpLeavesNoPartialStore) {
    // The trigger aborts any write of the value hs5value, which the set-up reaches partway
    // through, after other values are written.
    test::refuseWritesOf(file, "hs5value");
    EXPECT_THROW((void)CreateRegistryKeys(store), StoreError);
    EXPECT_FALSE(store.hasCurrentKey());
    // Nothing the set-up wrote remains, the root included, so a later start sees a store that was
    // never set up.
    EXPECT_FALSE(store.KeyExists(rootKeyPath)) << "the next start tries again";
    EXPECT_EQ(valueCount(file), 0);
}

} // namespace
} // namespace quorbel
