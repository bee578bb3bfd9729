// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standings beside the scorecard in a game with others: every player's
// running total at all times, one row per player in seat order. A row shows
// the name whole (on up to three lines; only a longer one is shortened with
// "…"), below it a computer player's strength in small grey letters unless
// the name says it already, and the total at the right; the player on turn
// is marked by an arrow, a white band and bold type. A screen reader meets a
// list whose items read "Ann: 123 points, on turn".
//
// The widget holds four one-line rows at least, and grows to the rows'
// height. setRows is called on every render of the main window: it does
// nothing when nothing changed.

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

#include "Seats.h"

namespace quorbel {

struct StandingsRow {
    QString name;
    PlayerKind kind = PlayerKind::Person;
    int total = 0;
    bool onTurn = false;
    bool operator==(const StandingsRow&) const = default;
};

class StandingsRowView;

class StandingsList : public QWidget {
    Q_OBJECT
public:
    explicit StandingsList(QWidget* parent = nullptr);
    ~StandingsList() override;

    static constexpr int listWidth = 200;
    static constexpr int rowHeight = 24;
    static constexpr int margin = 4; // around the rows
    // The list always has room for this many one-line rows, so that the
    // players' panel keeps its look from two to four players; more rows,
    // and taller ones, make it taller.
    static constexpr int roomyRows = 4;

    // One row per player in seat order, at most four (more are not shown).
    void setRows(const std::vector<StandingsRow>& rows);
    const std::vector<StandingsRow>& rows() const { return rows_; }

    // The row views, for tests: row i's accessible name is what a screen
    // reader reads for it; the first rows().size() are shown.
    QWidget* rowView(std::size_t i) const;
    // What row i shows: its lines joined by line breaks, the total last.
    QString shownText(std::size_t i) const;

    // The table's scale: every size above, and the fonts, multiplied by it.
    void setScale(qreal scale);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void layOutRows();
    int px(int design) const { return qRound(design * scale_); }

    std::vector<StandingsRow> rows_;
    std::array<StandingsRowView*, maxPlayers> views_{};
    qreal scale_ = 1.0;
};

} // namespace quorbel
