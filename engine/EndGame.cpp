#include "EndGame.h"

#include <algorithm>

#include "Text.h"

namespace quorbel {

ResultScreen resultScreen(const std::string& pPlayer1, const std::string& pPlayer2,
                          std::uint8_t pFinishedGame, const std::string& grandTotalText) {
    ResultScreen r;
    if (!pPlayer2.empty() && pFinishedGame == 1) {
        r.hideNewGame = true;
        r.outerWidth = 425;
    }
    const std::string& name = pFinishedGame == 1 ? pPlayer1 : pPlayer2;
    const std::string head = cutChars(name + "'s Score ", 39);
    r.nameBytes = std::min(head.size(), name.size());
    r.caption = head + grandTotalText;
    return r;
}

AfterResult afterResult(const std::string& pPlayer2, std::uint8_t pFinishedGame,
                        bool isStartNewGame) {
    const bool ended = pPlayer2.empty() ? pFinishedGame == 1 : pFinishedGame == 2;
    if (!ended) return AfterResult::Nothing;
    return isStartNewGame ? AfterResult::NewGame : AfterResult::CloseProgram;
}

} // namespace quorbel
