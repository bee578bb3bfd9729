// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include <algorithm>

namespace quorbel {

Game::Game(GameWindow& window, RandomSource& random) : window_(&window), random_(&random) {
    ClearScoreCard(); // no player has a score yet
}

Game::Game(const Game& other, GameWindow& window, RandomSource& random) : Game(other) {
    window_ = &window;
    random_ = &random;
}

std::array<std::int16_t, 5> Game::faces() const {
    std::array<std::int16_t, 5> f{};
    for (int n = 1; n <= 5; ++n) f[static_cast<std::size_t>(n - 1)] = dice.die(n).face;
    return f;
}

// ---- Turn flow. ----

void Game::NewGame() {
    // The dialog's result is not looked at: the game is reset however it
    // closed, with the names held before when it closed without Start. With
    // no name held (the dialog closed before any game of the run) there is
    // no game to set up, and nothing changes.
    window_->showNewGameDialog();
    if (players.empty()) return;
    playerOnTurn = 0;
    ClearScoreCard();
    ClearScoreBoxes();
    StartTurn();
    DisableDice();
    TurnNumber = 1;
    pFinishedGame = 0;
    pMaxTurns = static_cast<std::uint8_t>(turnsPerPlayer * static_cast<int>(players.size()));
}

void Game::StartTurn() {
    rollPhase = RollPhase::BeforeFirstRoll;
    dice.rollImageVisible = true;
    dice.hideDice();
    ClearPreviews();
    dice.btnClearHoldsClick(*window_, pMute);
}

void Game::NextTurn() {
    TurnNumber = static_cast<std::uint8_t>(TurnNumber + 1);
    if (TurnNumber <= pMaxTurns) {
        StartTurn();
    } else {
        // The roll image and the dice stay as the commit left them.
        rollPhase = RollPhase::GameOver;
        pFinishedGame = static_cast<std::uint8_t>(pFinishedGame + 1);
    }
}

void Game::ClearScoreCard() {
    for (Seat& s : players) s.card = emptyCard();
}

std::size_t Game::personCount() const {
    std::size_t n = 0;
    for (const Seat& s : players) n += !isComputer(s.kind);
    return n;
}

int Game::turnsLeft() const {
    const int n = static_cast<int>(std::max<std::size_t>(players.size(), 1));
    return (pMaxTurns - TurnNumber) / n + 1;
}

void Game::ClearScoreBoxes() {
    for (ScoreBox& b : boxes) {
        b.number.reset();
        b.committed = false;
        b.open = true;
    }
    committedOnShownCard = false;
}

void Game::ClearPreviews() {
    // The Quorbel box never shows a preview; its text is its category's state.
    for (const CategoryInfo& c : categories) {
        ScoreBox& b = box(c.category);
        if (c.category != ScoreCategory::Quorbel && !b.committed) b.number.reset();
    }
}

void Game::DisableDice() { dice.DisableDice(); }

void Game::btnNewClick() {
    // The bound is 13 turns whatever pMaxTurns is.
    if (TurnNumber > 13 || window_->askYesNo(Question::QuitGame, std::nullopt)) NewGame();
    window_->repaint(Control::NewGameButton);
}

// ---- The dice panel. ----

void Game::imgDiceRollClick() {
    if (!hasGame() || gameOver()) return;
    dice.imgDiceRollClick(*window_, *random_, pMute, ImagePath, rollPhase);
}

void Game::holdButtonClick(int n) { dice.holdButtonClick(n, *window_, pMute); }

void Game::imgDiceClick(int n) { dice.imgDiceClick(n, *window_, pMute); }

void Game::btnClearHoldsClick() { dice.btnClearHoldsClick(*window_, pMute); }

Committed Game::tmrDiceTimer(int n) {
    committed_ = {};
    if (dice.tick(n, *window_, *random_, ImagePath, rollPhase)) {
        ClearPreviews();
        EvaluateDice();
    }
    return committed_;
}

// ---- Sounds. ----

void Game::DiceClickSound(bool isHold) { quorbel::DiceClickSound(*window_, pMute, isHold); }

void Game::PlaySelectSound() {
    if (!pMute) window_->playSound(Sound::Select);
}

} // namespace quorbel
