#pragma once
// The player label as the main window shows it in English, from the game's
// player on turn and names.

#include <string>

#include "Game.h"
#include "EnglishTexts.h"

namespace quorbel::test {

inline std::string playerLabel(const Game& g) {
    if (!g.playerOnTurn) return "Player -";
    const bool first = *g.playerOnTurn == 0;
    return firstChars((first ? "Player 1 - " : "Player 2 - ") + (first ? g.pPlayer1 : g.pPlayer2), 41);
}

} // namespace quorbel::test
