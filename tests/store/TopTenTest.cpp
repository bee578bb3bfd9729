// SPDX-License-Identifier: GPL-3.0-or-later
#include "TopTen.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "TopTenFixture.h"

namespace quorbel {
namespace {

using test::Place;
using test::TopTenTest;

// Every stored value with its type, read past the store's own checks.
std::vector<std::string> dumpValues(const std::filesystem::path& file) {
    // Lists every row as key|name|type|value|, ordered so two dumps compare equal only if the
    // store is unchanged. typeof shows whether a value is held as integer or text.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* all = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, name, typeof(value), value FROM reg_values ORDER BY key, name", -1,
                       &all, nullptr);
    std::vector<std::string> out;
    while (sqlite3_step(all) == SQLITE_ROW) {
        std::string line;
        for (int c = 0; c < 4; ++c) {
            // A NULL column gives a null pointer, which shows as an empty field.
            const auto* text = sqlite3_column_text(all, c);
            line += (text ? reinterpret_cast<const char*>(text) : "") + std::string("|");
        }
        out.push_back(line);
    }
    sqlite3_finalize(all);
    sqlite3_close(db);
    return out;
}

// The places expected after a merge: the stored ones ("p1" ...), the new
// entry at `place` (0: none), cut to ten, free places empty.
std::vector<Place> expectedPlaces(const std::vector<std::int32_t>& stored, int place, std::int32_t score) {
    std::vector<Place> places;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const std::string k = std::to_string(i + 1);
        places.push_back({"p" + k, stored[i], "d" + k});
    }
    // The entry is inserted before index place - 1. With the full table and place 10, Ann goes to
    // index 9, and the old 120 is pushed to index 10.
    if (place > 0) places.insert(places.begin() + (place - 1), Place{"Ann", score, "05 Mar 2024"});
    // Cuts the eleventh place off, or pads a short table with default places: empty name, 0, empty
    // date.
    places.resize(10);
    return places;
}

TEST_F(TopTenTest, MergeTable) {
    const std::vector<std::int32_t> full = {900, 800, 700, 600, 500, 400, 300, 200, 150, 120};
    struct Case {
        const char* what;
        std::vector<std::int32_t> stored;
        std::uint16_t score;
        int place;          // 0: does not enter
    };
    // A tie goes below the older score: 150 against {300, 200, 150, 100} lands at index 3, place
    // 4. Read as signed 16-bit, 40000 would be -25536, and 35000 would wrongly rank first.
    const Case cases[] = {
        {"score 0 never enters a fresh table", {}, 0, 0},
        {"first score on a fresh store", {}, 1, 1},
        {"a tie ranks below the older score", {300, 200, 150, 100}, 150, 4},
        {"a tie with place 10 of a full table", full, 120, 0},
        {"one more than place 10", full, 121, 10},
        {"a new best moves places 1-9 down", full, 1000, 1},
        {"scores compare as unsigned 16-bit", {40000}, 35000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir caseDir;
        // Each case gets its own store so one case's table never feeds the next.
        KeyStore caseStore(caseDir.path() / "store.db");
        ASSERT_EQ(CreateRegistryKeys(caseStore), std::nullopt);
        test::storeScores(caseStore, c.stored);
        const HighScoreResult result = record(caseStore, c.score);
        EXPECT_EQ(result.entered, c.place != 0);
        EXPECT_EQ(result.place, c.place);
        EXPECT_EQ(test::storedPlaces(caseStore), expectedPlaces(c.stored, c.place, c.score));
        EXPECT_EQ(result.fault, std::nullopt);
        // After a merge, no key may be left open.
        EXPECT_FALSE(caseStore.hasCurrentKey());
    }
}

// A nameless entry would be written as a free place: the merge keeps none.
TEST_F(TopTenTest, NamelessScoreNeverEntersAndLeavesTheTableIntact) {
    test::storeScores(store, {300, 200, 100});
    const auto before = test::storedPlaces(store);
    player.clear();
    // 400 would beat every stored place, but with an empty player name nothing enters.
    const HighScoreResult result = record(store, 400);
    EXPECT_FALSE(result.entered);
    EXPECT_EQ(result.place, 0);
    EXPECT_EQ(test::storedPlaces(store), before);
}

TEST_F(TopTenTest, StoredTextsAreWrittenBackCutEvenWhenTheScoreDoesNotEnter) {
    {
        KeyCloser closer(store);
        ASSERT_TRUE(store.OpenKey(highScoresKeyPath));
        // 29 ASCII characters, then multi-byte ones across the cut.
        store.WriteString("HS1Name", std::string(29, 'n') + "éèê");
        store.WriteInteger("HS1Value", 300);
        store.WriteString("HS1Date", "Wednesday 05 March 2024");
    }
    // A score of 0 enters nowhere, yet the merge still rewrites the stored texts cut.
    EXPECT_FALSE(record(store, 0).entered);
    // The name keeps 29 n plus é, which is 30 characters but 31 bytes, so the cut never splits a
    // character. The date keeps its first 12 characters.
    EXPECT_EQ(test::storedPlaces(store)[0], (Place{std::string(29, 'n') + "é", 300, "Wednesday 05"}));
}

TEST_F(TopTenTest, NewNameAndDateAreCut) {
    player = std::string(35, 'x');
    const DateSource longDate = [] { return std::string("Wednesday 05 March 2024"); };
    RecordHighScore(store, player, 10, longDate);
    // 35 characters become 30, and the 23-character date becomes its first 12.
    EXPECT_EQ(test::storedPlaces(store)[0], (Place{std::string(30, 'x'), 10, "Wednesday 05"}));
}

TEST(ScoreDate, DayWithLeadingZeroLocaleMonthAndFourDigitYear) {
    using namespace std::chrono;
    struct Case {
        year_month_day date;
        const char* locale;
        const char* expected;
    };
    // The day has a leading zero, the month follows the locale, and the year is always four
    // digits, so year 999 prints as 0999.
    const Case cases[] = {
        {year{2024} / 3 / 5, "en_US", "05 Mar 2024"},
        {year{2031} / 12 / 24, "en_GB", "24 Dec 2031"},
        {year{2024} / 3 / 5, "de_DE", "05 März 2024"},
        {year{999} / 1 / 1, "en_US", "01 Jan 0999"},
        {year{2026} / 12 / 16, "en_US", "16 Dec 2026"},
        {year{2026} / 12 / 16, "de_DE", "16 Dez. 2026"}, // 12 characters: still fits
        {year{2026} / 12 / 16, "fr_FR", "16 déc. 2026"},
        {year{2026} / 12 / 16, "ja_JP", "16 12月 2026"},
        // Longer than 12 with the month's name: the short date, its year widened.
        {year{2024} / 2 / 5, "fr_FR", "05/02/2024"},
        {year{2026} / 12 / 16, "uk_UA", "16.12.2026"},
        {year{2026} / 12 / 16, "ar_EG", "١٦\u200F/١٢\u200F/٢٠٢٦"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatScoreDate(c.date, c.locale), c.expected) << c.locale;
}

TEST(ScoreDate, FitsTheTableAndKeepsDayMonthAndYearInEveryLocale) {
    const QDate day(2026, 12, 16);
    const auto date = std::chrono::year{2026} / 12 / 16;
    // Every locale Qt knows. The size check guards against a loop that would pass vacuously on a
    // build with few locales.
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 100);
    for (const QLocale& any : locales) {
        // The locale is rebuilt from its name, since formatScoreDate receives only the name, so
        // the expected parts come from the same lookup.
        const QLocale locale(any.name());
        const QString text = QString::fromStdString(formatScoreDate(date, any.name().toStdString()));
        SCOPED_TRACE(any.name().toStdString() + ": " + text.toStdString());
        // Length is counted in code points through toUcs4, not in UTF-16 units.
        EXPECT_LE(text.toUcs4().size(), static_cast<qsizetype>(dateLimit));
        EXPECT_TRUE(text.contains(locale.toString(day, QStringLiteral("yyyy"))));
        EXPECT_TRUE(text.contains(locale.toString(day, QStringLiteral("d"))));
        // The month must appear either by its short name or by its number.
        EXPECT_TRUE(text.contains(locale.toString(day, QStringLiteral("MMM"))) ||
                    text.contains(locale.toString(day, QStringLiteral("M"))));
    }
}

// A value edited outside the game stops the merge before anything is
// written; a store that refuses a write leaves the whole previous table.
TEST_F(TopTenTest, FailedMergeChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"a score stored as text", [this] { store.WriteString("HS2Value", "200"); }},
        {"a name stored as a number", [this] { store.WriteInteger("HS2Name", 2); }},
        {"a date stored as a number", [this] { store.WriteInteger("HS2Date", 2); }},
        {"the store refuses the write of place 3", [this] { test::refuseWritesOf(file, "hs3date"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rewriting places 1 to 3 each round also undoes the type damage of the previous case,
        // because a write replaces the type as well.
        test::storeScores(store, {300, 200, 100});
        ASSERT_TRUE(store.OpenKey(highScoresKeyPath));
        // The damage writes go into HighScores, which is opened just before and closed just after.
        c.damage();
        store.CloseKey();
        const auto before = dumpValues(file);

        // 605 would take place 1, so a merge would have to rewrite every occupied place.
        EXPECT_THROW(record(store, 605), StoreError);
        // The full dump, types included, must be the same as before the failed merge.
        EXPECT_EQ(dumpValues(file), before);
        EXPECT_FALSE(store.hasCurrentKey());

        // Repair what the case broke for the next one.
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "DROP TRIGGER IF EXISTS refuse_insert; DROP TRIGGER IF EXISTS refuse_update", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    }
}

// Stored texts are bounded where they are read: names to 30 characters,
// dates to 12.
TEST_F(TopTenTest, LoadHighScoresCutsStoredTextsToTheTable) {
    KeyCloser closer(store);
    ASSERT_TRUE(store.OpenKey(highScoresKeyPath));
    const std::string longName(40, 'L');
    store.WriteString("HS1Name", longName);
    // 65535 is shown as written, and the negative -5 in place 3 as "-5".
    store.WriteInteger("HS1Value", 65535);
    store.WriteString("HS1Date", "a date longer than twelve");
    store.WriteString("HS3Name", "Cy");
    store.WriteInteger("HS3Value", -5);
    store.WriteString("HS3Date", "d3");
    // Place 2 has no name, so it counts as free and its row stays empty despite the value.
    store.WriteInteger("HS2Value", 999); // place 2 is free: its value is not shown
    store.CloseKey();

    HighScoreRows rows;
    // A stale row in the caller's array must be cleared by the load.
    rows[5] = HighScoreRow{"stale", "1", "x"};
    EXPECT_EQ(LoadHighScores(store, rows), std::nullopt);
    HighScoreRows expected;
    // Names are cut to 30 characters and dates to 12.
    expected[0] = HighScoreRow{longName.substr(0, 30), "65535", "a date longe"};
    expected[2] = HighScoreRow{"Cy", "-5", "d3"};
    EXPECT_EQ(rows, expected);
    EXPECT_FALSE(store.hasCurrentKey());
}

TEST_F(TopTenTest, LoadHighScoresKeepsTheRowsBeforeAReadError) {
    test::storeScores(store, {300, 200, 100, 50});
    ASSERT_TRUE(store.OpenKey(highScoresKeyPath));
    // Place 3's value stored as text makes the load throw when it reaches that place.
    store.WriteString("HS3Value", "oops");
    store.CloseKey();

    HighScoreRows rows;
    EXPECT_THROW((void)LoadHighScores(store, rows), StoreError);
    HighScoreRows expected;
    expected[0] = HighScoreRow{"p1", "300", "d1"};
    expected[1] = HighScoreRow{"p2", "200", "d2"};
    // Places 1 and 2 were filled before the error and stay in rows; place 3 remains empty.
    EXPECT_EQ(rows, expected);
    EXPECT_FALSE(store.hasCurrentKey());
}

} // namespace
} // namespace quorbel
