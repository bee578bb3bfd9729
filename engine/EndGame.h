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
    std::string name;         // the player whose score the caption names
    std::string total;        // the grand total as the scorecard shows it
};

// The score panel's caption is the name followed by the score words, the two
// cut together to this many characters, then the total whole. The window
// words it and may shorten the name part further to fit; the score words and
// the total are always shown whole.
inline constexpr std::size_t resultHeadChars = 39;

// The result screen's settings. The caption names pPlayer1 when pFinishedGame
// is 1, else pPlayer2, with the grand total's text. With a second player,
// after the last turn, New Game is hidden and the window narrowed to 425 pixels.
ResultScreen resultScreen(const std::string& pPlayer1, const std::string& pPlayer2,
                          std::uint8_t pFinishedGame, const std::string& grandTotalText);

enum class AfterResult { NewGame, CloseProgram, Nothing };

// The end of a game as the commit that ended it leaves it. The window runs it
// once that commit's rule has returned: the score is offered to the top ten
// and, when it takes a place, the result screen is shown; after that screen
// a new game or the end of the program follows only when `endsPlay` (the
// first card's end on the second-player path does not end play).
struct GameEnd {
    std::string player;      // whose score is offered
    std::uint16_t score = 0; // the upper total with its bonus plus the lower total
    ResultScreen screen;
    bool endsPlay = false;
};

// What follows the closed result screen: a new game or the end of the program
// (by the button chosen, isStartNewGame) once the game's end has come for the
// play in progress (pFinishedGame 1 solo, 2 with a second player); else nothing.
AfterResult afterResult(const std::string& pPlayer2, std::uint8_t pFinishedGame,
                        bool isStartNewGame);

} // namespace quorbel
