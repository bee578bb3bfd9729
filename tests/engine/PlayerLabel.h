// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player label as the main window shows it in English, from the game's
// player on turn and names.

#include <string>

#include "Game.h"
#include "EnglishTexts.h"

namespace quorbel::test {

inline std::string playerLabel(const Game& g) {
    if (!g.playerOnTurn) return "Player -";
    const auto seat = static_cast<std::size_t>(*g.playerOnTurn);
    return firstChars("Player " + std::to_string(seat + 1) + " - " + g.players.at(seat).name, 41);
}

} // namespace quorbel::test
