// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One turn played as well as possible, from a turn-start state: for every
// roll and rolls left, what the best play yields, and for every keep what
// rolling the other dice yields. A value always counts the points still to
// come in the game: this turn's commit, any bonus it earns, and the expected
// points of the turns after it.

#include <array>
#include <cstdint>

#include "DiceSets.h"
#include "StateSpace.h"

namespace quorbel::strategy {

// What each way of ending the turn leads to from one turn-start state.
struct TurnEndings {
    TurnState state;
    // Upper category of face f + 1, by the dice showing that face: the points,
    // the bonus they complete and the value of the state after the commit.
    std::array<std::array<double, 6>, 6> upper{};
    // Lower category: the value of the state after its commit (its points
    // come from the roll).
    std::array<double, categoryCount> lowerRest{};
    double giveUpRest = 0;  // the Quorbel box given up, while it is open
    double fiveValue = 0;   // five of a kind scored at once, while not given up

    bool open(ScoreCategory c) const {
        return c == ScoreCategory::Quorbel ? state.quorbel == QuorbelBox::Open : !state.isFilled(c);
    }
    bool fivesScoreAtOnce() const { return state.quorbel != QuorbelBox::GivenUp; }
    // What committing `c` with this roll yields (c open; the roll no five
    // that scores at once).
    double commitValue(ScoreCategory c, int roll) const;
};

// The value of a turn-start state: the expected points still to come.
// Implementations answer 0 for a state with no turn left.
class StateValues {
public:
    virtual ~StateValues() = default;
    virtual double operator()(const TurnState& s) const = 0;
};

TurnEndings endingsOf(const TurnState& s, const StateValues& values);

struct TurnTables {
    // keep1: the first rollCount entries are each roll's best commit (no roll
    // left); the others, each keep's expected value with one roll to come.
    std::array<double, keepCount> keep1;
    // keep2: the first rollCount entries are each roll's best play with one
    // roll left; the others, each keep's expected value with two rolls to come.
    std::array<double, keepCount> keep2;
    // Each roll's best play with two rolls left (after the turn's first roll).
    std::array<double, rollCount> best2;
    double start = 0; // the turn-start value: the expected points still to come

    void compute(const TurnEndings& endings);

    // A roll's best play with `rollsLeft` (0, 1 or 2) rolls left.
    double best(int roll, int rollsLeft) const {
        const auto r = static_cast<std::size_t>(roll);
        return rollsLeft == 0 ? keep1[r] : rollsLeft == 1 ? keep2[r] : best2[r];
    }
    // A keep's expected value with `rollsLeft` (1 or 2) rolls to come.
    double keepValue(int keep, int rollsLeft) const {
        return (rollsLeft == 1 ? keep1 : keep2)[static_cast<std::size_t>(keep)];
    }
};

} // namespace quorbel::strategy
