// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set-up store, a player's score to record and helpers to write and read the ten
// stored places directly.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "TopTen.h"
#include "KeyStore.h"
#include "Registry.h"
#include "StoreFixture.h"

namespace quorbel::test {

// One stored place as the store holds it.
struct Place {
    std::string name;
    std::int32_t value = 0;
    std::string date;
    bool operator==(const Place&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << "{" << p.name << ", " << p.value << ", " << p.date << "}";
}

// The ten stored places, read directly.
inline std::vector<Place> storedPlaces(KeyStore& store) {
    KeyCloser closer(store);
    if (!store.OpenKey(highScoresKeyPath)) return {};
    std::vector<Place> places;
    for (int k = 1; k <= 10; ++k)
        places.push_back({store.ReadString(placeValueName(k, "Name")),
                          store.ReadInteger(placeValueName(k, "Value")),
                          store.ReadString(placeValueName(k, "Date"))});
    return places;
}

// Writes places 1.. with the given scores, named "p1", "p2", ... and dated
// "d1", "d2", ...
inline void storeScores(KeyStore& store, const std::vector<std::int32_t>& scores) {
    KeyCloser closer(store);
    ASSERT_TRUE(store.OpenKey(highScoresKeyPath));
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const std::string k = std::to_string(i + 1);
        store.WriteString("HS" + k + "Name", "p" + k);
        store.WriteInteger("HS" + k + "Value", scores[i]);
        store.WriteString("HS" + k + "Date", "d" + k);
    }
}

// Makes the store refuse writes of one value, as a failing store would.
inline void refuseWritesOf(const std::filesystem::path& file, const std::string& foldedName) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string sql = "CREATE TRIGGER refuse_insert BEFORE INSERT ON reg_values WHEN NEW.name = '" +
                            foldedName + "' BEGIN SELECT RAISE(ABORT, 'write refused'); END;"
                            "CREATE TRIGGER refuse_update BEFORE UPDATE ON reg_values WHEN NEW.name = '" +
                            foldedName + "' BEGIN SELECT RAISE(ABORT, 'write refused'); END;";
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}


class TopTenTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir.path() / "store.db";
    KeyStore store{file};
    std::string player = "Ann";
    DateSource today = [] { return std::string("05 Mar 2024"); };

    void SetUp() override {
        ASSERT_EQ(CreateRegistryKeys(store), std::nullopt);
    }

    // The end-of-game merge of the player's score.
    HighScoreResult record(KeyStore& into, std::uint16_t score) {
        return RecordHighScore(into, player, score, today);
    }
};

} // namespace quorbel::test
