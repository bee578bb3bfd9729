// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the solved game answers: the value of any turn-start state, and within
// a turn every option's value, so a caller can name the best move and what
// any other choice costs. A value is always the expected points still to come
// in the game (this turn's and the later turns'); add the points already on
// the card for the expected final score.

#include <array>
#include <memory>
#include <vector>

#include "Table.h"
#include "Turn.h"

namespace quorbel::strategy {

struct Option {
    enum class Kind : std::uint8_t {
        Keep,       // hold `keep` and roll the other dice
        Commit,     // score `category` (the Quorbel box: give it up)
        FiveOfAKind // five of a kind scores at once: no choice
    };
    Kind kind = Kind::Commit;
    ScoreCategory category = ScoreCategory::Chance; // for Commit
    FaceCounts keep{};                              // for Keep
    int points = 0;     // for Commit: the points the box takes (the bonus not included)
    double value = 0;   // the expected points still to come after taking it

    // The dice to hold, die by die, for a Keep on these dice.
    std::array<bool, 5> holds(const Faces& dice) const;
};

class TurnPlan {
public:
    const TurnState& state() const { return endings_.state; }
    double startValue() const { return tables_.start; }

    // Every option with these dice and rolls left (0, 1 or 2), best first;
    // ties keep the order commits (by category), then keeps (most dice
    // first). Keeping all five dice is not a roll and is not offered.
    std::vector<Option> options(const Faces& dice, int rollsLeft) const;
    Option best(const Faces& dice, int rollsLeft) const;
    // The value of the best play with these dice and rolls left.
    double value(const Faces& dice, int rollsLeft) const;

private:
    friend class Strategy;
    TurnEndings endings_;
    TurnTables tables_;
};

class Strategy final : public StateValues {
public:
    explicit Strategy(std::shared_ptr<const Table> table);

    // The expected points still to come from a valid turn-start state; 0 with
    // no turn left.
    double operator()(const TurnState& s) const override;
    double newGameValue() const { return (*this)(TurnState{}); }

    // The whole turn from this state, worked out once (a few microseconds)
    // and then asked for each of its decisions.
    void plan(const TurnState& s, TurnPlan& into) const;
    TurnPlan plan(const TurnState& s) const;

private:
    std::shared_ptr<const Table> table_;
    std::span<const double> values_;
};

} // namespace quorbel::strategy
