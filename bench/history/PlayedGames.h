// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Played-looking games for the benchmarks of the history and the statistics.

#include <chrono>
#include <cstdint>
#include <random>

#include "History.h"

namespace quorbel::bench {

// A game of `seats` players, the n-th of a history (15 minutes apart): full
// cards, one box left open now and then. With `reviewed`, every third game
// has the points given away and the luck of seat 1, as a reviewed game has,
// and every seat a record of a record's length.
inline FinishedGame playedGame(std::mt19937& random, std::size_t seats, std::int64_t n, bool reviewed = false) {
    const char* names[] = {"Mira Sandoval", "Ben", "Computer", "Anna-Lena Grünewald"};
    const PlayerKind kinds[] = {PlayerKind::Person, PlayerKind::Person, PlayerKind::Strong, PlayerKind::Person};
    FinishedGame g{std::chrono::sys_seconds{std::chrono::seconds{1'780'000'000 + n * 900}}, {}};
    for (std::size_t s = 0; s < seats; ++s) {
        SeatResult r{names[s], kinds[s], emptyCard(), 0, 0, 0, static_cast<int>(s + 1), {}, {}, {}};
        int upper = 0, total = 0;
        for (std::size_t c = 0; c < categoryCount; ++c) {
            if (random() % 40 == 0) continue; // left open
            const auto category = static_cast<ScoreCategory>(c);
            // A score the box can hold: the upper boxes a multiple of their
            // face, the sums 0 or 5 to 30, the fixed scores or 0.
            int score = 0;
            switch (category) {
            case ScoreCategory::FullHouse: score = random() % 3 ? 25 : 0; break;
            case ScoreCategory::SmallStraight: score = random() % 3 ? 30 : 0; break;
            case ScoreCategory::LargeStraight: score = random() % 3 ? 40 : 0; break;
            case ScoreCategory::Quorbel: score = random() % 4 ? 0 : (random() % 4 ? 50 : 150); break;
            default:
                score = c < 6 ? static_cast<int>((c + 1) * (random() % 6)) : static_cast<int>(random() % 26) + 5;
            }
            r.card[c] = static_cast<std::int16_t>(score);
            (c < 6 ? upper : total) += score;
        }
        r.bonus = upper >= 63 ? 35 : 0;
        r.finalScore = upper + r.bonus + total;
        r.fives = fivesScored(r.card);
        if (reviewed && s == 0 && n % 3 == 0) {
            r.givenAway = static_cast<int>(random() % 60);
            r.luck = static_cast<double>(random() % 81) - 40;
        }
        // A record's length (about 300 bytes a game), as every game has one.
        if (reviewed) r.record = "quorbel-record 1\n" + std::string(280, 'k');
        g.seats.push_back(std::move(r));
    }
    return g;
}

} // namespace quorbel::bench
