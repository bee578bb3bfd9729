// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The turn-start states of one player's game and their dense numbering.
//
// What decides the rest of a game at the start of a turn: which categories
// are filled, the Quorbel box (open, given up, or scored), the upper sum
// (capped at 63: more earns nothing more) and the turns left. The turns left
// follow from the filled boxes, except after further fives of a kind, which
// use a turn each and fill nothing; so they are free only while the Quorbel
// box is scored.
//
// Two upper sums from which the bonus can no longer be reached lead to the
// same future and share one number, as do all sums of a card whose upper
// section is full; sums that the filled upper boxes cannot give have none.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ScoreCategory.h"

namespace quorbel::strategy {

enum class QuorbelBox : std::uint8_t { Open, GivenUp, Scored };

inline constexpr int gameTurns = 13;

struct TurnState {
    // One bit per filled category, by ScoreCategory index; the Quorbel box's
    // bit is never set (its state is `quorbel`).
    std::uint16_t filled = 0;
    QuorbelBox quorbel = QuorbelBox::Open;
    int upperSum = 0;  // the filled upper boxes' points (any value; 63 and above count alike)
    int turnsLeft = gameTurns;

    bool isFilled(ScoreCategory c) const { return (filled >> index(c)) & 1u; }
    // The boxes filled, the Quorbel box counted when given up or scored.
    int filledCount() const;
    bool operator==(const TurnState&) const = default;
};

// The state after a commit of `category` with `points` (the Quorbel box given
// up when that is the category), and after a scored five of a kind.
TurnState afterCommit(const TurnState& s, ScoreCategory category, int points);
TurnState afterFiveOfAKind(const TurnState& s);

class StateSpace {
public:
    static const StateSpace& get();

    // The number of states with at least one turn left (those with none are
    // worth nothing and have no number).
    std::uint32_t count() const { return count_; }

    // Why a state cannot arise in a game, or an empty text when it can.
    std::string whyInvalid(const TurnState& s) const;
    // The state's number, for a valid state with turns left.
    std::uint32_t index(const TurnState& s) const {
        const unsigned m = mask12(s.filled);
        const unsigned u = m & 0x3Fu;
        const int capped = s.upperSum < 63 ? s.upperSum : 63;
        std::uint32_t i = base_[static_cast<std::size_t>(s.quorbel)][m] +
                          classOf_[u][static_cast<std::size_t>(capped)];
        if (s.quorbel == QuorbelBox::Scored)
            i += static_cast<std::uint32_t>(s.turnsLeft - 1) * classCount_[u];
        return i;
    }

    // The twelve categories other than the Quorbel box as twelve low bits:
    // the six upper ones first, Chance last.
    static unsigned mask12(std::uint16_t filled) {
        return (filled & 0x7FFu) | ((filled >> 1) & 0x800u);
    }
    static std::uint16_t filledOf(unsigned mask12) {
        return static_cast<std::uint16_t>((mask12 & 0x7FFu) | ((mask12 & 0x800u) << 1));
    }

    // For the filled upper boxes `upperMask` (bit f - 1 for face f): how many
    // numbers their sums share, and a sum that stands for each number.
    int classCount(unsigned upperMask) const { return classCount_[upperMask]; }
    int classSum(unsigned upperMask, int cls) const {
        return classSum_[upperMask][static_cast<std::size_t>(cls)];
    }
    static constexpr std::uint8_t unreachable = 0xFF;

private:
    StateSpace();
    std::array<std::array<std::uint32_t, 4096>, 3> base_{};
    std::array<std::array<std::uint8_t, 64>, 64> classOf_{};
    std::array<std::array<std::uint8_t, 64>, 64> classSum_{};
    std::array<std::uint32_t, 64> classCount_{};
    std::uint32_t count_ = 0;
};

} // namespace quorbel::strategy
