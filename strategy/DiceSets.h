// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dice of one turn as multisets: the 252 rolls of five dice and the 462
// keeps (zero to five dice held), with the links between them that the
// within-turn recursion walks. Built once; shared read-only by every thread.

#include <array>
#include <cstdint>

#include "Evaluate.h"

namespace quorbel::strategy {

inline constexpr int rollCount = 252; // multisets of five dice
inline constexpr int keepCount = 462; // multisets of zero to five dice

// How many dice show each face: counts[0] the ones ... counts[5] the sixes.
using FaceCounts = std::array<std::uint8_t, 6>;

FaceCounts countsOf(const Faces& faces);

class DiceSets {
public:
    // The one instance, built on first use (thread-safe).
    static const DiceSets& get();

    // Keeps are numbered by size, largest first: 0 .. 251 are the rolls of
    // five dice, then the keeps of four, three, two and one die, and last
    // (keepCount - 1) the empty keep. So a keep's children (one die more)
    // always have lower numbers, and its parents (one die fewer) higher ones.
    const FaceCounts& counts(int keep) const { return counts_[static_cast<std::size_t>(keep)]; }
    int size(int keep) const { return sizes_[static_cast<std::size_t>(keep)]; }
    int index(const FaceCounts& counts) const;
    int rollIndex(const Faces& faces) const { return index(countsOf(faces)); }
    // The faces of a roll, in ascending order.
    Faces faces(int roll) const;

    // The chance of rolling this multiset with five fair dice.
    double probability(int roll) const { return probability_[static_cast<std::size_t>(roll)]; }
    // For a keep of fewer than five dice: the keep with one more die showing
    // face f + 1, for f = 0 .. 5.
    const std::array<std::uint16_t, 6>& children(int keep) const {
        return children_[static_cast<std::size_t>(keep)];
    }
    // For a non-empty keep: the keeps with one die fewer, one per distinct
    // face, the list padded by repeating its last entry.
    const std::array<std::uint16_t, 5>& parents(int keep) const {
        return parents_[static_cast<std::size_t>(keep)];
    }
    // The six rolls of five equal dice, ones first.
    const std::array<std::uint16_t, 6>& fives() const { return fives_; }
    // Each category's score for each roll, by the rules' score function.
    const std::array<std::array<double, rollCount>, categoryCount>& scores() const { return scores_; }

    static constexpr int emptyKeep = keepCount - 1;

private:
    DiceSets();
    std::array<FaceCounts, keepCount> counts_{};
    std::array<std::uint8_t, keepCount> sizes_{};
    std::array<double, rollCount> probability_{};
    std::array<std::array<std::uint16_t, 6>, keepCount> children_{};
    std::array<std::array<std::uint16_t, 5>, keepCount> parents_{};
    std::array<std::uint16_t, 6> fives_{};
    std::array<std::array<double, rollCount>, categoryCount> scores_{};
};

} // namespace quorbel::strategy
