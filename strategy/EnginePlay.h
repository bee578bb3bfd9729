// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole games played by a Player through the real engine: the same rules,
// dice and tumble a player's clicks run, with the player's decisions carried
// out as clicks on the roll picture, the dice and the boxes.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Game.h"
#include "GameRecord.h"
#include "Players.h"

namespace quorbel::strategy {

// The turn-start state of the player on turn in `game`, read from their card.
TurnState turnStateOf(const Game& game);
// The dice as the game shows them, for a player's decision.
Faces facesOf(const Game& game);

struct PlayedGame {
    int score = 0;        // the final grand total
    int fives = 0;        // fives of a kind scored at once
    int commits = 0;      // turns the player ended by choosing a box
    std::array<int, categoryCount> card{}; // each category's score, -1 if left open
    bool bonus = false;   // the upper bonus was earned
    int quorbelGivenUpOnTurn = 0; // the turn (1 to 13) the Quorbel box was given up, or 0
};

// Plays one solo game from New Game to its end, the dice seeded by `seed`.
// Throws std::logic_error if the engine refuses a decision (a player fault).
// With `record`, also sets it to the game's record; the game is the same.
PlayedGame playGame(Player& player, std::uint64_t seed, GameRecord* record = nullptr);

// Plays one game of several players at one table, in seat order, each seat
// deciding by its own player; returns each seat's game and the end the
// engine gave. With `records`, also sets them to each seat's record.
struct PlayedTable {
    std::vector<PlayedGame> seats;
    GameEnd end;
};
PlayedTable playTable(const std::vector<Player*>& seats, std::uint64_t seed,
                      std::vector<GameRecord>* records = nullptr);

struct SimulationReport {
    std::uint64_t games = 0;
    std::vector<std::uint64_t> scoreCounts; // how many games scored each score, by score
    double mean = 0, standardError = 0;
    int min = 0, lowerQuartile = 0, median = 0, upperQuartile = 0, max = 0;
    std::uint64_t fives = 0;
    // Each category's mean score (boxes left open count 0), how often each
    // was left open, the share of games with the bonus, with the Quorbel box
    // given up, and the mean turn it was given up on.
    std::array<double, categoryCount> categoryMean{}, leftOpen{};
    double bonusRate = 0, givenUpRate = 0, givenUpTurn = 0;
};

// Plays `games` games, game i with the dice seeded from `seed` and i, spread
// over `threads` threads (0: all the machine has), each with a player of its
// own from `makePlayer`. The result does not depend on the threads. Only
// running figures are kept, so the memory does not grow with `games`.
// `progress`, when given, hears the games done so far, now and then, on the
// calling thread.
SimulationReport simulate(const std::function<std::unique_ptr<Player>()>& makePlayer,
                          std::uint64_t games, std::uint64_t seed, unsigned threads = 0,
                          const std::function<void(std::uint64_t)>& progress = {});

} // namespace quorbel::strategy
