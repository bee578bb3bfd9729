// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One player's figures from the history: the summary the statistics window
// shows as text and the series it plots. Standard C++ only.
//
// The games are the player's lines of finished games, oldest first; the
// lines of games abandoned are read with them, marked, and left out of every
// figure that compares finished games. A box
// left open on a finished card (the turns were used by further five of a
// kinds) counts 0 in its category's mean: it added nothing to the score, so
// the categories' means and the bonus's add up to the mean score.

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "History.h"

namespace quorbel {

// A name in the history with its kind, as the chooser of players offers it.
struct HistoryPlayer {
    std::string name;
    PlayerKind kind = PlayerKind::Person;
    int games = 0;

    bool operator==(const HistoryPlayer&) const = default;
};

// The history as the statistics read it: every line of every game that can
// be read, oldest first, without the records' texts and with each name kept
// once. About 64 bytes a line, so that 100,000 games fit in a few megabytes.
struct HistoryLines {
    struct Line {
        std::int64_t game = 0;       // the game's number in the history
        std::int64_t finishedAt = 0; // seconds since 1970, UTC
        Card card = emptyCard();
        std::int16_t finalScore = 0;
        std::int32_t givenAway = noPoints; // noPoints when not known
        std::uint32_t name = 0;            // in `names`
        PlayerKind kind = PlayerKind::Person;
        std::uint8_t seat = 1;
        std::uint8_t place = 1;
        std::uint8_t fives = 0;
        bool bonus = false;
        bool recorded = false; // the history holds a record of the seat's decisions
        bool abandoned = false; // the game was left before its end
    };
    static constexpr std::int32_t noPoints = INT32_MIN;

    std::vector<std::string> names;
    std::vector<Line> lines; // the finished games', then the abandoned games'; each oldest first
    std::size_t unreadable = 0; // the games left out: a line of theirs holds what no game can
};

// Reads the history's lines (throws its StoreError as History does).
HistoryLines readLines(History& history);

// Every name that played a finished game of `games`, with its number of them:
// persons first, then the computer players, each group in byte order of the
// names. A name is one player whoever played it; one that a person played at
// least once is a person's.
std::vector<HistoryPlayer> playersIn(const std::vector<RecordedGame>& games);
std::vector<HistoryPlayer> playersIn(const HistoryLines& history);

// One game of the player: its number in the history, when it ended, the
// player's seat and line of it. The line's record may be left out (the
// history's recordOf() reads it); `recorded` says whether there is one.
struct PlayedGame {
    std::int64_t id = 0;
    std::chrono::sys_seconds finishedAt{};
    SeatResult result;
    int seat = 1;
    bool recorded = false;
    bool abandoned = false; // left before its end: the cards so far
};

// The player's lines, oldest first: every seat of that exact name (the
// finished games, then the abandoned ones).
std::vector<PlayedGame> gamesOf(const std::vector<RecordedGame>& games, const std::string& name);
std::vector<PlayedGame> gamesOf(const HistoryLines& history, const std::string& name);

struct PlayerStatistics {
    static constexpr int recentShort = 10;  // "the last 10"
    static constexpr int recentLong = 100;  // "the last 100"
    static constexpr int averageWindow = 10; // the moving average's games
    static constexpr int binWidth = 10;     // the histogram's points per bin

    int games = 0;
    double mean = 0;
    double median = 0; // of an even count, the mean of the middle two
    int best = 0;
    int worst = 0;
    double meanLast10 = 0;  // of all the games when fewer than 10
    double meanLast100 = 0; // of all the games when fewer than 100
    double bonusShare = 0;  // the share of games with the bonus, 0 to 1
    double fivesPerGame = 0;
    std::array<double, categoryCount> categoryMeans{};

    std::vector<int> scores;           // every final score, oldest first
    std::vector<double> movingAverage; // [i]: the mean of scores[i-9..i] (fewer at the start)
    int firstBin = 0;                  // the low end of histogram[0]
    std::vector<int> histogram;        // games per bin [firstBin + k*10, +10), worst to best

    // The points given away, only the games whose record has them: the
    // game's place in `scores` (0 for the oldest) and the points.
    struct GivenAway {
        int game = 0;
        int points = 0;
    };
    std::vector<GivenAway> givenAway;
};

// Every figure of these games' finished ones (oldest first), the abandoned
// ones left out; all zero and empty for none. A game's place in `scores` and
// `givenAway` counts the finished games only.
PlayerStatistics statisticsOf(const std::vector<PlayedGame>& games);

} // namespace quorbel
