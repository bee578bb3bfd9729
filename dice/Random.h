// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one source of randomness, injected so tests can fix it.

#include <cstdint>
#include <random>

namespace quorbel {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly distributed integer in [0, bound), bound >= 1.
    virtual int below(int bound) = 0;
};

// The program's generator: one per process, seeded once (from the clock in the
// program, with a fixed seed in tests).
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    int below(int bound) override {
        return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
    }

private:
    std::mt19937_64 engine_;
};

} // namespace quorbel
