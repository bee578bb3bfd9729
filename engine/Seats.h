// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players of a game, in the order they take their turns: each with a
// name, who plays it (a person, or the computer at a strength) and a card.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ScoreCategory.h"

namespace quorbel {

enum class PlayerKind : std::uint8_t { Person, Casual, Strong, Perfect };
inline constexpr bool isComputer(PlayerKind k) { return k != PlayerKind::Person; }

// Up to six players at one computer, people and computers alike; one plays
// solo. Every seat table, list and check of a game's players takes its size
// from here.
inline constexpr std::size_t maxPlayers = 6;
// Each player has thirteen turns; a further five of a kind uses one of them.
inline constexpr int turnsPerPlayer = 13;

// A player's committed scores by category, -1 while the category is open
// (the design's aOne ... aChance of one player). The one record of the
// scores: every total is worked out from it.
using Card = std::array<std::int16_t, categoryCount>;
inline constexpr Card emptyCard() {
    Card c{};
    c.fill(-1);
    return c;
}

struct Seat {
    std::string name; // at most 30 characters; pPlayer1, pPlayer2 ... in the design
    PlayerKind kind = PlayerKind::Person;
    Card card = emptyCard();
};

// A player's place at the end of a game: 1 for the best total; equal totals
// share a place (two winners are both 1, and the next is 3).
struct Placing {
    std::size_t seat = 0;
    std::string name;
    PlayerKind kind = PlayerKind::Person;
    int score = 0;
    int place = 0;
};

// Best first; equal totals in seat order.
std::vector<Placing> placings(const std::vector<Seat>& seats, const std::vector<int>& scores);

} // namespace quorbel
