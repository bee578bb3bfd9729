/*
 * Sets up the result screen and decides what follows it, from the player names and how many games
 * have finished; afterResult chooses a new game, closing the program or nothing.
 */
#include "EndGame.h"

namespace quorbel {

ResultScreen resultScreen(const std::string& pPlayer1, const std::string& pPlayer2,
                          std::uint8_t pFinishedGame, const std::string& grandTotalText) {
    ResultScreen r;
    if (!pPlayer2.empty() && pFinishedGame == 1) {
        r.hideNewGame = true;
        r.outerWidth = 425;
    }
    r.name = pFinishedGame == 1 ? pPlayer1 : pPlayer2;
    r.total = grandTotalText;
    return r;
}

AfterResult afterResult(const std::string& pPlayer2, std::uint8_t pFinishedGame,
                        bool isStartNewGame) {
    // Solo, one finished game ends it; with a second player, only the second does, so the first
    // result screen leads to nothing.
    const bool ended = pPlayer2.empty() ? pFinishedGame == 1 : pFinishedGame == 2;
    if (!ended) return AfterResult::Nothing;
    return isStartNewGame ? AfterResult::NewGame : AfterResult::CloseProgram;
}

} // namespace quorbel
