// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random play through the engine and the dice: random rolls, holds, clicks on
// any box (also while dice tumble) and random answers, every tick of every
// roll run to its end. After each commit it checks that the totals agree with
// the scorecard; after each game that the game took exactly its number of
// commits, ended at "Game Over" and was recorded once, and that nothing after
// "Game Over" changes the card.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorbel {

struct RandomPlayReport {
    std::uint64_t games = 0;
    std::uint64_t commits = 0;
    std::uint64_t celebrations = 0;   // five of a kind scored at once
    std::uint64_t totalScore = 0;     // sum of the final grand totals
    int bestScore = 0;
    std::vector<std::string> failures; // the first few, each naming its game
    bool ok() const { return failures.empty(); }
};

class RandomPlayer {
public:
    // With `twoPlayers` every game is played on the second-player path.
    explicit RandomPlayer(std::uint64_t seed, bool twoPlayers = false);
    ~RandomPlayer();
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    // Plays one whole game from New Game to its end and checks it.
    void playGame();
    const RandomPlayReport& report() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Plays `games` games from `seed` and returns the report.
RandomPlayReport playRandomGames(std::uint64_t games, std::uint64_t seed,
                                 bool twoPlayers = false);

} // namespace quorbel
