// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the coach says, worked out from the solved game: the hint for the
// dice on the table (the best move, marked, with its expected final score
// and what the next two options would cost) and the line after a person's
// decision (what it cost against the best). Texts in the player's language;
// the window shows them, speaks them and draws the marks.

#include <QCoreApplication>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "Coaching.h"
#include "Provider.h"
#include "Review.h"
#include "Strategy.h"

namespace quorbel {

struct Hint {
    QString text;
    HintMarks marks;
};

class Coach {
    Q_DECLARE_TR_FUNCTIONS(Coach)
public:
    // The hint for these dice and rolls left (0, 1 or 2) in the turn `plan`
    // was made for, with `pointsSoFar` on the card.
    static Hint hint(const strategy::TurnPlan& plan, int pointsSoFar, const Faces& dice, int rollsLeft);
    // Its text for the options, best first (at least one).
    static QString hintText(const std::vector<strategy::Option>& options, int pointsSoFar);

    // The line after a decision: what it cost against the best option, or
    // nothing (an empty text) when it was as good as the best.
    static QString costLine(const strategy::ReviewedDecision& reviewed);

    // An option in words ("hold 5 5 5", "score Threes for 9").
    static QString describe(const strategy::Option& option);

    // What a hint says when there is none to give.
    static QString rollFirst();
    static QString computersTurn();
    static QString othersTurn(const QString& name); // a person at another computer is on turn
    static QString stillSolving(double progress); // 0 to 1
    // What keeps the best play from being at hand at once, in plain words
    // for a message told once.
    static QString tableProblem(const strategy::ProviderProblem& problem);

    // The coach switched on or off, as told on its line.
    static QString switched(bool on);

    // Costs below this are no cost: the options tie.
    static constexpr double tie = 0.005;
};

} // namespace quorbel
