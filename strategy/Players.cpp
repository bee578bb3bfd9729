// SPDX-License-Identifier: GPL-3.0-or-later
#include "Players.h"

#include <cmath>

namespace {
// Calibrated with quorbel-solve --simulate over 100,000 games each (see the
// README): the means these give against Perfect's.
constexpr double strongTemperature = 0.85;
constexpr double casualTemperature = 1.65;
} // namespace

namespace quorbel::strategy {

Decision decisionOf(const Option& option, const Faces& dice) {
    Decision d;
    if (option.kind == Option::Kind::Keep)
        d.hold = option.holds(dice);
    else
        d.commit = option.category;
    return d;
}

Decision TemperedPlayer::decide(const Faces& dice, int rollsLeft) {
    const std::vector<Option> options = plan_.options(dice, rollsLeft);
    if (temperature_ <= 0) return decisionOf(options.front(), dice);
    std::vector<double> weights;
    weights.reserve(options.size());
    for (const Option& o : options)
        weights.push_back(std::exp((o.value - options.front().value) / temperature_));
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    return decisionOf(options[pick(random_)], dice);
}

double temperatureOf(Strength s) {
    switch (s) {
    case Strength::Casual: return casualTemperature;
    case Strength::Strong: return strongTemperature;
    case Strength::Perfect: break;
    }
    return 0;
}

std::unique_ptr<Player> makePlayer(const Strategy& strategy, Strength s) {
    if (s == Strength::Perfect) return std::make_unique<OptimalPlayer>(strategy);
    return std::make_unique<TemperedPlayer>(strategy, temperatureOf(s));
}

Decision GreedyPlayer::decide(const Faces& dice, int rollsLeft) {
    const CategoryScores scores = categoryScores(dice);
    const auto open = [&](ScoreCategory c) {
        return c == ScoreCategory::Quorbel ? state_.quorbel == QuorbelBox::Open : !state_.isFilled(c);
    };
    Decision d;
    for (ScoreCategory c : {ScoreCategory::LargeStraight, ScoreCategory::SmallStraight,
                            ScoreCategory::FullHouse})
        if (open(c) && scores[index(c)] > 0) {
            d.commit = c;
            return d;
        }
    const FaceCounts n = countsOf(dice);
    std::size_t most = 5;
    for (std::size_t f = 5; f-- > 0;)
        if (n[f] > n[most]) most = f;
    // Five equal dice (the Quorbel box given up) cannot all be held for a roll.
    if (rollsLeft > 0 && n[most] < 5) {
        for (std::size_t i = 0; i < 5; ++i) d.hold[i] = dice[i] == most + 1;
        return d;
    }
    // The open box that scores most; the Quorbel box (a zero) only when
    // nothing else is open.
    int best = -1;
    for (const CategoryInfo& c : categories) {
        if (!open(c.category) || c.category == ScoreCategory::Quorbel) continue;
        if (scores[index(c.category)] > best) {
            best = scores[index(c.category)];
            d.commit = c.category;
        }
    }
    if (!d.commit) d.commit = ScoreCategory::Quorbel;
    return d;
}

} // namespace quorbel::strategy
