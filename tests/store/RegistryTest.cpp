#include "Registry.h"

#include <gtest/gtest.h>

#include "HighScores.h"
#include "TopTenFixture.h"

namespace quorbel {
namespace {

using test::Place;
using test::ScriptedWindow;
using test::TempDir;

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

class RegistryTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir.path() / "store.db";
    KeyStore store{file};
    ScriptedWindow window;
};

TEST_F(RegistryTest, FirstStartCreatesThreeKeysAndThirtyOneEmptyValues) {
    CreateRegistryKeys(store, window);
    EXPECT_TRUE(window.take().empty());
    EXPECT_FALSE(store.hasCurrentKey());
    for (const char* key : {rootKeyPath, curPlayerKeyPath, highScoresKeyPath})
        EXPECT_TRUE(store.KeyExists(key)) << key;
    EXPECT_EQ(valueCount(file), 31);

    ASSERT_TRUE(store.OpenKey(curPlayerKeyPath));
    EXPECT_EQ(store.ReadString("Name"), "");
    EXPECT_THROW(store.ReadInteger("Name"), StoreError) << "Name is a string";
    EXPECT_EQ(test::storedPlaces(store), std::vector<Place>(10, Place{"", 0, ""}));
    EXPECT_EQ(LoadCurrentPlayer(store, window), "");
    EXPECT_TRUE(window.take().empty());
}

TEST_F(RegistryTest, SecondStartWritesNothing) {
    CreateRegistryKeys(store, window);
    SaveCurrentPlayer(store, window, "Ann");
    test::storeScores(store, {120});
    const auto before = test::storedPlaces(store);

    KeyStore again(file);
    CreateRegistryKeys(again, window);
    EXPECT_TRUE(window.take().empty());
    EXPECT_EQ(LoadCurrentPlayer(again, window), "Ann");
    EXPECT_EQ(test::storedPlaces(again), before);
    EXPECT_EQ(valueCount(file), 31);
}

// The set-up never repairs a store whose root exists: the routines that need
// the missing key report it at every use.
TEST_F(RegistryTest, PartialStoreIsReportedNotRepaired) {
    struct Case {
        const char* missing;
        std::vector<std::string> expectedLog;
    };
    const std::string curPlayer = "message:Error Opening Registry Value:\rQuorbel - Current User";
    const std::string highScores = "message:Error Opening Registry Value:\rQuorbel - HighScores";
    const Case cases[] = {
        {curPlayerKeyPath, {curPlayer, curPlayer}},
        {highScoresKeyPath, {highScores, highScores}},
    };
    for (const Case& c : cases) {
        TempDir caseDir;
        KeyStore partial(caseDir.path() / "store.db");
        CreateRegistryKeys(partial, window);
        SaveCurrentPlayer(partial, window, "Ann");
        partial.DeleteKey(c.missing);

        CreateRegistryKeys(partial, window);
        EXPECT_FALSE(partial.KeyExists(c.missing)) << c.missing;

        const std::string name = LoadCurrentPlayer(partial, window);
        SaveCurrentPlayer(partial, window, "Bea");
        ScriptedWindow gameWindow;
        SeededRandom random(1);
        Game game(gameWindow, random);
        game.pPlayer1 = "Bea";
        game.aUTotal[0] = 70;
        game.edtUBonus.text = "35";
        game.aLTotal[0] = 100;
        const HighScoreResult result = test::recordGame(partial, game);
        HighScoreRows rows;
        LoadHighScores(partial, gameWindow, rows);

        std::vector<std::string> log = window.take();
        for (const std::string& line : gameWindow.take()) log.push_back(line);
        EXPECT_EQ(log, c.expectedLog) << c.missing;
        EXPECT_FALSE(partial.hasCurrentKey());
        if (c.missing == curPlayerKeyPath) {
            EXPECT_EQ(name, "");
            EXPECT_TRUE(result.entered);
        } else {
            EXPECT_EQ(name, "Ann");
            EXPECT_FALSE(result.entered);
            EXPECT_EQ(result.place, 0);
            EXPECT_EQ(rows, HighScoreRows{});
        }
    }
}

TEST_F(RegistryTest, RememberedNameIsStoredAsTyped) {
    CreateRegistryKeys(store, window);
    const std::string typed = "Zoë Ünïcode-Name of more than thirty characters";
    SaveCurrentPlayer(store, window, typed);
    EXPECT_EQ(LoadCurrentPlayer(store, window), typed) << "not cut to 30 characters";
    SaveCurrentPlayer(store, window, "");
    EXPECT_EQ(LoadCurrentPlayer(store, window), typed) << "an empty box writes nothing";
    EXPECT_TRUE(window.take().empty());

    ASSERT_TRUE(store.OpenKey(curPlayerKeyPath));
    store.WriteInteger("Name", 7);
    store.CloseKey();
    EXPECT_THROW(LoadCurrentPlayer(store, window), StoreError);
    EXPECT_FALSE(store.hasCurrentKey()) << "no key stays open after an error";
}

TEST_F(RegistryTest, RefusedWriteDuringSetUpLeavesNoPartialStore) {
    test::refuseWritesOf(file, "hs5value");
    EXPECT_THROW(CreateRegistryKeys(store, window), StoreError);
    EXPECT_FALSE(store.hasCurrentKey());
    EXPECT_FALSE(store.KeyExists(rootKeyPath)) << "the next start tries again";
    EXPECT_EQ(valueCount(file), 0);
}

} // namespace
} // namespace quorbel
