// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/ReviewTable.h"

#include <QHeaderView>
#include <QScrollBar>

#include "main/MainLook.h"
#include "review/ReviewTexts.h"

namespace quorbel {

namespace {

// The tint of a costly row: a pale amber that leaves the text legible.
const QColor costlyTint(0xFF, 0xF1, 0xC8);
const QColor costlyText(0x99, 0x33, 0x00);
constexpr int rowPadding = 8; // above and below a row's text together
constexpr int columnGap = 10;  // between one column's text and the next

} // namespace

ReviewTable::ReviewTable(const strategy::GameReview& review, QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("reviewTable"));
    setAccessibleName(tr("Decisions"));
    setFont(look::tahoma(13));
    header()->setFont(look::tahoma(13, true));
    setColumnCount(ColumnCount);
    setHeaderLabels({tr("Turn"), tr("Roll"), tr("Dice"), tr("Choice"), tr("Best choice"), tr("Given away")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabKeyNavigation(false); // Tab leaves the table
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    int lastTurn = 0;
    QList<QTreeWidgetItem*> items;
    for (const strategy::ReviewedDecision& d : review.decisions) {
        auto* item = new QTreeWidgetItem;
        const int turn = ReviewTexts::turnOf(d.decision);
        // The turn is written on its first row only, so the turns stand apart.
        if (turn != lastTurn) item->setText(Turn, QString::number(turn));
        lastTurn = turn;
        item->setText(Roll, ReviewTexts::roll(d.decision.rollsLeft));
        item->setText(Dice, ReviewTexts::dice(d.decision.dice));
        item->setText(Choice, ReviewTexts::choice(d.chosen));
        if (d.givenAway > 0) item->setText(Best, ReviewTexts::choice(d.best));
        item->setText(GivenAway, ReviewTexts::givenAway(d.givenAway));
        item->setData(GivenAway, Qt::UserRole, d.givenAway);
        item->setSizeHint(Turn, QSize(0, fontMetrics().height() + rowPadding));
        item->setTextAlignment(Turn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(GivenAway, Qt::AlignRight | Qt::AlignVCenter);
        // The cursor stays in the first column as the arrows move it; that
        // cell reads the whole row.
        item->setData(Turn, Qt::AccessibleTextRole, ReviewTexts::row(d));
        if (d.givenAway >= costlyLoss) {
            for (int c = 0; c < ColumnCount; ++c) item->setBackground(c, costlyTint);
            item->setForeground(GivenAway, costlyText);
        }
        items << item;
    }
    addTopLevelItems(items);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < ColumnCount; ++c)
        contentWidth_[c] = std::max(sizeHintForColumn(c), header()->sectionSizeHint(c)) + columnGap;
    if (!items.isEmpty()) setCurrentItem(items.front());
}

bool ReviewTable::isCostly(int row) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && item->background(Choice).style() != Qt::NoBrush;
}

int ReviewTable::naturalWidth() const {
    int width = 0;
    for (int w : contentWidth_) width += w;
    return width + verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 2;
}

void ReviewTable::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    // Every column as wide as its widest text; the room beyond that goes to
    // the two columns of choices.
    const int extra = std::max(0, width() - naturalWidth());
    for (int c = 0; c < ColumnCount; ++c)
        header()->resizeSection(c, contentWidth_[c] + (c == Choice ? extra - extra / 2 : c == Best ? extra / 2 : 0));
}

int ReviewTable::heightFor(int rows) const {
    const int row = topLevelItemCount() ? sizeHintForRow(0) : fontMetrics().height() + 4;
    return header()->sizeHint().height() + rows * row + 2 * frameWidth();
}

} // namespace quorbel
