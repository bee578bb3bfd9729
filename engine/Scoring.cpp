// Committing a category: the player's slot, the end of the turn and of the
// game and, with two players, the card switch.

#include "Game.h"

namespace quorbel {

Committed Game::commit(ScoreCategory c) {
    committed_ = {};
    record(c);
    return committed_;
}

void Game::record(ScoreCategory c) {
    ScoreBox& b = box(c);
    b.committed = true;
    // The slot first: the totals shown from here on, the ready notice's
    // repaint included, count this score.
    storeScore(c, static_cast<std::size_t>(playerSlot()), b.number.value_or(0));
    committedOnShownCard = true;
    FinishTurn(); // ends the turn
    b.open = false;
    committed_.turnEnded = true;
    if (pFinishedGame > 0) committed_.gameEnd = gameEnd();
    ShowPlayerCard();
#ifndef NDEBUG
    checkInvariant();
#endif
}

std::size_t Game::finishingSlot() const { return pPlayer2.empty() ? 0 : 1; }

GameEnd Game::gameEnd() const {
    const std::size_t slot = finishingSlot();
    GameEnd end;
    end.player = slot == 0 ? pPlayer1 : pPlayer2;
    end.score = static_cast<std::uint16_t>(totals(slot).grandTotal);
    const std::optional<int> grandTotal = totalShown(TotalBoxId::GrandTotal);
    end.screen = resultScreen(pPlayer1, pPlayer2, pFinishedGame,
                              grandTotal ? std::to_string(*grandTotal) : std::string());
    end.endsPlay = afterResult(pPlayer2, pFinishedGame, true) != AfterResult::Nothing;
    return end;
}

void Game::FinishTurn() {
    // TurnNumber is still the turn just played: no notice follows the last one.
    if (!pPlayer2.empty() && TurnNumber < pMaxTurns) {
        const std::string& next = playerSlot() == 0 ? pPlayer2 : pPlayer1;
        window_.showReadyNotice(next);
    }

    ClearPreviews();
    DisableDice();
    NextTurn();
}

void Game::ShowPlayerCard() {
    if (pPlayer2.empty()) return; // solo play: one card, never switched

    ClearScoreBoxes();
    // The turn passes by slot, never by name: two players with equal names,
    // or a second name that begins with the first ("Ann", "Anna"), keep
    // their own cards.
    const std::size_t s = playerSlot() == 0 ? 1 : 0;
    playerOnTurn = static_cast<int>(s);

    // A filled slot shows its number in black. The box stays open: the rules
    // read its colour and its number, not its cursor.
    for (const CategoryInfo& c : categories) {
        const int score = storedScore(c.category, s);
        if (score == -1) continue;
        ScoreBox& b = box(c.category);
        b.number = score;
        b.committed = true;
    }
}

} // namespace quorbel
