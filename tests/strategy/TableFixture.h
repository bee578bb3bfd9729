// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table solved at build time, opened once for all the tests of a run.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Strategy.h"

namespace quorbel::strategy::test {

inline const std::string builtTable = QUORBEL_STRATEGY_TABLE;

inline const Strategy& solved() {
    static const std::unique_ptr<Strategy> s = [] {
        std::string error;
        std::shared_ptr<const Table> t = Table::open(builtTable, error);
        if (!t) throw std::runtime_error(error);
        return std::make_unique<Strategy>(std::move(t));
    }();
    return *s;
}

inline std::uint16_t allBut(std::initializer_list<ScoreCategory> open) {
    std::uint16_t filled = 0;
    for (const CategoryInfo& c : categories)
        if (c.category != ScoreCategory::Quorbel) filled = static_cast<std::uint16_t>(filled | (1u << index(c.category)));
    for (ScoreCategory c : open) filled = static_cast<std::uint16_t>(filled & ~(1u << index(c)));
    return filled;
}

} // namespace quorbel::strategy::test
