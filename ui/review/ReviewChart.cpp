// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/ReviewChart.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "review/ReviewTexts.h"

namespace quorbel {

// Walks runs of consecutive decisions that share a turn. Each decision takes two x positions,
// after its roll and after its choice, spread evenly over (turn - 1, turn]. For example, turn 3
// with three decisions gives steps 6 and x = 2 + 1/6, 2 + 2/6, ..., 3.
QList<double> curvePositions(const strategy::GameReview& review) {
    QList<double> x{0.0};
    const auto& ds = review.decisions;
    for (std::size_t first = 0; first < ds.size();) {
        const int turn = ReviewTexts::turnOf(ds[first].decision);
        std::size_t end = first;
        while (end < ds.size() && ReviewTexts::turnOf(ds[end].decision) == turn) ++end;
        const double steps = 2.0 * static_cast<double>(end - first);
        for (int k = 1; k <= static_cast<int>(steps); ++k) x << turn - 1 + k / steps;
        first = end;
    }
    return x;
}

charts::ChartData reviewChartData(const strategy::GameReview& review) {
    charts::ChartData content;
    content.xTitle = QCoreApplication::translate("ReviewChart", "Turn");
    content.yTitle = QCoreApplication::translate("ReviewChart", "Points");
    content.integerX = true;
    const QList<double> x = curvePositions(review);
    charts::Series curve{QCoreApplication::translate("ReviewChart", "Expected final score"),
                         charts::Series::Style::Line, {}, {}, 0};
    // low and high start at the final score, so the y range also covers the dashed final line.
    double low = review.finalScore, high = review.finalScore;
    for (std::size_t i = 0; i < review.expected.size(); ++i) {
        // Expected value i pairs with position i: 0 is the start, 2k + 1 is after decision k's
        // roll, and 2k + 2 is after its choice. QList::value gives 0.0 past the end.
        curve.points << QPointF(x.value(static_cast<qsizetype>(i)), review.expected[i]);
        low = std::min(low, review.expected[i]);
        high = std::max(high, review.expected[i]);
    }
    const double end = x.isEmpty() ? 0.0 : x.back();
    charts::Series finalLine{QCoreApplication::translate("ReviewChart", "Final score"), charts::Series::Style::Dashed,
                         {QPointF(0, review.finalScore), QPointF(end, review.finalScore)}, {}, 2};
    charts::Series costly{QCoreApplication::translate("ReviewChart", "Costly choice"),
                          charts::Series::Style::Points, {}, {}, 1};
    // Decision i's choice is curve point 2i + 2, so its mark sits on the curve just after that
    // choice.
    for (std::size_t i = 0; i < review.decisions.size(); ++i)
        if (review.decisions[i].givenAway >= costlyLoss)
            costly.points << curve.points.value(static_cast<qsizetype>(2 * i + 2));
    content.series << curve << finalLine;
    if (!costly.points.isEmpty()) content.series << costly;
    // Room after the last turn: a costly last choice's mark is drawn whole.
    content.xRange = charts::Range{0, std::max(1.0, end) + 0.3};
    // Whole tens around the data, so the curve never touches the frame.
    content.yRange = charts::Range{std::floor(low / 10.0) * 10.0 - 10.0, std::ceil(high / 10.0) * 10.0 + 10.0};
    content.accessibleName = QCoreApplication::translate("ReviewChart", "Expected final score through the game");
    content.accessibleDescription = curveLines(review).join(QStringLiteral("; "));
    return content;
}

// Gives the start, then two lines per decision, then the final score: 2n + 2 lines, in the same
// order as the curve's points.
QStringList curveLines(const strategy::GameReview& review) {
    QStringList lines;
    lines << QCoreApplication::translate("ReviewChart", "Start: %1").arg(ReviewTexts::points(review.expectedAtStart));
    for (const strategy::ReviewedDecision& d : review.decisions) {
        const QString turn = QString::number(ReviewTexts::turnOf(d.decision));
        //: A point of the chart: "Turn 1, after the 1st roll: 251.3".
        lines << QCoreApplication::translate("ReviewChart", "Turn %1, after the %2 roll: %3")
                     .arg(turn, ReviewTexts::roll(d.decision.rollsLeft), ReviewTexts::points(d.expectedAfterRoll));
        //: A point of the chart: "Turn 1, after hold 3 3: 251.3".
        lines << QCoreApplication::translate("ReviewChart", "Turn %1, after %2: %3")
                     .arg(turn, ReviewTexts::choice(d.chosen), ReviewTexts::points(d.expectedAfterChoice));
    }
    lines << QCoreApplication::translate("ReviewChart", "Final score: %1").arg(review.finalScore);
    return lines;
}

} // namespace quorbel
