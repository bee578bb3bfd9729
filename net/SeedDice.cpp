// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeedDice.h"

namespace quorbel::net {

// Reads four bytes big-endian from the current digest. When fewer than four remain, a new block is
// hashed from the seed and the next counter.
std::uint32_t SeedDice::word() {
    if (used_ + 4 > block_.size()) {
        block_ = Hashing("quorbel dice stream").add(seed_).add(counter_++).digest();
        used_ = 0;
    }
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w = (w << 8) | block_[used_++];
    return w;
}

int SeedDice::below(int bound) {
    if (bound <= 1) return 0;
    const auto b = static_cast<std::uint64_t>(bound);
    // For bound = 6, limit = 4294967292, so the four words 4294967292 to 4294967295 are drawn
    // again.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / b * b;
    std::uint64_t w = word();
    while (w >= limit) w = word();
    return static_cast<int>(w % b);
}

} // namespace quorbel::net
