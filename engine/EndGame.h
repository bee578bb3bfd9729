#pragma once
// The decisions of the end of a game, apart from the windows that carry them
// out: how the result screen is set up and what follows once it has closed.

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorbel {

struct ResultScreen {
    bool hideNewGame = false; // the New Game button is hidden
    int outerWidth = 0;       // the window's outer width; 0 keeps the design width
    std::string caption;      // the caption of the score panel
    std::size_t nameBytes = 0; // the caption's leading bytes that are the player's name
};

// The result screen's settings. The caption is the name of the player whose
// score was recorded (pPlayer1 when pFinishedGame is 1, else pPlayer2) and
// "'s Score ", the two cut to 39 characters together, then the grand total's
// text. With a second player, after the last turn, New Game is hidden and the
// window narrowed to 425 pixels. The window may shorten the name part of the
// caption to fit; the score words and the total are always shown whole.
ResultScreen resultScreen(const std::string& pPlayer1, const std::string& pPlayer2,
                          std::uint8_t pFinishedGame, const std::string& grandTotalText);

enum class AfterResult { NewGame, CloseProgram, Nothing };

// What follows the closed result screen: a new game or the end of the program
// (by the button chosen, isStartNewGame) once the game's end has come for the
// play in progress (pFinishedGame 1 solo, 2 with a second player); else nothing.
AfterResult afterResult(const std::string& pPlayer2, std::uint8_t pFinishedGame,
                        bool isStartNewGame);

} // namespace quorbel
