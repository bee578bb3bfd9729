// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's statistics, read from the history of every finished game.

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "OptimalScores.h"
#include "Statistics.h"
#include "statistics/StatisticsFigures.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace quorbel {

class HistoryAccess;

// Shows the statistics window over `parent`, for `player` first (the
// remembered name; the window's chooser offers everyone in the history).
void showStatistics(QWidget* parent, HistoryAccess& history, const QString& player);

// The window: a chooser of players, the chosen player's figures as text, and
// the plots in tabs, each with its numbers as a table beside the chart. The
// history is read when the window is made (never before): a history that
// cannot be read is told once, as recording tells it, and the window then
// shows no games.
class StatisticsWindow final : public QDialog {
    Q_OBJECT
public:
    StatisticsWindow(HistoryAccess& history, const QString& player, QWidget* parent,
                     const std::optional<strategy::OptimalScores>& optimal);
    ~StatisticsWindow() override;

    // Writes the history as CSV to `file`; a failure is told over the window.
    bool exportTo(const QString& file);

    // The chosen player's figures; null when there are none to show.
    const StatisticsFigures* figures() const { return figures_.get(); }

    QComboBox* chooser = nullptr;       // the players, persons first
    QStackedWidget* pages = nullptr;    // the figures, or the note of none
    QLabel* noneNote = nullptr;         // "No finished games yet" (or why none can be read)
    QWidget* summary = nullptr;         // the figures as text: a label per line
    QTabWidget* tabs = nullptr;         // one plot per tab
    QPushButton* exportButton = nullptr;
    QPushButton* closeButton = nullptr;

private:
    void choose(int index);
    void fillSummary();
    void clearTabs();
    void fillTabs(int current);
    void showChart(int tab);
    void askExport();

    HistoryAccess& history_;
    std::optional<strategy::OptimalScores> optimal_;
    std::vector<RecordedGame> games_;
    std::vector<HistoryPlayer> players_;
    std::unique_ptr<StatisticsFigures> figures_;
    std::vector<Plot> plots_; // the tabs' plots, in order
};

} // namespace quorbel
