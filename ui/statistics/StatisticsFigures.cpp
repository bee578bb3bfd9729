// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics/StatisticsFigures.h"

#include <QDateTime>

#include <algorithm>
#include <numeric>

#include "GameTexts.h"
#include "Language.h"
#include "Paths.h"

namespace quorbel {

namespace {

using charts::Series;

// The optimal player's share of games in the bin [low, low + width), 0 to 1.
double optimalShare(const strategy::OptimalScores& o, int low) {
    // A bin counts only if `low` lies on a bin edge at or after firstBin: with firstBin 50 and
    // binWidth 10, low 80 is bin 3 but low 75 gives 0. An empty set of games or a non-positive
    // width also gives 0, so the division below never sees zero games.
    if (o.games <= 0 || o.binWidth <= 0 || low < o.firstBin || (low - o.firstBin) % o.binWidth) return 0;
    const auto i = static_cast<std::size_t>((low - o.firstBin) / o.binWidth);
    // A bin past the last count is one the best play never reached, so it reads as 0.
    return i < o.counts.size() ? static_cast<double>(o.counts[i]) / o.games : 0;
}

// Bins the best play fills this rarely are left off the plot's ends.
constexpr double rareShare = 0.001;

} // namespace


// Loads the file once, on the first call, and keeps the result for the rest of the run; an
// exception from the load is caught here and leaves the optional empty, so a failed load is not
// tried again.
const std::optional<strategy::OptimalScores>& optimalScores() {
    static const std::optional<strategy::OptimalScores> scores = [] {
        try {
            return strategy::loadOptimalScores(programFolder() + "optimal.scores");
        } catch (const std::exception&) {
            return std::optional<strategy::OptimalScores>{}; // the program's folder is unknown
        }
    }();
    return scores;
}

// The stable_partition moves every unabandoned game before the abandoned ones and keeps the
// oldest-first order within each group. Its distance from begin() is the number of finished games.
// The members are declared in this order, so games_ is filled before the partition runs and before
// statisticsOf reads it.
StatisticsFigures::StatisticsFigures(std::vector<PlayedGame> games,
                                     const std::optional<strategy::OptimalScores>& optimal, QLocale locale,
                                     RecordSource records)
    : games_(std::move(games)),
      finished_(static_cast<std::size_t>(
          std::stable_partition(games_.begin(), games_.end(), [](const PlayedGame& g) { return !g.abandoned; }) -
          games_.begin())),
      stats_(statisticsOf(games_)), optimal_(optimal), locale_(std::move(locale)), records_(std::move(records)) {}

// With n values over `most`, runs = most / 2 (at least 1), and run r covers [r·n/runs,
// (r+1)·n/runs). For example, 5000 games with most 2000 give 1000 runs of 5 games, and each run
// yields at most 2 points.
QList<QPointF> drawnPoints(const std::vector<QPointF>& values, std::size_t most) {
    QList<QPointF> drawn;
    if (values.size() <= most) {
        drawn.reserve(static_cast<qsizetype>(values.size()));
        for (const QPointF& p : values) drawn.append(p);
        return drawn;
    }
    const std::size_t runs = std::max<std::size_t>(most / 2, 1);
    drawn.reserve(static_cast<qsizetype>(2 * runs));
    for (std::size_t r = 0; r < runs; ++r) {
        const auto first = values.begin() + static_cast<std::ptrdiff_t>(r * values.size() / runs);
        const auto last = values.begin() + static_cast<std::ptrdiff_t>((r + 1) * values.size() / runs);
        if (first == last) continue;
        const auto [low, high] =
            std::minmax_element(first, last, [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        // minmax_element gives the first lowest and the last highest point. Comparing the two
        // iterators appends them in the order they occur, so x keeps rising along the list.
        drawn.append(low < high ? *low : *high);
        if (low != high) drawn.append(low < high ? *high : *low);
    }
    return drawn;
}

// Fixed notation in locale_: 12.345 with one decimal reads "12.3", with the locale's decimal sign.
QString StatisticsFigures::number(double value, int decimals) const { return locale_.toString(value, 'f', decimals); }

// The share is scaled to percent before formatting: 0.125 becomes number(12.5), which reads
// "12.5%" in English. tr lets a language place the sign elsewhere.
QString StatisticsFigures::percent(double share) const {
    //: A share in percent: "12.5%".
    return tr("%1%").arg(number(100 * share));
}

// The count of finishedAt's duration is passed on as seconds since the epoch. at() throws for a
// game number past the list.
QString StatisticsFigures::date(std::size_t game) const {
    const auto seconds = games_.at(game).finishedAt.time_since_epoch().count();
    return locale_.toString(QDateTime::fromSecsSinceEpoch(seconds), QLocale::ShortFormat);
}

// A record stored with the result wins. Only when it is absent or empty, the game is marked
// recorded and a source was given is the text fetched by the game's id and seat. Text that fails
// to parse gives nothing.
std::optional<strategy::GameRecord> StatisticsFigures::record(std::size_t game) const {
    const PlayedGame& played = games_.at(game);
    if (played.abandoned) return std::nullopt;
    std::optional<std::string> text = played.result.record;
    if ((!text || text->empty()) && played.recorded && records_) text = records_(played.id, played.seat);
    return text ? strategy::parseRecord(*text) : std::nullopt;
}

// The checks run in this order, so an abandoned game is never reported as unrecorded. A game with
// record text but no parse gets the damaged message.
QString StatisticsFigures::unreviewable(std::size_t game) const {
    if (isAbandoned(game)) return tr("An abandoned game cannot be reviewed.");
    if (!games_.at(game).result.record && !games_.at(game).recorded)
        return tr("This game was played before games were recorded.");
    if (!record(game)) return tr("The record of this game is damaged: it cannot be reviewed.");
    return {};
}

// recent marks a mean as taken over all games when there are fewer games than its window: with 7
// games, the mean of the last 10 reads "71.4 (of all games)".
std::vector<StatisticsFigures::Line> StatisticsFigures::summary() const {
    const PlayerStatistics& s = stats_;
    const auto recent = [&](double mean, int count) {
        //: The mean of the last 10 (or 100) games when the player has played fewer.
        return s.games < count ? tr("%1 (of all games)").arg(number(mean)) : number(mean);
    };
    std::vector<Line> lines{
        {tr("Games played"), locale_.toString(s.games)},
        {tr("Mean score"), number(s.mean)},
        {tr("Median score"), number(s.median)},
        {tr("Best score"), locale_.toString(s.best)},
        {tr("Worst score"), locale_.toString(s.worst)},
        {tr("Mean of the last 10"), recent(s.meanLast10, PlayerStatistics::recentShort)},
        {tr("Mean of the last 100"), recent(s.meanLast100, PlayerStatistics::recentLong)},
        {tr("Bonus reached"), percent(s.bonusShare)},
        {tr("Five of a kinds per game"), number(s.fivesPerGame, 2)},
    };
    // Game 0 is the oldest finished game and finished_ - 1 the latest, because the partition keeps
    // the finished ones first and in their order.
    if (s.games > 0) {
        lines.push_back({tr("First game"), date(0)});
        lines.push_back({tr("Latest game"), date(finished_ - 1)});
    }
    return lines;
}

std::vector<Plot> StatisticsFigures::plots() const { return {scores(), spread(), categories(), givenAway()}; }

// x runs from 1 for the first game, so a point's x is the number shown in the table's first
// column.
Plot StatisticsFigures::scores() const {
    Plot plot;
    plot.caption = tr("&Scores");
    charts::ChartData& content = plot.content;
    content.xTitle = tr("Game");
    content.yTitle = tr("Points");
    Series points{tr("Score"), Series::Style::Points, {}, {}, 0};
    Series average{tr("Mean of the last 10"), Series::Style::Line, {}, {}, 1};
    // Every game in the table; on the plot as many as can be told apart.
    {
        std::vector<QPointF> scores, means;
        scores.reserve(stats_.scores.size());
        means.reserve(stats_.scores.size());
        for (std::size_t i = 0; i < stats_.scores.size(); ++i) {
            scores.emplace_back(static_cast<double>(i + 1), stats_.scores[i]);
            means.emplace_back(static_cast<double>(i + 1), stats_.movingAverage[i]);
        }
        // Both series are thinned the same way, so with the default `most` of 2000 a long history
        // draws about 2000 points per series.
        points.points = drawnPoints(scores);
        average.points = drawnPoints(means);
    }
    content.series = {points, average};
    content.accessibleName = tr("The score of every game, with the mean of the last 10");
    content.accessibleDescription = tr("%1 games; the latest scored %2 points; the mean of the last 10 is %3.")
                                     .arg(locale_.toString(stats_.games))
                                     .arg(stats_.scores.empty() ? QString() : locale_.toString(stats_.scores.back()),
                                          number(stats_.meanLast10));
    // The rows' games: the finished ones, and when shown the abandoned ones
    // among them by date (none: each row is its game).
    std::vector<std::size_t> rows;
    // The mapping is built only when abandoned games exist and are shown. Sorting by finishedAt
    // interleaves them with the finished games; the sort is stable, so equal times keep finished
    // games first. An empty mapping means row r is game r.
    if (showAbandoned_ && finished_ < games_.size()) {
        rows.resize(games_.size());
        std::iota(rows.begin(), rows.end(), std::size_t{0});
        std::stable_sort(rows.begin(), rows.end(), [this](std::size_t a, std::size_t b) {
            return games_[a].finishedAt < games_[b].finishedAt;
        });
    }
    // rows is moved into the lambda, and each copy of gameOf (the cell function's and gameOfRow)
    // carries its own copy of the mapping.
    const auto gameOf = [rows = std::move(rows)](int row) {
        return rows.empty() ? static_cast<std::size_t>(row) : rows[static_cast<std::size_t>(row)];
    };
    // The row count must match the mapping: every game when abandoned ones are shown, else only
    // the counted games.
    plot.table = {{tr("Game"), tr("Date"), tr("Score"), tr("Mean of 10")},
                  showAbandoned_ ? static_cast<int>(games_.size()) : stats_.games,
                  [this, gameOf](int row, int column) -> QString {
                      const std::size_t i = gameOf(row);
                      // An abandoned game has no game number. Its score column shows the points it
                      // had when left, marked as abandoned.
                      if (isAbandoned(i)) {
                          switch (column) {
                          case 0: return QStringLiteral("–");
                          case 1: return date(i);
                          //: The score so far of a game left before its end, in the table of every game.
                          case 2: return tr("%1 (abandoned)").arg(locale_.toString(games_[i].result.finalScore));
                          default: return {};
                          }
                      }
                      switch (column) {
                      // Among finished games the index is the game's place, so game i is numbered
                      // i + 1.
                      case 0: return locale_.toString(static_cast<qulonglong>(i + 1));
                      case 1: return date(i);
                      case 2: return locale_.toString(stats_.scores[i]);
                      default: return number(stats_.movingAverage[i]);
                      }
                  }};
    plot.gameOfRow = gameOf;
    return plot;
}

// The range starts as the player's histogram, [firstBin, firstBin + bins·width). It grows to take
// in every bin of the best play holding at least rareShare of its games, but only when both use
// the same bin width.
Plot StatisticsFigures::spread() const {
    Plot plot;
    plot.caption = tr("Sp&read");
    const int width = PlayerStatistics::binWidth;
    int low = stats_.firstBin;
    int high = stats_.firstBin + static_cast<int>(stats_.histogram.size()) * width; // past the last bin
    if (optimal_ && optimal_->binWidth == width) {
        for (std::size_t i = 0; i < optimal_->counts.size(); ++i) {
            const int bin = optimal_->firstBin + static_cast<int>(i) * width;
            if (optimalShare(*optimal_, bin) < rareShare) continue;
            low = std::min(low, bin);
            high = std::max(high, bin + width);
        }
    } else {
        // This note is also set when the file could not be read at all. From here on, an empty
        // note means the best play's bins line up with these.
        plot.note = tr("The best play's figures could not be read.");
    }
    charts::ChartData& content = plot.content;
    content.xTitle = tr("Points");
    content.yTitle = tr("Share of games (%)");
    Series mine{tr("Your games"), Series::Style::Bars, {}, {}, 0};
    Series best{tr("Best play"), Series::Style::Steps, {}, {}, 1};
    std::vector<double> mineShares, bestShares;
    // A bin before the histogram's first, or after its last, gets a zero bar. bin >= firstBin is
    // tested before k is used, so a negative k never indexes. Dividing by at least 1 avoids
    // dividing by zero: 3 games of 40 in a bin draw a bar of 7.5.
    for (int bin = low; bin < high; bin += width) {
        const int k = (bin - stats_.firstBin) / width;
        const bool inHistogram = bin >= stats_.firstBin && k < static_cast<int>(stats_.histogram.size());
        const double share = inHistogram ? static_cast<double>(stats_.histogram[static_cast<std::size_t>(k)]) /
                                               std::max(stats_.games, 1)
                                         : 0.0;
        mine.points.append({static_cast<double>(bin), 100 * share});
        mineShares.push_back(share);
        // bestShares gets one entry per bin exactly when the note is empty, so it stays parallel
        // to mineShares.
        if (optimal_ && plot.note.isEmpty()) {
            bestShares.push_back(optimalShare(*optimal_, bin));
            best.points.append({static_cast<double>(bin), 100 * bestShares.back()});
        }
    }
    // The player's bars, 10 points wide, with the best play's outline over them.
    content.barWidth = width;
    content.series = {mine};
    if (!bestShares.empty()) content.series.append(best);
    content.accessibleName = tr("The spread of the scores in bins of 10 points, beside the best play's");
    // high is past the last bin, so high - 1 is the last score the plot covers.
    content.accessibleDescription = tr("From %1 to %2 points.").arg(locale_.toString(low), locale_.toString(high - 1));
    QStringList headings{tr("Points"), tr("Your games")};
    if (!bestShares.empty()) headings << tr("Best play");
    plot.table = {headings, static_cast<int>(mineShares.size()),
                  [this, low, width, mineShares, bestShares](int row, int column) -> QString {
                      const auto i = static_cast<std::size_t>(row);
                      const int bin = low + row * width;
                      //: A bin of scores: "240–249".
                      if (column == 0)
                          return tr("%1–%2").arg(locale_.toString(bin), locale_.toString(bin + width - 1));
                      // Column 2 exists only when the best play's column was added to the
                      // headings, so bestShares is never read when empty.
                      return percent(column == 1 ? mineShares[i] : bestShares[i]);
                  }};
    return plot;
}

// There is one entry per category in the order of ScoreCategory. The best play's bar is added only
// when its figures were read.
Plot StatisticsFigures::categories() const {
    Plot plot;
    plot.caption = tr("Ca&tegories");
    charts::ChartData& content = plot.content;
    content.yTitle = tr("Mean points");
    content.horizontal = true; // the categories' names read across
    Series mine{tr("Your mean"), Series::Style::Bars, {}, {}, 0};
    Series best{tr("Best play"), Series::Style::Bars, {}, {}, 1};
    for (std::size_t c = 0; c < categoryCount; ++c) {
        content.categories.append(categoryCaption(static_cast<ScoreCategory>(c)));
        mine.values.append(stats_.categoryMeans[c]);
        if (optimal_) best.values.append(optimal_->categoryMeans[c]);
    }
    content.series = {mine};
    if (optimal_) content.series.append(best);
    else plot.note = tr("The best play's figures could not be read.");
    content.accessibleName = tr("Each category's mean points, beside the best play's");
    QStringList headings{tr("Category"), tr("Your mean")};
    if (optimal_) headings << tr("Best play");
    // content is copied into the lambda. Column c reads series c - 1: column 1 the player's means,
    // column 2 the best play's.
    plot.table = {headings, static_cast<int>(categoryCount), [this, content](int row, int column) -> QString {
                      if (column == 0) return content.categories[row];
                      return number(content.series[column - 1].values[row]);
                  }};
    return plot;
}

// Only games with points given away recorded appear here. x is the stored game index plus 1, to
// match the game numbers elsewhere.
Plot StatisticsFigures::givenAway() const {
    Plot plot;
    plot.caption = tr("&Given away");
    charts::ChartData& content = plot.content;
    content.xTitle = tr("Game");
    content.yTitle = tr("Points given away");
    content.legend = false;
    Series points{tr("Points given away"), Series::Style::Points, {}, {}, 0};
    std::vector<QPointF> given;
    given.reserve(stats_.givenAway.size());
    for (const PlayerStatistics::GivenAway& g : stats_.givenAway) given.emplace_back(g.game + 1, g.points);
    points.points = drawnPoints(given);
    content.series = {points};
    content.accessibleName = tr("The points given away in each reviewed game");
    // The table keeps its headings but has zero rows, and the flag tells the window the chart has
    // nothing to draw.
    if (stats_.givenAway.empty()) {
        plot.empty = true;
        plot.note = tr("None of these games has a record of the points given away.");
    }
    plot.table = {{tr("Game"), tr("Date"), tr("Points given away")}, static_cast<int>(stats_.givenAway.size()),
                  [this](int row, int column) -> QString {
                      const PlayerStatistics::GivenAway& g = stats_.givenAway[static_cast<std::size_t>(row)];
                      switch (column) {
                      case 0: return locale_.toString(g.game + 1);
                      case 1: return date(static_cast<std::size_t>(g.game));
                      default: return locale_.toString(g.points);
                      }
                  }};
    // Each row names its game directly through the stored index, so a row can open that game's
    // review.
    plot.gameOfRow = [this](int row) {
        return static_cast<std::size_t>(stats_.givenAway[static_cast<std::size_t>(row)].game);
    };
    return plot;
}

} // namespace quorbel
