// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics/StatisticsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <sstream>

#include "Fonts.h"
#include "HistoryAccess.h"
#include "Language.h"
#include "StoreAccess.h"
#include "WindowCommon.h"
#include "standings/PlayerWords.h"
#include "statistics/StatisticsFigures.h"

#include "statistics/StatisticsLook.h"

namespace quorbel {

using namespace statistics_look;

// What the history reader hands to the window's thread. chosen indexes players, or is -1 when
// there is no one. fault is set only when opening or reading the file threw. figures is made on
// the reader's thread for the chosen player, so the first player shown costs the window's thread
// nothing.
struct StatisticsWindow::Reading {
    std::unique_ptr<History> history;
    HistoryLines lines;
    std::vector<HistoryPlayer> players;
    int chosen = -1;
    std::unique_ptr<StatisticsFigures> figures;
    std::optional<StoreError> fault;
    bool unreadable = false; // the history cannot be read (told already)
};

// The window lives on this stack frame for the whole modal exec(). Its destructor joins the
// reader, so the thread never outlives it.
void showStatistics(QWidget* parent, HistoryAccess& history, const QString& player, ProviderSource provider) {
    installApplicationIcon();
    StatisticsWindow window(history, player, parent, optimalScores(), std::move(provider));
    centreOnScreen(&window, parent);
    window.exec();
}

// The widgets are built first, disabled and showing the reading note. Then either an empty Reading
// is presented at once, or a thread reads the file and posts its Reading back to present().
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
    abandonedBox = new QCheckBox(tr("Show &abandoned games"), this);
    abandonedBox->setObjectName(QStringLiteral("abandonedBox"));
    abandonedBox->setFont(tahoma(13));
    abandonedBox->setAccessibleName(QString(abandonedBox->text()).remove(QLatin1Char('&')));
    exportButton = button(this, "btnExport", tr("&Export CSV…"), exportSize);
    closeButton = button(this, "btnClose", tr("&Close"), closeSize);

    auto* top = new QHBoxLayout;
    top->addWidget(chooserLabel);
    top->addWidget(chooser);
    top->addSpacing(12);
    top->addWidget(abandonedBox);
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
    // Index 1 puts the line between the top row and the pages.
    layout->insertWidget(1, leftOut);

    // These stay disabled until present() has players to offer. Export also needs an opened
    // history.
    chooser->setEnabled(false);
    abandonedBox->setEnabled(false);
    exportButton->setEnabled(false);
    noneNote->setText(tr("Reading your history…"));
    pages->setCurrentWidget(noneNote);
    closeButton->setFocus();
    // This is connected while the chooser is still empty. present() fills it under a signal
    // blocker, so choose runs only for the user's picks or the explicit choose(-1).
    connect(chooser, &QComboBox::currentIndexChanged, this, &StatisticsWindow::choose);
    connect(abandonedBox, &QCheckBox::toggled, this, &StatisticsWindow::showAbandoned);
    adjustSize();

    // A history set aside in this run (told then) is not read again; a
    // history that has no file has no games yet (and none is made).
    std::optional<std::filesystem::path> file;
    // A missing file is no error. For example, exists() returning false with no error code gives
    // none = true and the note "No finished games yet". An error code from exists() keeps none
    // false, so read() meets the problem and reports it as a fault.
    bool none = history_.setAside();
    if (!none) {
        try {
            std::error_code error;
            file = History::defaultPath();
            none = !std::filesystem::exists(*file, error) && !error;
        } catch (const StoreError& e) {
            history_.readFailed(parent, e);
            // Only a StoreError is told here; any other exception just leaves the window with no
            // games.
            none = true;
        } catch (const std::exception&) {
            none = true;
        }
    }
    if (none || !file) {
        Reading nothing;
        // The note says the history is unreadable only when it has been set aside.
        nothing.unreadable = history_.setAside();
        present(std::move(nothing));
        return;
    }
    // The lambda copies the path, the name and the optimal scores, so the thread holds nothing of
    // the caller's. The record source calls back into the window, whose opened_ is set only in
    // present().
    reader_ = std::thread([this, path = *file, name = player.toStdString(), optimal] {
        Reading reading = read(path, name, optimal, [this](std::int64_t game, int seat) { return recordOf(game, seat); });
        // The queued call runs present() on the window's thread. Reading holds unique_ptrs and is
        // move-only, so it rides in a shared pointer to keep the posted lambda copyable. Qt drops
        // a queued call whose receiver has been deleted.
        QMetaObject::invokeMethod(
            this, [this, r = std::make_shared<Reading>(std::move(reading))]() mutable { present(std::move(*r)); },
            Qt::QueuedConnection);
    });
}

// The destructor joins the reader before any member it could post to is destroyed.
StatisticsWindow::~StatisticsWindow() {
    // The reader posts to this window: it is done before the window goes.
    if (reader_.joinable()) reader_.join();
}

// Static and run on the reader's thread, so it touches no member of the window.
StatisticsWindow::Reading StatisticsWindow::read(std::filesystem::path file, const std::string& player,
                                                 const std::optional<strategy::OptimalScores>& optimal,
                                                 RecordSource records) {
    Reading r;
    try {
        r.history = std::make_unique<History>(file, History::Use::Read);
        r.lines = readLines(*r.history);
    } catch (const StoreError& e) {
        // No half-opened history is handed over. That keeps opened_ null and Export disabled.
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
    // The first player is the default. The last person whose name matches overrides it. For
    // example, with [bot "Ann", person "Ann"] and player "Ann", chosen becomes 1.
    r.chosen = r.players.empty() ? -1 : 0;
    for (std::size_t i = 0; i < r.players.size(); ++i)
        if (r.players[i].name == player && r.players[i].kind == PlayerKind::Person) r.chosen = static_cast<int>(i);
    if (r.chosen >= 0)
        r.figures = std::make_unique<StatisticsFigures>(
            gamesOf(r.lines, r.players[static_cast<std::size_t>(r.chosen)].name), optimal, gameLocale(),
            std::move(records));
    return r;
}

// Runs on the window's thread, either from the constructor or as the reader's posted call. In the
// posted case the reader has already finished its work, so the join returns at once.
void StatisticsWindow::present(Reading reading) {
    if (reader_.joinable()) reader_.join();
    // The fault is told over the window's parent when there is one, as the main window tells it.
    if (reading.fault) history_.readFailed(parentWidget() ? parentWidget() : this, *reading.fault);
    opened_ = std::move(reading.history);
    lines_ = std::move(reading.lines);
    players_ = std::move(reading.players);
    noneNote->setText(reading.unreadable ? tr("Your history cannot be read, so there are no games to show.")
                                         : tr("No finished games yet"));
    // The left-out count is formatted with the game's locale. The singular has its own sentence.
    if (const std::size_t n = lines_.unreadable) {
        leftOut->setText(n == 1 ? tr("1 game in the history cannot be read and is left out.")
                                : tr("%1 games in the history cannot be read and are left out.")
                                      .arg(gameLocale().toString(static_cast<qulonglong>(n))));
        leftOut->show();
    }
    {
        // Blocked so that adding items and setting the index do not call choose(). An index of -1
        // leaves nothing chosen.
        const QSignalBlocker quiet(chooser);
        for (const HistoryPlayer& p : players_) chooser->addItem(shownName(QString::fromStdString(p.name), p.kind));
        chooser->setCurrentIndex(reading.chosen);
    }
    chooser->setEnabled(!players_.empty());
    abandonedBox->setEnabled(!players_.empty());
    exportButton->setEnabled(opened_ && !players_.empty());
    // Figures made on the reader's thread are used as they are. Without them, choose(-1) clears
    // the tabs and shows the note.
    if (reading.figures) {
        clearTabs();
        figures_ = std::move(reading.figures);
        figures_->showAbandoned(abandonedBox->isChecked());
        fillSummary();
        fillTabs(0);
        pages->setCurrentIndex(1);
    } else {
        choose(-1);
    }
    // The keys start at the chooser, or at Close when there is no one to choose.
    (players_.empty() ? static_cast<QWidget*>(closeButton) : chooser)->setFocus();
    adjustSize();
    // The size changed after the window was shown, so it is centred again.
    if (isVisible()) centreOnScreen(this, parentWidget());
    loaded_ = true;
    emit loaded();
}

// Called by the figures when a game's record is wanted. A store failure turns into "no record",
// which the Review button shows as a game that cannot be reviewed.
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
    // The figures are rebuilt from the lines already read; the file is not read again.
    figures_ = std::make_unique<StatisticsFigures>(
        gamesOf(lines_, players_[static_cast<std::size_t>(index)].name), optimal_, gameLocale(),
        [this](std::int64_t game, int seat) { return recordOf(game, seat); });
    figures_->showAbandoned(abandonedBox->isChecked());
    fillSummary();
    fillTabs(tab);
    pages->setCurrentIndex(1);
}

// Does nothing before figures exist or when there is no player.
void StatisticsWindow::showAbandoned(bool on) {
    if (!figures_) return;
    // The tables read from the figures: the tabs are made again, on the same tab.
    const int tab = tabs->currentIndex();
    clearTabs();
    figures_->showAbandoned(on);
    fillTabs(tab);
}

void StatisticsWindow::fillSummary() {
    auto* grid = static_cast<QGridLayout*>(summary->layout());
    // takeAt(0) until it returns null empties the grid. Both the widget and its layout item are
    // deleted, so no label from the previous player remains.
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
        // Each value is named by its row (value0, value1, …).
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


// A cancelled dialog returns an empty name and nothing is written.
void StatisticsWindow::askExport() {
    const QString file = QFileDialog::getSaveFileName(this, tr("Export CSV"),
                                                      QDir::home().filePath(QStringLiteral("quorbel-history.csv")),
                                                      tr("CSV files (*.csv);;All files (*)"));
    if (!file.isEmpty()) exportTo(file);
}

// The CSV is built in memory first, so a store failure never touches the file. QSaveFile replaces
// the target only on commit(), so a short write or a failed commit leaves any existing file as it
// was.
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
        // The write must report every byte written. Any step's failure takes its reason from the
        // save file.
        done = out.open(QIODevice::WriteOnly) &&
               out.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
               out.commit();
        if (!done) why = out.errorString();
    }
    // Every failure is told, with the native path and the reason on its own paragraph. The return
    // value also tells the caller.
    if (!done)
        QMessageBox::warning(this, QStringLiteral("Quorbel"),
                             tr("The history could not be exported to %1.").arg(QDir::toNativeSeparators(file)) +
                                 QStringLiteral("\n\n") + why);
    return done;
}

} // namespace quorbel
