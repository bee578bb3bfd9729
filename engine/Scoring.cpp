// SPDX-License-Identifier: GPL-3.0-or-later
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

GameEnd Game::gameEnd() const {
    GameEnd end;
    if (solo()) {
        end.player = players.at(0).name;
        end.score = static_cast<std::uint16_t>(totals(0).grandTotal);
        const std::optional<int> grandTotal = totalShown(TotalBoxId::GrandTotal);
        end.screen = {end.player, grandTotal ? std::to_string(*grandTotal) : std::string()};
        return end;
    }
    std::vector<int> scores;
    for (std::size_t s = 0; s < players.size(); ++s) scores.push_back(totals(s).grandTotal);
    end.standings = placings(players, scores);
    return end;
}

std::size_t Game::nextSlot() const {
    return (static_cast<std::size_t>(playerSlot()) + 1) % std::max<std::size_t>(players.size(), 1);
}

void Game::FinishTurn() {
    // TurnNumber is still the turn just played: no notice follows the last
    // one. The hand-over from one person to the next is announced; the
    // computer needs no notice, and one person alone is already there.
    if (!solo() && TurnNumber < pMaxTurns && personCount() > 1) {
        const Seat& next = players[nextSlot()];
        if (!isComputer(next.kind)) window_->showReadyNotice(next.name);
    }

    ClearPreviews();
    DisableDice();
    NextTurn();
}

void Game::ShowPlayerCard() {
    if (solo()) return; // one card, never switched

    ClearScoreBoxes();
    // The turn passes by seat, never by name: two players with equal names,
    // or a name that begins with another ("Ann", "Anna"), keep their own cards.
    const std::size_t s = nextSlot();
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
