// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the statistics window shows of one player, in the player's language
// and locale: the summary's lines, each plot's ChartData and its numbers as a
// table (the plot's text alternative). No widgets: the window lays them out.

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "Language.h"
#include "OptimalScores.h"
#include "GameRecord.h"
#include "Statistics.h"
#include "charts/ChartData.h"

namespace quorbel {

// The best play's figures shipped beside the program (optimal.scores), read
// at the first call; nothing when the file is missing or damaged.
const std::optional<strategy::OptimalScores>& optimalScores();

// A table of texts made on demand, so that ten thousand games cost nothing
// until a row is shown.
struct TextTable {
    QStringList headings;
    int rows = 0;
    std::function<QString(int row, int column)> cell;
};

// One plot: its tab's caption, the chart, its numbers, and a note under it
// when part of it is missing (empty: none).
struct Plot {
    QString caption;
    charts::ChartData content;
    TextTable table;
    QString note;
    bool empty = false; // nothing to plot: the note says why
    // The game (its place among the player's, oldest 0) a row of the table
    // lists; empty for a table whose rows are not games.
    std::function<std::size_t(int row)> gameOfRow;
};

// The record text of a seat of a game in the history, read when asked.
using RecordSource = std::function<std::optional<std::string>(std::int64_t game, int seat)>;

class StatisticsFigures {
    Q_DECLARE_TR_FUNCTIONS(quorbel::StatisticsWindow)
public:
    // The figures of `games` (the player's, oldest first) beside `optimal`.
    // A game's record left out of `games` is read from `records`. The games
    // abandoned among them are in no figure; the table of every score lists
    // them too, by date and marked, once showAbandoned(true). A game's
    // number here (record, unreviewable, date, a table's gameOfRow) counts
    // the finished games first, then the abandoned ones.
    StatisticsFigures(std::vector<PlayedGame> games, const std::optional<strategy::OptimalScores>& optimal,
                      QLocale locale = gameLocale(), RecordSource records = {});

    const PlayerStatistics& statistics() const { return stats_; }
    // Whether the table of every score lists the games abandoned (for the
    // plots made after).
    void showAbandoned(bool on) { showAbandoned_ = on; }
    std::size_t abandonedGames() const { return games_.size() - finished_; }
    bool isAbandoned(std::size_t game) const { return game >= finished_; }

    // The summary: each line's label and value, in the window's order.
    struct Line {
        QString label;
        QString value;
    };
    std::vector<Line> summary() const;

    // The plots, in the tabs' order: every game's score, the spread of the
    // scores, the categories, the points given away. Their tables read from
    // this object: it must outlive them.
    std::vector<Plot> plots() const;

    QString number(double value, int decimals = 1) const;
    QString percent(double share) const; // a share 0 to 1 as "12.5%"
    QString date(std::size_t game) const; // the game's local date and time

    // The game's record of every decision, read when asked; nothing for a
    // game played before games were recorded or whose record is not one of
    // a whole game.
    std::optional<strategy::GameRecord> record(std::size_t game) const;
    // Why the game cannot be reviewed; empty when its record can be.
    QString unreviewable(std::size_t game) const;

private:
    Plot scores() const;
    Plot spread() const;
    Plot categories() const;
    Plot givenAway() const;

    std::vector<PlayedGame> games_; // the finished games, then the abandoned ones
    std::size_t finished_ = 0;
    PlayerStatistics stats_;
    bool showAbandoned_ = false;
    std::optional<strategy::OptimalScores> optimal_;
    QLocale locale_;
    RecordSource records_;
};

// The points a plot draws for a series of `values` (one a game, the x the
// game's number from 1): all of them up to `most`, else in each of about
// most / 2 runs of games the lowest and the highest, in the games' order,
// so that a plot of 100,000 games draws fast and looks the same.
QList<QPointF> drawnPoints(const std::vector<QPointF>& values, std::size_t most = 2000);

} // namespace quorbel
