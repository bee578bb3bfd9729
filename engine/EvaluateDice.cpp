// SPDX-License-Identifier: GPL-3.0-or-later
#include "Evaluate.h"
#include "Game.h"

namespace quorbel {

bool Game::CheckSmallStraight(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return checkSmallStraight(a, b, c, d);
}

void Game::EvaluateDice() {
    // A roll that ends after "Game Over" (the last commit came while the dice
    // tumbled) neither previews nor scores: the game is already recorded.
    if (gameOver()) return;

    Faces f{};
    for (int n = 1; n <= 5; ++n)
        f[static_cast<std::size_t>(n - 1)] = static_cast<std::uint8_t>(dice.die(n).face);

    ScoreBox& quorbel = box(ScoreCategory::Quorbel);
    if (const std::optional<int> scored = fiveOfAKindScore(f, quorbel.number)) {
        window_->showCelebration();
        committed_.fiveOfAKind = true;
        // Scoring the box again replaces the category's score.
        quorbel.number = *scored;
        record(ScoreCategory::Quorbel);
        return;
    }

    // Only a score above zero is previewed; an empty box offers the zero.
    const CategoryScores scores = categoryScores(f);
    for (std::size_t i = 0; i < categoryCount; ++i) {
        ScoreBox& b = boxes[i];
        if (scores[i] == 0 || !b.empty()) continue;
        b.number = scores[i];
        b.open = true;
    }
}

} // namespace quorbel
