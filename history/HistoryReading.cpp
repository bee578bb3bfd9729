// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the history's games: every cell of every line looked at once, a
// line that holds what no game can leaving its game out.

#include <array>
#include <cstdio>
#include <limits>
#include <string>

#include "Characters.h"
#include "Columns.h"
#include "History.h"
#include "Lines.h"
#include "Sql.h"
#include "TopTen.h"

namespace quorbel {

namespace {

// The digits of `text` from `first`, `count` of them, as a number; -1 when
// one is not a digit.
int digits(std::string_view text, std::size_t first, std::size_t count) {
    int n = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        n = n * 10 + (text[i] - '0');
    }
    return n;
}

std::optional<std::chrono::sys_seconds> parseIsoTime(std::string_view text) {
    using namespace std::chrono;
    int y = 0;
    unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char zone = 0;
    // The form the history writes, read digit by digit (a scan costs far
    // more, 100,000 times over); any other form as the scan reads it.
    const auto at = [&text](std::size_t i, char c) { return text[i] == c; };
    if (text.size() == 20 && at(4, '-') && at(7, '-') && at(10, 'T') && at(13, ':') && at(16, ':') &&
        digits(text, 0, 4) >= 0 && digits(text, 5, 2) >= 0 && digits(text, 8, 2) >= 0 &&
        digits(text, 11, 2) >= 0 && digits(text, 14, 2) >= 0 && digits(text, 17, 2) >= 0) {
        y = digits(text, 0, 4);
        mo = static_cast<unsigned>(digits(text, 5, 2));
        d = static_cast<unsigned>(digits(text, 8, 2));
        h = static_cast<unsigned>(digits(text, 11, 2));
        mi = static_cast<unsigned>(digits(text, 14, 2));
        s = static_cast<unsigned>(digits(text, 17, 2));
        zone = text[19];
    } else if (const std::string copy(text);
               std::sscanf(copy.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%c", &y, &mo, &d, &h, &mi, &s, &zone) != 7) {
        return std::nullopt;
    }
    if (zone != 'Z') return std::nullopt;
    const year_month_day date{year{y}, month{mo}, day{d}};
    if (!date.ok() || h > 23 || mi > 59 || s > 60) return std::nullopt;
    return sys_days(date) + hours(h) + minutes(mi) + seconds(s);
}

} // namespace

std::vector<RecordedGame> History::readAll(Games which) {
    std::vector<RecordedGame> games;
    forEachGame([&games](const RecordedGame& g) { games.push_back(g); }, true, std::nullopt, which);
    return games;
}

std::vector<RecordedGame> History::readPlayer(const std::string& player, Games which) {
    std::vector<RecordedGame> games;
    forEachGame([&games](const RecordedGame& g) { games.push_back(g); }, true, player, which);
    return games;
}

namespace {

// A whole number of the line at its full width, when the cell holds one.
std::optional<std::int64_t> wholeNumber(const sql::Cell& cell) {
    if (cell.type() != SQLITE_INTEGER) return std::nullopt;
    return cell.integer();
}

// A whole number that fits `T` and is not below `low`.
template <typename T> bool readNumber(const sql::Cell& cell, T& into, std::int64_t low = 0) {
    const std::optional<std::int64_t> n = wholeNumber(cell);
    if (!n || *n < low || *n > std::numeric_limits<T>::max()) return false;
    into = static_cast<T>(*n);
    return true;
}

// The most code points of a name read: a character shown takes a few, so
// 16 for each of the name's characters is more than enough.
constexpr std::size_t nameCodePoints = nameLimit * 16;

// The start of a stored name that is read: up to its first null character
// (a name never holds one) and no more than `nameCodePoints` code points,
// where a lead byte takes the continuation bytes after it and any other
// byte is one.
std::string_view nameRead(std::string_view stored) {
    const auto byte = [&stored](std::size_t i) { return static_cast<unsigned char>(stored[i]); };
    std::size_t end = 0;
    for (std::size_t n = 0; n < nameCodePoints && end < stored.size() && byte(end) != 0; ++n)
        if (byte(end++) >= 0xc0)
            while (end < stored.size() && (byte(end) & 0xc0) == 0x80) ++end;
    return stored.substr(0, end);
}

// The last name of a seat that had to be cut, as read and as cut: the same
// player in the same seat game after game is cut once (a cut costs more
// than the rest of the line's reading).
struct CutName {
    std::string read;
    std::string cut;
};

// The seat's line as the row holds it, columns from `c` on (after the
// game's own); false when a cell holds what no line can (the wrong type,
// a number out of reach, an unknown kind). Each cell is looked up once.
bool readLine(const sql::Statement& rows, int c, bool withRecord, CutName& lastCut, SeatResult& r) {
    const sql::Cell name = rows.cell(c++);
    if (name.type() != SQLITE_TEXT) return false;
    const std::string_view read = nameRead(name.text());
    // No more bytes than characters allowed: nothing to cut (and no cost).
    if (read.size() <= nameLimit) {
        r.name.assign(read);
    } else {
        if (read != lastCut.read) lastCut = {std::string(read), firstCharacters(read, nameLimit)};
        r.name = lastCut.cut;
    }
    const std::optional<PlayerKind> kind = kindFromWord(rows.cell(c++).text());
    if (!kind) return false;
    r.kind = *kind;
    for (std::int16_t& score : r.card) {
        const sql::Cell box = rows.cell(c++);
        if (box.type() == SQLITE_NULL) score = -1;
        else if (!readNumber(box, score)) return false;
    }
    if (!readNumber(rows.cell(c++), r.bonus) || !readNumber(rows.cell(c++), r.finalScore) ||
        !readNumber(rows.cell(c++), r.fives) || !readNumber(rows.cell(c++), r.place))
        return false;
    r.givenAway.reset();
    if (const sql::Cell points = rows.cell(c++); points.type() != SQLITE_NULL) {
        int given = 0;
        if (!readNumber(points, given)) return false;
        r.givenAway = given;
    }
    r.luck.reset();
    const sql::Cell luck = rows.cell(c++);
    if (luck.type() == SQLITE_INTEGER || luck.type() == SQLITE_FLOAT) r.luck = luck.real();
    else if (luck.type() != SQLITE_NULL) return false;
    r.record.reset();
    const sql::Cell record = rows.cell(c);
    if (record.type() == SQLITE_TEXT) r.record = withRecord ? std::string(record.text()) : std::string();
    else if (record.type() != SQLITE_NULL) return false;
    return true;
}

} // namespace

void History::forEachGame(const std::function<void(const RecordedGame&)>& each, bool withRecords,
                          const std::optional<std::string>& player, Games which) {
    unreadable_ = 0;
    if (noTables_) return;
    readTables(each, withRecords, player, false);
    if (which == Games::All && abandonedTables_) readTables(each, withRecords, player, true);
}

void History::readTables(const std::function<void(const RecordedGame&)>& each, bool withRecords,
                         const std::optional<std::string>& player, bool abandoned) {
    const std::string name = file_.string();
    const std::string gamesTable = abandoned ? "abandoned_games" : "games";
    const std::string resultsTable = abandoned ? "abandoned_results" : "results";
    // The record is read no longer than a game's record can be, the game's
    // date no longer than it can be either; a record not asked for is only
    // looked at. The name and the kind are taken as they are and cut here
    // (readLine): a function of SQL's for each line's cells would cost more
    // than the rest of the reading.
    // The games and their lines are read side by side, each in the order of
    // its key: no search for each game's lines.
    std::string games = "SELECT id, substr(finished_at, 1, 32), players FROM " + gamesTable;
    std::string select = "SELECT game, seat, name, kind";
    for (std::string_view c : history::categoryColumns) select += ", " + std::string(c);
    select += ", bonus, final_score, five_of_a_kinds, place, given_away, luck, ";
    if (layout1_ && !abandoned) select += "NULL";
    else select += withRecords ? "substr(record, 1, 65536)" : "CASE typeof(record) WHEN 'text' THEN '' ELSE record END";
    select += " FROM " + resultsTable;
    if (player) {
        const std::string chosen = " IN (SELECT game FROM " + resultsTable + " WHERE name = ?1)";
        games += " WHERE id" + chosen;
        select += " WHERE game" + chosen;
    }
    games += " ORDER BY id";
    select += " ORDER BY game, seat";

    // One snapshot: a game recorded meanwhile by another copy is wholly in or out.
    exec("BEGIN");
    try {
        sql::Statement gameRows(db_, name, games.c_str());
        sql::Statement rows(db_, name, select.c_str());
        if (player) {
            gameRows.bind(1, *player);
            rows.bind(1, *player);
        }
        RecordedGame game;
        game.game.abandoned = abandoned;
        std::array<CutName, maxPlayers> cutNames; // by seat
        std::size_t lines = 0; // the game's lines read so far
        bool whole = false;    // every line of the game read so far is one a game can have
        std::int64_t players = 0;
        bool current = false;  // `game` is the game of the lines being read
        bool moreGames = true; // the games' cursor is on a game
        std::optional<std::int64_t> gameId; // the games' cursor's game
        // A game is passed on once all its lines are read and it has one
        // line for each of its seats, in order.
        const auto finish = [&] {
            game.game.seats.resize(lines);
            if (whole && static_cast<std::int64_t>(lines) == players) each(game);
            else ++unreadable_;
        };
        while (rows.step()) {
            const std::int64_t id = rows.integer(0);
            if (!current || id != game.id) {
                if (current) finish();
                current = false;
                // The game of these lines; games without lines are passed by,
                // lines of no game too.
                while (moreGames && (!gameId || *gameId < id)) {
                    moreGames = gameRows.step();
                    if (moreGames) gameId = gameRows.integer(0);
                }
                if (!moreGames || *gameId != id) continue;
                current = true;
                game.id = id;
                lines = 0;
                const sql::Cell finishedAt = gameRows.cell(1);
                const std::optional<std::chrono::sys_seconds> at =
                    finishedAt.type() == SQLITE_TEXT ? parseIsoTime(finishedAt.text()) : std::nullopt;
                const std::optional<std::int64_t> count = wholeNumber(gameRows.cell(2));
                whole = at && count && *count >= 1 && *count <= static_cast<std::int64_t>(maxPlayers);
                players = whole ? *count : 0;
                if (at) game.game.finishedAt = *at;
            }
            if (!whole) continue;
            // Seats 1, 2, ... in order, no more than the game's players.
            const std::optional<std::int64_t> seat = wholeNumber(rows.cell(1));
            if (!seat || *seat != static_cast<std::int64_t>(lines) + 1 || *seat > players) {
                whole = false;
                continue;
            }
            if (game.game.seats.size() <= lines) game.game.seats.emplace_back();
            SeatResult& r = game.game.seats[lines];
            whole = readLine(rows, 2, withRecords, cutNames[lines], r) &&
                    history::possibleLine(r, static_cast<int>(players));
            ++lines;
        }
        if (current) finish();
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    exec("COMMIT");
}

std::optional<std::string> History::recordOf(std::int64_t game, int seat) {
    sql::Statement read(db_, file_.string(),
                        "SELECT substr(record, 1, 65536) FROM results WHERE game = ?1 AND seat = ?2 "
                        "AND typeof(record) = 'text'");
    read.bind(1, game).bind(2, std::int64_t{seat});
    if (!read.step()) return std::nullopt;
    return read.text(0);
}

} // namespace quorbel
