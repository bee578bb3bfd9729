// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The final score explained, as a sum a player can check by eye:
//
//   Expected at the start      254.6
//   Luck of the dice         + 11.5
//   Points given away        −  9.1
//   Final score              = 257
//
// The numbers shown add up exactly (see shownExplanation).

#include <QWidget>

#include "review/ReviewTexts.h"

class QLabel;

namespace quorbel {

class ReviewSummary : public QWidget {
    Q_OBJECT
public:
    ReviewSummary(const strategy::GameReview& review, QWidget* parent);

    const ShownExplanation& shown() const { return shown_; }
    // The sum as one sentence, for a screen reader.
    QString sentence() const;
    // The lines' values as shown, the sign apart: expected, luck, given
    // away, final.
    QLabel* values[4]{};
    QLabel* signs[4]{};

private:
    ShownExplanation shown_;
};

} // namespace quorbel
