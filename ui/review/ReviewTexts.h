// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words and numbers of a game's review, in the player's language: a
// roll's place in its turn, the dice, a choice ("hold 5 5 5", "score Threes
// 9", "five of a kind"), a decision's row read whole, and the final score
// explained so that the shown numbers add up.

#include <QCoreApplication>
#include <QString>

#include "Review.h"

namespace quorbel {

// A decision that gave this many points away or more is marked as costly,
// in the table and on the chart; smaller losses are only told.
inline constexpr double costlyLoss = 1.0;

// The final score explained in tenths of a point, as shown: the expected
// score and the points given away rounded to a tenth, and the luck whatever
// makes the shown numbers add up exactly (expected + luck - givenAway ==
// final), so that it differs from the exact luck by at most a tenth.
struct ShownExplanation {
    long long expected = 0, luck = 0, givenAway = 0; // tenths
    int finalScore = 0;
};
ShownExplanation shownExplanation(const strategy::GameReview& review);

class ReviewTexts {
    Q_DECLARE_TR_FUNCTIONS(ReviewTexts)
public:
    // The turn (1 to 13) a decision belongs to.
    static int turnOf(const strategy::RecordedDecision& d);
    // "1st", "2nd" or "3rd": the roll that gave a decision's dice.
    static QString roll(int rollsLeft);
    // The dice in ascending order, "1 3 5 5 5".
    static QString dice(const Faces& dice);
    // An option as a choice: "hold 5 5 5", "roll all dice", "score Threes 9",
    // "five of a kind".
    static QString choice(const strategy::Option& option);
    // Points with one decimal in the player's language ("9.1", "9,1").
    static QString points(double value);
    static QString tenths(long long tenths);
    // A decision's points given away: "—" when none, "< 0.1" below a tenth.
    static QString givenAway(double value);
    // The whole row as a screen reader reads it.
    static QString row(const strategy::ReviewedDecision& d);
};

} // namespace quorbel
