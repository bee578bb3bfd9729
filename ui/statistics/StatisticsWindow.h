// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's statistics, read from the history of every finished game.

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <thread>
#include <optional>
#include <vector>

#include "OptimalScores.h"
#include "Statistics.h"
#include "statistics/StatisticsFigures.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace quorbel {

namespace strategy {
class StrategyProvider;
}

class HistoryAccess;

// The solved game, asked for only when a review opens.
using ProviderSource = std::function<strategy::StrategyProvider&()>;

// Shows the statistics window over `parent`, for `player` first (the
// remembered name; the window's chooser offers everyone in the history).
// A game of the tables that list games is reviewed with `provider`'s strategy.
void showStatistics(QWidget* parent, HistoryAccess& history, const QString& player, ProviderSource provider);

// The window: a chooser of players, the chosen player's figures as text, and
// the plots in tabs, each with its numbers as a table beside the chart. The
// history is read when the window is made (never before), on a thread of its
// own, so that every window keeps painting while 100,000 games are read: the
// window says it is reading, then shows the figures (loaded() is emitted).
// A history that cannot be read is told once, as recording tells it, and
// the window then shows no games; games that cannot be read are left out
// and counted in a line over the figures.
//
// The tables whose rows are games (every score, the points given away) have
// a Review Game button under them: it reviews the game of the table's current
// row (as do Enter and a double click on a row), and is disabled, saying why,
// for a game without a record that can be reviewed. Without a provider
// nothing is reviewed.
//
// The games abandoned (left for a new game before their end) are in no
// figure; Show Abandoned Games lists them, marked, in the table of every
// score, where they cannot be reviewed.
class StatisticsWindow final : public QDialog {
    Q_OBJECT
public:
    StatisticsWindow(HistoryAccess& history, const QString& player, QWidget* parent,
                     const std::optional<strategy::OptimalScores>& optimal, ProviderSource provider = {});
    ~StatisticsWindow() override;

    // Writes the history as CSV to `file`; a failure is told over the window.
    bool exportTo(const QString& file);

    // The chosen player's figures; null when there are none to show (or
    // while the history is being read).
    const StatisticsFigures* figures() const { return figures_.get(); }
    // True once the history was read (or found unreadable) and shown.
    bool isLoaded() const { return loaded_; }

    QComboBox* chooser = nullptr;       // the players, persons first
    QCheckBox* abandonedBox = nullptr;  // "Show abandoned games": off at first
    QStackedWidget* pages = nullptr;    // the figures, or the note of none
    QLabel* noneNote = nullptr;         // "No finished games yet" (or why none can be read, or reading)
    QLabel* leftOut = nullptr;          // the games that cannot be read, when there are any
    QWidget* summary = nullptr;         // the figures as text: a label per line
    QTabWidget* tabs = nullptr;         // one plot per tab
    QPushButton* exportButton = nullptr;
    QPushButton* closeButton = nullptr;

signals:
    void loaded();

private:
    struct Reading;
    static Reading read(std::filesystem::path file, const std::string& player,
                        const std::optional<strategy::OptimalScores>& optimal, RecordSource records);
    void present(Reading reading);
    std::optional<std::string> recordOf(std::int64_t game, int seat);
    void choose(int index);
    void showAbandoned(bool on);
    void fillSummary();
    void clearTabs();
    void fillTabs(int current);
    void showChart(int tab);
    void addReviewButton(QWidget* page, const Plot& plot);
    void review(std::size_t game);
    void askExport();

    HistoryAccess& history_;
    std::optional<strategy::OptimalScores> optimal_;
    ProviderSource provider_;
    std::thread reader_;               // reads the history, then hands it over
    std::unique_ptr<History> opened_;  // the reader's connection, once it is done
    HistoryLines lines_;
    bool loaded_ = false;
    std::vector<HistoryPlayer> players_;
    std::unique_ptr<StatisticsFigures> figures_;
    std::vector<Plot> plots_; // the tabs' plots, in order
};

} // namespace quorbel
