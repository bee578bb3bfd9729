// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top-ten table under \Software\Kelvora\Quorbel\HighScores: the merge of
// a finished game's score, and the rows the High Scores window shows.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "KeyStore.h"
#include "Registry.h"

namespace quorbel {

inline constexpr std::size_t nameLimit = 30; // characters of a name in the table, as a player sees them
inline constexpr std::size_t dateLimit = 12; // characters of a date in the table

// A stored name as the game shows and keeps it: its first 30 characters.
// No more of the stored text is read than 30 characters can take (a name
// stored by other means may be megabytes long); the store is not changed.
std::string ReadStoredName(KeyStore& store, const std::string& valueName);

// Today's date for a new entry.
using DateSource = std::function<std::string()>;

// "dd mmm yyyy" under a locale: the day with a leading zero, the locale's
// abbreviated month name, the four-digit year. Where that is longer than the
// table's 12 characters, a numeric form that fits and keeps the year: the
// locale's short date with a four-digit year, else year-month-day. An empty
// locale name means the user's locale.
std::string formatScoreDate(std::chrono::year_month_day date, const std::string& localeName = {});
// Today's local date, formatted under the user's locale.
std::string todayScoreDate();

// The working table of one merge; entry k (place 1 to 10) is index k - 1. A
// free entry has an empty name, score 0 and an empty date.
struct TopTen {
    std::array<std::string, 10> names;
    std::array<std::uint16_t, 10> scores{};
    std::array<std::string, 10> dates;
};

struct HighScoreResult {
    bool entered = false;
    std::uint8_t place = 0; // 1 to 10; 0 when the score took no place
    std::optional<KeyFault> fault; // HighScoresNotOpened when the key is missing
};

// Reads the stored places from 10 down to 1 into the table; a place with an
// empty name stays free and its score and date are not read. Names are cut
// to 30 characters, dates to 12, scores keep their low 16 bits. Needs the
// HighScores key open. StoreError when a filled place's value is missing or
// of the wrong type.
void ReadTopTen(KeyStore& store, TopTen& table);

// Puts the score at the first place whose score it beats (unsigned); equal
// scores rank below older ones, so 0 never enters, and neither does a score
// without a name. Entries from that place
// on move down one and the old tenth is lost. `today` is asked only when the
// score enters.
HighScoreResult InsertScore(TopTen& table, const std::string& name, std::uint16_t score,
                            const DateSource& today);

// Writes every filled entry's name, score and date, places 1 to 10; free
// entries write nothing. Needs the HighScores key open.
void WriteTopTen(KeyStore& store, const TopTen& table);

// The end-of-game merge of `score` under `name`. The read, the insertion and
// the write are one transaction: copies of the game finishing at the same
// moment each get their place, and a failure leaves the stored table as it
// was (StoreError is thrown). A store opened read-only is written back only
// when the score entered, which then throws its unwritable StoreError. A
// missing HighScores key records nothing and returns {false, 0,
// HighScoresNotOpened} for the caller to tell.
HighScoreResult RecordHighScore(KeyStore& store, const std::string& name, std::uint16_t score,
                                const DateSource& today = todayScoreDate);

// One row of the High Scores window: the stored name cut to 30 characters,
// the date to 12, and the score as a signed decimal.
struct HighScoreRow {
    std::string name;
    std::string value;
    std::string date;
    bool operator==(const HighScoreRow&) const = default;
};
using HighScoreRows = std::array<std::optional<HighScoreRow>, 10>;

// Fills rows[k - 1] for each place k whose name is non-empty, in place order;
// other rows stay empty. A missing HighScores key leaves every row empty and
// returns HighScoresNotOpened for the caller to tell. A filled place whose
// value is missing or of the wrong type throws StoreError with the rows
// before it already filled.
[[nodiscard]] std::optional<KeyFault> LoadHighScores(KeyStore& store, HighScoreRows& rows);

} // namespace quorbel
