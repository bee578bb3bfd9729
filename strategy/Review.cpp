// SPDX-License-Identifier: GPL-3.0-or-later
#include "Review.h"

#include <algorithm>
#include <stdexcept>

namespace quorbel::strategy {

namespace {

bool matches(const Option& o, const Choice& c) {
    switch (c.kind) {
    case Choice::Kind::Keep: return o.kind == Option::Kind::Keep && o.keep == c.keep;
    case Choice::Kind::Commit: return o.kind == Option::Kind::Commit && o.category == c.category;
    // FiveOfAKind is matched by kind alone, comparing no dice or category.
    case Choice::Kind::FiveOfAKind: return o.kind == Option::Kind::FiveOfAKind;
    }
    return false;
}

} // namespace

ReviewedDecision reviewDecision(const TurnPlan& plan, const RecordedDecision& d) {
    // find_if takes the first option that matches the recorded choice.
    const std::vector<Option> options = plan.options(d.dice, d.rollsLeft);
    const auto chosen =
        std::find_if(options.begin(), options.end(), [&](const Option& o) { return matches(o, d.choice); });
    if (chosen == options.end()) throw std::logic_error("a valid choice is not an option");
    ReviewedDecision out;
    out.decision = d;
    out.chosen = *chosen;
    out.best = options.front();
    out.givenAway = out.best.value - out.chosen.value; // options are best first: never negative
    return out;
}

GameReview review(const Strategy& strategy, const GameRecord& record) {
    if (const std::string why = whyInvalid(record); !why.empty())
        throw std::invalid_argument("not a valid game record: " + why);
    GameReview r;
    r.finalScore = record.finalScore;
    r.expectedAtStart = strategy.newGameValue();
    // One start point, then two points per decision.
    r.expected.reserve(2 * record.decisions.size() + 1);
    r.expected.push_back(r.expectedAtStart);
    r.decisions.reserve(record.decisions.size());
    TurnPlan plan;
    for (std::size_t i = 0; i < record.decisions.size(); ++i) {
        const RecordedDecision& d = record.decisions[i];
        // A turn is worked out once, at its first decision.
        if (i == 0 || d.rollsLeft == 2) strategy.plan(d.state, plan);
        ReviewedDecision& out = r.decisions.emplace_back(reviewDecision(plan, d));
        out.expectedAfterRoll = d.pointsSoFar + out.best.value;
        out.expectedAfterChoice = d.pointsSoFar + out.chosen.value;
        // Luck is the rise from the curve's last point to this roll's value, for example from 250
        // after the previous choice to 256 after this roll gives 6.
        out.luck = out.expectedAfterRoll - r.expected.back();
        r.expected.push_back(out.expectedAfterRoll);
        r.expected.push_back(out.expectedAfterChoice);
        r.luck += out.luck;
        r.givenAway += out.givenAway;
    }
    return r;
}

} // namespace quorbel::strategy
