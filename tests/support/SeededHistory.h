// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A history of known games whose figures the tests work out by hand: Ana's
// twelve games (eleven solo, one with Ben and two computers), written into a
// history file as the game records them.
//
// Ana's final scores, oldest first: 118 60 30 31 32 33 34 35 36 37 38 55.
//  - game 1: the upper section 3 6 9 12 15 18 (63, the bonus), Chance 20;
//  - game 2: one five of a kind (Quorbel 50), Chance 10, Large Straight left open;
//  - games 3 to 12: Full House 25 and Chance 5 6 7 8 9 10 11 12 13 30;
//    game 3 gave 12 points away, game 5 none; the others are not reviewed.
// Game 4 is the game with others: Ben (a person), "Perfect" and "Casual"
// (computers) played it too.

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <optional>

#include "History.h"

namespace quorbel::test {

// A card from the scores of its first boxes, in the card's order; -1 open.
inline Card seededCard(std::initializer_list<int> scores) {
    Card c{};
    std::size_t i = 0;
    for (int s : scores) c[i++] = static_cast<std::int16_t>(s);
    return c;
}

inline SeatResult seededSeat(std::string name, PlayerKind kind, const Card& card, std::optional<int> givenAway = {}) {
    int upper = 0, lower = 0;
    for (std::size_t c = 0; c < categoryCount; ++c) (c < 6 ? upper : lower) += std::max<int>(card[c], 0);
    const int bonus = upper >= 63 ? 35 : 0;
    return {std::move(name), kind, card, bonus, upper + bonus + lower, fivesScored(card), 1, givenAway, {}, {}};
}

inline std::vector<FinishedGame> seededGames() {
    using namespace std::chrono;
    const sys_seconds first = sys_days(year{2026} / 3 / 1) + hours{18};
    std::vector<FinishedGame> games;
    const auto add = [&](SeatResult ana) {
        games.push_back({first + days{static_cast<int>(games.size())}, {std::move(ana)}});
    };
    add(seededSeat("Ana", PlayerKind::Person, seededCard({3, 6, 9, 12, 15, 18, 0, 0, 0, 0, 0, 0, 20})));
    add(seededSeat("Ana", PlayerKind::Person, seededCard({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 50, 10})));
    const int chances[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 30};
    for (int k = 0; k < 10; ++k) {
        const std::optional<int> givenAway = k == 0 ? std::optional(12) : k == 2 ? std::optional(0) : std::nullopt;
        add(seededSeat("Ana", PlayerKind::Person, seededCard({0, 0, 0, 0, 0, 0, 0, 0, 25, 0, 0, 0, chances[k]}),
                       givenAway));
    }
    // Game 4 with others: Ana wins it.
    FinishedGame& together = games[3];
    together.seats.push_back(
        seededSeat("Ben", PlayerKind::Person, seededCard({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9})));
    together.seats.push_back(
        seededSeat("Perfect", PlayerKind::Perfect, seededCard({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30})));
    together.seats.push_back(
        seededSeat("Casual", PlayerKind::Casual, seededCard({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8})));
    together.seats[0].place = 1;
    together.seats[1].place = 4;
    together.seats[2].place = 2;
    together.seats[3].place = 3;
    return games;
}

// Writes the seeded games into the history file `file`.
inline void writeSeededHistory(const std::filesystem::path& file) {
    History history(file);
    for (const FinishedGame& g : seededGames()) history.record(g);
}

} // namespace quorbel::test
