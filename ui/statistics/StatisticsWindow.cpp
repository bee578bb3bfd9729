// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics/StatisticsWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <sstream>

#include "Fonts.h"
#include "HistoryAccess.h"
#include "Language.h"
#include "StoreAccess.h"
#include "WindowCommon.h"
#include "charts/Chart.h"
#include "standings/PlayerWords.h"
#include "statistics/StatisticsFigures.h"
#include "review/ReviewWindow.h"
#include "statistics/TextTableModel.h"

namespace quorbel {

namespace {

const QColor navy(0, 0, 128);
constexpr QSize chartMinSize{480, 290};
constexpr int tableRows = 4; // the table's rows in view, under its headings
constexpr QSize closeSize{94, 33};   // as the High Scores window's
constexpr QSize exportSize{150, 33}; // the caption's room in every language
constexpr QSize reviewSize{150, 33};
constexpr int reviewRoom = 40; // the button and the space above it

QFont tahoma(int pixels, bool bold = false) { return designFont("Tahoma", pixels, bold); }

// The face colour of the panels, as the High Scores window paints its own.
void paintFace(QWidget* panel) {
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QPalette().color(QPalette::Button));
    panel->setPalette(p);
    panel->setAutoFillBackground(true);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QSize size) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(tahoma(13, true));
    b->setMinimumSize(size);
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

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

struct StatisticsWindow::Reading {
    std::unique_ptr<History> history;
    HistoryLines lines;
    std::vector<HistoryPlayer> players;
    int chosen = -1;
    std::unique_ptr<StatisticsFigures> figures;
    std::optional<StoreError> fault;
    bool unreadable = false; // the history cannot be read (told already)
};

void showStatistics(QWidget* parent, HistoryAccess& history, const QString& player, ProviderSource provider) {
    installApplicationIcon();
    StatisticsWindow window(history, player, parent, optimalScores(), std::move(provider));
    centreOnScreen(&window, parent);
    window.exec();
}

StatisticsWindow::StatisticsWindow(HistoryAccess& history, const QString& player, QWidget* parent,
                                   const std::optional<strategy::OptimalScores>& optimal, ProviderSource provider)
    : QDialog(parent), history_(history), optimal_(optimal), provider_(std::move(provider)) {
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Quorbel - Statistics"));
    setFont(tahoma(11));
    fillBackground(this, windowColour);

    auto* chooserLabel = new QLabel(tr("&Player:"), this);
    chooserLabel->setObjectName(QStringLiteral("chooserLabel"));
    chooserLabel->setFont(tahoma(13, true));
    chooser = new QComboBox(this);
    chooser->setObjectName(QStringLiteral("chooser"));
    chooser->setFont(tahoma(13));
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    chooserLabel->setBuddy(chooser);
    exportButton = button(this, "btnExport", tr("&Export CSV…"), exportSize);
    closeButton = button(this, "btnClose", tr("&Close"), closeSize);

    auto* top = new QHBoxLayout;
    top->addWidget(chooserLabel);
    top->addWidget(chooser);
    top->addStretch(1);
    top->addWidget(exportButton);
    top->addWidget(closeButton);

    pages = new QStackedWidget(this);
    noneNote = new QLabel(pages);
    noneNote->setObjectName(QStringLiteral("noneNote"));
    noneNote->setAlignment(Qt::AlignCenter);
    noneNote->setWordWrap(true);
    noneNote->setFont(tahoma(16, true));
    noneNote->setMinimumSize(chartMinSize);
    pages->addWidget(noneNote);
    auto* figuresPage = new QWidget(pages);
    auto* figuresLayout = new QHBoxLayout(figuresPage);
    figuresLayout->setContentsMargins(0, 0, 0, 0);
    summary = new QWidget(figuresPage);
    summary->setObjectName(QStringLiteral("summary"));
    paintFace(summary);
    new QGridLayout(summary);
    tabs = new QTabWidget(figuresPage);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setFont(tahoma(13));
    figuresLayout->addWidget(summary, 0, Qt::AlignTop);
    figuresLayout->addWidget(tabs, 1);
    pages->addWidget(figuresPage);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages, 1);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(exportButton, &QPushButton::clicked, this, &StatisticsWindow::askExport);
    // A chart is made when its tab is first shown: each costs its drawing
    // library's time, and most visits look at one or two.
    connect(tabs, &QTabWidget::currentChanged, this, &StatisticsWindow::showChart);

    leftOut = new QLabel(this);
    leftOut->setObjectName(QStringLiteral("leftOut"));
    leftOut->setWordWrap(true);
    leftOut->setFont(tahoma(13));
    leftOut->hide();
    layout->insertWidget(1, leftOut);

    chooser->setEnabled(false);
    exportButton->setEnabled(false);
    noneNote->setText(tr("Reading your history…"));
    pages->setCurrentWidget(noneNote);
    closeButton->setFocus();
    connect(chooser, &QComboBox::currentIndexChanged, this, &StatisticsWindow::choose);
    adjustSize();

    // A history set aside in this run (told then) is not read again; a
    // history that has no file has no games yet (and none is made).
    std::optional<std::filesystem::path> file;
    bool none = history_.setAside();
    if (!none) {
        try {
            std::error_code error;
            file = History::defaultPath();
            none = !std::filesystem::exists(*file, error) && !error;
        } catch (const StoreError& e) {
            history_.readFailed(parent, e);
            none = true;
        } catch (const std::exception&) {
            none = true;
        }
    }
    if (none || !file) {
        Reading nothing;
        nothing.unreadable = history_.setAside();
        present(std::move(nothing));
        return;
    }
    reader_ = std::thread([this, path = *file, name = player.toStdString(), optimal] {
        Reading reading = read(path, name, optimal, [this](std::int64_t game, int seat) { return recordOf(game, seat); });
        QMetaObject::invokeMethod(
            this, [this, r = std::make_shared<Reading>(std::move(reading))]() mutable { present(std::move(*r)); },
            Qt::QueuedConnection);
    });
}

StatisticsWindow::~StatisticsWindow() {
    // The reader posts to this window: it is done before the window goes.
    if (reader_.joinable()) reader_.join();
}

StatisticsWindow::Reading StatisticsWindow::read(std::filesystem::path file, const std::string& player,
                                                 const std::optional<strategy::OptimalScores>& optimal,
                                                 RecordSource records) {
    Reading r;
    try {
        r.history = std::make_unique<History>(file, History::Use::Read);
        r.lines = readLines(*r.history);
    } catch (const StoreError& e) {
        r.history.reset();
        r.lines = {};
        r.fault = e;
        r.unreadable = true;
        return r;
    } catch (const std::exception& e) {
        r.history.reset();
        r.fault = StoreError(e.what(), StoreError::Problem::Refused, file);
        r.unreadable = true;
        return r;
    }
    r.players = playersIn(r.lines);
    r.chosen = r.players.empty() ? -1 : 0;
    for (std::size_t i = 0; i < r.players.size(); ++i)
        if (r.players[i].name == player && r.players[i].kind == PlayerKind::Person) r.chosen = static_cast<int>(i);
    if (r.chosen >= 0)
        r.figures = std::make_unique<StatisticsFigures>(
            gamesOf(r.lines, r.players[static_cast<std::size_t>(r.chosen)].name), optimal, gameLocale(),
            std::move(records));
    return r;
}

void StatisticsWindow::present(Reading reading) {
    if (reader_.joinable()) reader_.join();
    if (reading.fault) history_.readFailed(parentWidget() ? parentWidget() : this, *reading.fault);
    opened_ = std::move(reading.history);
    lines_ = std::move(reading.lines);
    players_ = std::move(reading.players);
    noneNote->setText(reading.unreadable ? tr("Your history cannot be read, so there are no games to show.")
                                         : tr("No finished games yet"));
    if (const std::size_t n = lines_.unreadable) {
        leftOut->setText(n == 1 ? tr("1 game in the history cannot be read and is left out.")
                                : tr("%1 games in the history cannot be read and are left out.")
                                      .arg(gameLocale().toString(static_cast<qulonglong>(n))));
        leftOut->show();
    }
    {
        const QSignalBlocker quiet(chooser);
        for (const HistoryPlayer& p : players_) chooser->addItem(shownName(QString::fromStdString(p.name), p.kind));
        chooser->setCurrentIndex(reading.chosen);
    }
    chooser->setEnabled(!players_.empty());
    exportButton->setEnabled(opened_ && !players_.empty());
    if (reading.figures) {
        clearTabs();
        figures_ = std::move(reading.figures);
        fillSummary();
        fillTabs(0);
        pages->setCurrentIndex(1);
    } else {
        choose(-1);
    }
    // The keys start at the chooser, or at Close when there is no one to choose.
    (players_.empty() ? static_cast<QWidget*>(closeButton) : chooser)->setFocus();
    adjustSize();
    if (isVisible()) centreOnScreen(this, parentWidget());
    loaded_ = true;
    emit loaded();
}

std::optional<std::string> StatisticsWindow::recordOf(std::int64_t game, int seat) {
    try {
        return opened_ ? opened_->recordOf(game, seat) : std::nullopt;
    } catch (const StoreError&) {
        return std::nullopt; // told as a record that cannot be reviewed
    }
}

void StatisticsWindow::choose(int index) {
    // The tables read from the figures: they go first.
    const int tab = tabs->currentIndex();
    clearTabs();
    if (index < 0 || static_cast<std::size_t>(index) >= players_.size()) {
        figures_.reset();
        pages->setCurrentWidget(noneNote);
        return;
    }
    figures_ = std::make_unique<StatisticsFigures>(
        gamesOf(lines_, players_[static_cast<std::size_t>(index)].name), optimal_, gameLocale(),
        [this](std::int64_t game, int seat) { return recordOf(game, seat); });
    fillSummary();
    fillTabs(tab);
    pages->setCurrentIndex(1);
}

void StatisticsWindow::fillSummary() {
    auto* grid = static_cast<QGridLayout*>(summary->layout());
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int row = 0;
    for (const StatisticsFigures::Line& line : figures_->summary()) {
        auto* label = new QLabel(line.label, summary);
        label->setFont(tahoma(13, true));
        auto* value = new QLabel(line.value, summary);
        value->setFont(tahoma(13));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setObjectName(QStringLiteral("value%1").arg(row));
        //: A line of the statistics as a screen reader reads it: "Mean score: 243.5".
        const QString spoken = tr("%1: %2").arg(line.label, line.value);
        label->setAccessibleName(spoken);
        value->setAccessibleName(spoken);
        grid->addWidget(label, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
}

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

void StatisticsWindow::askExport() {
    const QString file = QFileDialog::getSaveFileName(this, tr("Export CSV"),
                                                      QDir::home().filePath(QStringLiteral("quorbel-history.csv")),
                                                      tr("CSV files (*.csv);;All files (*)"));
    if (!file.isEmpty()) exportTo(file);
}

bool StatisticsWindow::exportTo(const QString& file) {
    std::ostringstream csv;
    QString why;
    bool done = false;
    if (!opened_) {
        why = tr("Your history cannot be read.");
    } else {
        try {
            opened_->exportCsv(csv);
            done = true;
        } catch (const StoreError& e) {
            why = StoreAccess::reason(e); // the export's own message tells it
        }
    }
    if (done) {
        const std::string bytes = csv.str();
        QSaveFile out(file);
        done = out.open(QIODevice::WriteOnly) &&
               out.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
               out.commit();
        if (!done) why = out.errorString();
    }
    if (!done)
        QMessageBox::warning(this, QStringLiteral("Quorbel"),
                             tr("The history could not be exported to %1.").arg(QDir::toNativeSeparators(file)) +
                                 QStringLiteral("\n\n") + why);
    return done;
}

} // namespace quorbel
