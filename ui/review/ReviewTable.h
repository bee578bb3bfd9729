// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decisions of a reviewed game, one row each: turn, roll, dice, the
// choice, the best choice where it was another, and the points given away.
// A row that gave a point or more away (costlyLoss) has a quiet tint. The arrows move through
// the rows (the table scrolls); a screen reader reads a row whole, as its
// first cell's text.

#include <QTreeWidget>

#include "Review.h"

namespace quorbel {

class ReviewTable : public QTreeWidget {
    Q_OBJECT
public:
    enum Column { Turn, Roll, Dice, Choice, Best, GivenAway, ColumnCount };
    // The exact points given away of each row, as Qt::UserRole of its
    // GivenAway cell.
    ReviewTable(const strategy::GameReview& review, QWidget* parent);

    // The width that shows every column whole, the scroll bar included.
    int naturalWidth() const;
    // The height that shows `rows` rows and the headings.
    int heightFor(int rows) const;
    // Whether row i is tinted as costly.
    bool isCostly(int row) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int contentWidth_[ColumnCount]{};
};

} // namespace quorbel
