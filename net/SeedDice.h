// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draws of a roll from its agreed seed: SHA-256 of the seed and a
// counter gives a stream of 32-bit words; a draw below `bound` takes the
// next word that falls under the largest multiple of `bound` (so every value
// is equally likely) and keeps its remainder. Fixed to the byte, so every
// participant, whatever its compiler and library, draws the same dice.

#include "Digest.h"
#include "Random.h"

namespace quorbel::net {

class SeedDice final : public RandomSource {
public:
    explicit SeedDice(const Bytes32& seed) : seed_(seed) {}
    int below(int bound) override;

private:
    std::uint32_t word();
    Bytes32 seed_;
    std::uint64_t counter_ = 0;
    Bytes32 block_{};
    std::size_t used_ = block_.size();
};

} // namespace quorbel::net
