// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/ReviewSummary.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include <cstdlib>

#include "main/MainLook.h"

namespace quorbel {

namespace {

const QString plus = QStringLiteral("+");
// Uses the typographic minus sign rather than a hyphen.
const QString minus = QStringLiteral("\u2212");

} // namespace

// shown_ is set in the initializer list, because the label texts built in the body read it.
ReviewSummary::ReviewSummary(const strategy::GameReview& review, QWidget* parent)
    : QWidget(parent), shown_(shownExplanation(review)) {
    setObjectName(QStringLiteral("reviewSummary"));
    const QString captions[4] = {tr("Expected at the start"), tr("Luck of the dice"), tr("Points given away"),
                                 tr("Final score")};
    // The start row has no sign. Luck takes its own sign and shows its magnitude: -115 tenths
    // gives "−" and "11.5". Points given away always take a minus, and the total takes "=".
    const QString signTexts[4] = {QString(), shown_.luck < 0 ? minus : plus, minus, QStringLiteral("=")};
    const QString valueTexts[4] = {ReviewTexts::tenths(shown_.expected), ReviewTexts::tenths(std::llabs(shown_.luck)),
                                   ReviewTexts::tenths(shown_.givenAway), QString::number(shown_.finalScore)};
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < 4; ++i) {
        // Rows 0 to 2 hold the three terms, row 3 holds the rule, and row 4 holds the final score.
        const int row = i < 3 ? i : 4; // a rule above the final score
        const bool total = i == 3;
        auto* caption = new QLabel(captions[i], this);
        signs[i] = new QLabel(signTexts[i], this);
        values[i] = new QLabel(valueTexts[i], this);
        // Only the final-score row is bold.
        for (QLabel* l : {caption, signs[i], values[i]}) l->setFont(look::tahoma(16, total));
        signs[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(caption, row, 0);
        grid->addWidget(signs[i], row, 1);
        grid->addWidget(values[i], row, 2);
    }
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    grid->addWidget(rule, 3, 0, 1, 3);
    // The stretch goes on the empty row 5, so extra height collects below and the sum stays packed
    // at the top.
    grid->setRowStretch(5, 1);
    setAccessibleName(sentence());
}

// Uses the same rounded numbers and signs as the labels, so the spoken sum matches the one on
// screen.
QString ReviewSummary::sentence() const {
    //: The final score explained, read whole: "Expected at the start 254.6, luck of the dice +11.5,
    //: points given away 9.1: final score 257."
    return tr("Expected at the start %1, luck of the dice %2, points given away %3: final score %4.")
        .arg(ReviewTexts::tenths(shown_.expected),
             (shown_.luck < 0 ? minus : plus) + ReviewTexts::tenths(std::llabs(shown_.luck)),
             ReviewTexts::tenths(shown_.givenAway), QString::number(shown_.finalScore));
}

} // namespace quorbel
