// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart of a reviewed game: the expected final score through the game
// (the start, then after every roll and every choice) against the final
// score, over the turns; and the same numbers as text, its text alternative.

#include <QStringList>

#include "charts/ChartData.h"
#include "Review.h"

namespace quorbel {

// The curve's x positions: the start at 0 and each turn's points spread
// evenly up to its end at the turn's number, so the axis counts turns.
QList<double> curvePositions(const strategy::GameReview& review);

// The chart: "Expected final score" as a line, "Final score" dashed across,
// and each "Costly choice" (one that gave costlyLoss or more away) as a
// point on the curve just after it.
charts::ChartData reviewChartData(const strategy::GameReview& review);

// The curve as lines of text: "Start: 254.6", "Turn 1, after the 1st roll:
// 251.3", "Turn 1, after hold 3 3: 251.3", ..., "Final score: 257".
QStringList curveLines(const strategy::GameReview& review);

} // namespace quorbel
