// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window's tabs: one plot each, its numbers as a table, the
// chart made when the tab is first shown, and the Review Game button under
// a table whose rows are games.

#include "statistics/StatisticsWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QComboBox>

#include <algorithm>

#include "charts/Chart.h"
#include "review/ReviewWindow.h"
#include "statistics/StatisticsLook.h"
#include "statistics/TextTableModel.h"

namespace quorbel {

using namespace statistics_look;

namespace {

// The columns share the table's width, except the widest, which keeps the
// room of its texts (a date): sized from the heading and the first and last
// rows, so a long history costs nothing.
void fitColumns(QTableView* view, const TextTable& table) {
    QHeaderView* header = view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    const QFontMetrics cells(view->font());
    constexpr int sampled = 50, padding = 16;
    int widest = -1, room = 0;
    for (int c = 0; c < static_cast<int>(table.headings.size()); ++c) {
        int w = header->fontMetrics().horizontalAdvance(table.headings[c]);
        for (int r = 0; r < table.rows; ++r) {
            if (r == sampled && table.rows > 2 * sampled) r = table.rows - sampled;
            w = std::max(w, cells.horizontalAdvance(table.cell(r, c)));
        }
        if (w > room) widest = c, room = w;
    }
    if (widest < 0) return;
    header->setSectionResizeMode(widest, QHeaderView::Fixed);
    header->resizeSection(widest, room + padding);
}

// One plot's tab: a note when part of the plot is missing and its numbers
// as a table; the chart goes above them when the tab is first shown.
QWidget* plotPage(const Plot& plot, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    if (!plot.empty) {
        // The chart's room, kept while it is not made yet.
        auto* room = new QWidget(page);
        room->setObjectName(QStringLiteral("chartRoom"));
        // A list of games has the Review Game button under it: its chart
        // gives up that room, so that the window keeps its height.
        room->setMinimumSize(plot.gameOfRow ? chartMinSize - QSize(0, reviewRoom) : chartMinSize);
        auto* roomLayout = new QVBoxLayout(room);
        roomLayout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(room, 1);
    }
    if (!plot.note.isEmpty()) {
        auto* note = new QLabel(plot.note, page);
        note->setObjectName(QStringLiteral("note"));
        note->setWordWrap(true);
        note->setFont(tahoma(13));
        layout->addWidget(note, plot.empty ? 1 : 0);
    }
    if (plot.table.rows > 0) {
        auto* view = new QTableView(page);
        view->setObjectName(QStringLiteral("numbers"));
        view->setModel(new TextTableModel(plot.table, view));
        view->setAccessibleName(plot.content.accessibleName);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setTabKeyNavigation(false); // Tab leaves the table; the arrows move in it
        view->verticalHeader()->setVisible(false);
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
        fitColumns(view, plot.table);
        view->setFixedHeight(view->horizontalHeader()->sizeHint().height() +
                             tableRows * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth());
        layout->addWidget(view);
    }
    return page;
}

} // namespace

void StatisticsWindow::clearTabs() {
    const QSignalBlocker quiet(tabs); // no chart for a tab on its way out
    while (tabs->count() > 0) {
        QWidget* page = tabs->widget(0);
        tabs->removeTab(0);
        delete page;
    }
    plots_.clear();
}

void StatisticsWindow::fillTabs(int current) {
    const QSignalBlocker quiet(tabs); // the chart of the tab shown is made below
    plots_ = figures_->plots();
    for (const Plot& plot : plots_) {
        QWidget* page = plotPage(plot, tabs);
        if (plot.gameOfRow) addReviewButton(page, plot);
        tabs->addTab(page, plot.caption);
    }
    tabs->setCurrentIndex(std::max(current, 0));
    showChart(tabs->currentIndex());
}

void StatisticsWindow::showChart(int tab) {
    if (tab < 0 || static_cast<std::size_t>(tab) >= plots_.size()) return;
    auto* room = tabs->widget(tab)->findChild<QWidget*>(QStringLiteral("chartRoom"));
    if (!room || !room->layout()->isEmpty()) return;
    QWidget* chart = charts::makeChart(plots_[static_cast<std::size_t>(tab)].content, room);
    chart->setObjectName(QStringLiteral("chart"));
    room->layout()->addWidget(chart);
}

void StatisticsWindow::addReviewButton(QWidget* page, const Plot& plot) {
    auto* view = page->findChild<QTableView*>(QStringLiteral("numbers"));
    if (!view) return; // no games listed
    QPushButton* reviewButton = button(page, "btnReview", tr("Re&view Game"), reviewSize);
    // Why a game cannot be reviewed, beside the button, for every player.
    auto* why = new QLabel(page);
    why->setObjectName(QStringLiteral("reviewNote"));
    why->setFont(tahoma(13));
    why->setWordWrap(true);
    why->setTextFormat(Qt::PlainText);
    auto* row = new QHBoxLayout;
    row->addWidget(why, 1);
    row->addWidget(reviewButton);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(row);

    // The game of the table's current row; a row made current (the table
    // given the focus makes its first row current) is shown selected.
    const std::function<std::size_t(int)> gameOfRow = plot.gameOfRow;
    const auto chosen = [view, gameOfRow]() -> std::optional<std::size_t> {
        const QModelIndex current = view->currentIndex();
        return current.isValid() ? std::optional(gameOfRow(current.row())) : std::nullopt;
    };
    const auto follow = [this, view, reviewButton, why, chosen] {
        const std::optional<std::size_t> game = chosen();
        if (game) view->selectRow(view->currentIndex().row());
        const QString reason = game ? figures_->unreviewable(*game) : tr("Choose a game in the table to review it.");
        reviewButton->setEnabled(reason.isEmpty());
        reviewButton->setToolTip(reason);
        reviewButton->setAccessibleDescription(reason);
        why->setText(reason);
    };
    follow();
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, reviewButton, follow);
    connect(reviewButton, &QPushButton::clicked, this, [this, chosen] {
        if (const std::optional<std::size_t> game = chosen()) review(*game);
    });
    // Enter or a double click on a row: the button's press.
    connect(view, &QAbstractItemView::activated, reviewButton, [reviewButton] {
        if (reviewButton->isEnabled()) reviewButton->click();
    });
}

void StatisticsWindow::review(std::size_t game) {
    const std::optional<strategy::GameRecord> record = figures_ ? figures_->record(game) : std::nullopt;
    if (!record || !provider_) return;
    showReview(this, chooser->currentText(), *record, provider_());
}

} // namespace quorbel
