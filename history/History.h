// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every finished game, kept for the player's statistics: one SQLite file per
// account, $XDG_DATA_HOME/quorbel/history.db (by default
// ~/.local/share/quorbel/history.db), owner-only like its folder. A game is
// written in one transaction, so a program killed during the write leaves
// the history as it was before or after that game, never a part of it.
//
// Faults are StoreErrors, as the config store gives them: unwritable() for a
// folder that cannot be made, a read-only file or folder, a folder in the
// file's place, a full disk (the history then opens to be read); damaged()
// for a file that is not a history of this game or whose contents are
// broken, which is then never written; Newer for a history of a later
// layout, which is neither read nor written.
//
// One History is one connection; use it from one thread. Standard C++ and
// SQLite only.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KeyStore.h"
#include "Seats.h"

struct sqlite3;

namespace quorbel {

// One player's line of a finished game.
struct SeatResult {
    std::string name;
    PlayerKind kind = PlayerKind::Person;
    Card card = emptyCard();  // the thirteen scores, -1 for a category left open
    int bonus = 0;            // the upper section's bonus: 0 or 35
    int finalScore = 0;       // the grand total
    int fives = 0;            // five of a kinds scored in the Quorbel box
    int place = 1;            // 1 for the best; equal totals share a place
    std::optional<int> givenAway; // points given away against the best play, when known
    std::optional<double> luck;   // the dice's luck, when known
    // The seat's decisions as the strategy's record text, when recorded
    // (games of a history's first layout have none). Read without the
    // records, an empty text stands for a record that is there.
    std::optional<std::string> record;

    bool operator==(const SeatResult&) const = default;
};

struct FinishedGame {
    std::chrono::sys_seconds finishedAt{}; // UTC; for a game abandoned, when it was left
    std::vector<SeatResult> seats;         // in turn order: seat 1 first
    // Left for a new game before its end: the cards so far, the totals and
    // places as they stood. Kept apart from the finished games: never in
    // their figures nor in the top ten.
    bool abandoned = false;

    bool operator==(const FinishedGame&) const = default;
};

// A game as the history holds it: its number (rising in the order recorded;
// the games abandoned are numbered apart from the finished ones).
struct RecordedGame {
    std::int64_t id = 0;
    FinishedGame game;
};

// The date and time as the history keeps it: UTC in ISO 8601,
// "2026-03-01T18:04:09Z".
std::string utcIsoTime(std::chrono::sys_seconds t);

// The five of a kinds a card scored, read from its Quorbel box: 50 for the
// first and 100 more for each later one.
int fivesScored(const Card& card);

class History {
public:
    // The account's history file; creates its missing folders owner-only. A
    // folder that cannot be made throws a FolderNotCreated StoreError.
    static std::filesystem::path defaultPath();

    // What a History is opened for: to keep games (and read them), or only
    // to read them, as the statistics do.
    enum class Use { Keep, Read };

    // Opens the history, creating the file (0600) and its tables when it does
    // not exist. Throws the StoreError of the fault: nothing is written to a
    // file that is not a history of this game or that is damaged. Opened to
    // Read, nothing is ever written (record() refuses) and the whole file's
    // check is left to the reading, which still throws the Damaged
    // StoreError of a broken page it meets.
    explicit History(std::filesystem::path file, Use use = Use::Keep);
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // Adds one game with all its players, in one transaction: a finished one,
    // or one abandoned (game.abandoned) to the games abandoned. Throws
    // StoreError when the history refuses (read-only, full disk); the history
    // keeps what it held before.
    void record(const FinishedGame& game);

    // Which games a reading passes on: the finished ones, or the finished
    // ones and then the abandoned ones (each group oldest first).
    enum class Games { Finished, All };

    // Every finished game that can be read, oldest first, each with its players in
    // seat order. A game is left out (and counted by unreadable()) when a
    // line of it holds what no game can: a value of the wrong type, a
    // number out of its reach (the game's scoring sets each box's), a
    // place or a seat beyond its players, a missing seat. Names are read cut
    // to the game's 30 characters: a name stored by other means is never
    // read whole. A broken file still throws its Damaged StoreError.
    std::vector<RecordedGame> readAll(Games which = Games::Finished);
    // The games in which a player of this name (exactly as written) played.
    std::vector<RecordedGame> readPlayer(const std::string& name, Games which = Games::Finished);
    // The same, each game passed to `each` as it is read (the game passed
    // is reused for the next), with its records only `withRecords`.
    void forEachGame(const std::function<void(const RecordedGame&)>& each, bool withRecords,
                     const std::optional<std::string>& player = std::nullopt, Games which = Games::Finished);
    // The games the last reading left out.
    std::size_t unreadable() const { return unreadable_; }
    // The record of a seat of a game, when the history holds one.
    std::optional<std::string> recordOf(std::int64_t game, int seat);

    // The history as CSV (RFC 4180, UTF-8, CRLF line ends): a header, then one
    // row per player per game, oldest game first, seats in order; the
    // finished games, then the abandoned ones, the last column saying which.
    void exportCsv(std::ostream& out);

private:
    void connect(int flags, bool immutable);
    void initialise();
    StoreError refusal() const; // why nothing can be written
    void upgrade(std::int64_t fromVersion); // to the current layout, in one transaction
    void exec(const char* sql);
    void readTables(const std::function<void(const RecordedGame&)>& each, bool withRecords,
                    const std::optional<std::string>& player, bool abandoned);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    bool onlyRead_ = false;  // opened to Read
    bool layout1_ = false;   // of the first layout: no records
    bool noTables_ = false;  // opened to Read on an empty file
    bool abandonedTables_ = false; // the tables of the games abandoned are there
    std::optional<StoreError> full_; // the disk was full when the history was opened
    std::size_t unreadable_ = 0;
};

// The kinds' words as the history and its CSV spell them.
const char* kindWord(PlayerKind kind);
std::optional<PlayerKind> kindFromWord(std::string_view word);

} // namespace quorbel
