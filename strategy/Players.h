// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Players that choose moves: told the state at the start of each of their
// turns, then asked for a decision after each roll. They see the game only
// through these values; the caller carries out what they decide.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

#include "Strategy.h"

namespace quorbel::strategy {

struct Decision {
    std::optional<ScoreCategory> commit; // the box to choose; nothing: roll again
    std::array<bool, 5> hold{};          // with no commit: the dice to hold, die by die
};

class Player {
public:
    virtual ~Player() = default;
    // Before each game: a player that draws at random draws from `seed`, so
    // that a game is the same whoever plays it when.
    virtual void startGame(std::uint64_t seed) { (void)seed; }
    virtual void startTurn(const TurnState& s) = 0;
    // After a roll that did not score at once; rollsLeft is 0, 1 or 2.
    virtual Decision decide(const Faces& dice, int rollsLeft) = 0;
};

// The decision an option stands for, on these dice.
Decision decisionOf(const Option& option, const Faces& dice);

// Plays the best option every time.
class OptimalPlayer final : public Player {
public:
    explicit OptimalPlayer(const Strategy& strategy) : strategy_(strategy) {}
    void startTurn(const TurnState& s) override { strategy_.plan(s, plan_); }
    Decision decide(const Faces& dice, int rollsLeft) override {
        return decisionOf(plan_.best(dice, rollsLeft), dice);
    }

private:
    const Strategy& strategy_;
    TurnPlan plan_;
};

// Weaker play for computer opponents: each decision is drawn among all the
// options, an option that costs c points against the best with a weight of
// exp(-c / temperature). The higher the temperature, the more points a game
// gives away; at 0 it plays the best option.
class TemperedPlayer final : public Player {
public:
    TemperedPlayer(const Strategy& strategy, double temperature)
        : strategy_(strategy), temperature_(temperature) {}
    void startGame(std::uint64_t seed) override { random_.seed(seed); }
    void startTurn(const TurnState& s) override { strategy_.plan(s, plan_); }
    Decision decide(const Faces& dice, int rollsLeft) override;

private:
    const Strategy& strategy_;
    double temperature_;
    TurnPlan plan_;
    std::mt19937_64 random_{0};
};

// The computer opponents' strengths: Perfect plays the best option; Strong
// and Casual are TemperedPlayers whose temperatures are calibrated so that
// their mean scores sit about 15 and about 40 points below Perfect's.
enum class Strength { Casual, Strong, Perfect };
double temperatureOf(Strength s);
std::unique_ptr<Player> makePlayer(const Strategy& strategy, Strength s);

// A simple rule of thumb, for comparison: take a straight or a full house
// when it shows, otherwise hold the most frequent face (the higher on a tie)
// and roll the rest; after the last roll take the box that scores most now.
class GreedyPlayer final : public Player {
public:
    void startTurn(const TurnState& s) override { state_ = s; }
    Decision decide(const Faces& dice, int rollsLeft) override;

private:
    TurnState state_;
};

} // namespace quorbel::strategy
