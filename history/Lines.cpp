// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Evaluate.h"

namespace quorbel::history {

namespace {

std::array<int, categoryCount> workOutMaxima() {
    std::array<int, categoryCount> most{};
    Faces f{};
    // Every roll of five dice, in order: enough for a maximum.
    for (int code = 0; code < 6 * 6 * 6 * 6 * 6; ++code) {
        int rest = code;
        for (std::uint8_t& face : f) {
            face = static_cast<std::uint8_t>(rest % 6 + 1);
            rest /= 6;
        }
        const CategoryScores scores = categoryScores(f);
        for (std::size_t c = 0; c < categoryCount; ++c) most[c] = std::max<int>(most[c], scores[c]);
    }
    // The Quorbel box grows with each five of a kind, at most one a turn.
    std::optional<int> quorbel;
    const Faces five{6, 6, 6, 6, 6};
    for (std::size_t turn = 0; turn < categoryCount; ++turn) quorbel = fiveOfAKindScore(five, quorbel);
    most[index(ScoreCategory::Quorbel)] = std::max(most[index(ScoreCategory::Quorbel)], quorbel.value_or(0));
    return most;
}

const std::array<int, categoryCount>& maxima() {
    static const std::array<int, categoryCount> most = workOutMaxima();
    return most;
}

} // namespace

int mostPoints(ScoreCategory category) { return maxima()[index(category)]; }

int mostFinalScore() {
    int sum = upperBonus;
    for (int most : maxima()) sum += most;
    return sum;
}

std::int64_t mostReviewPoints() {
    // A turn has three rolls and three choices at most.
    return std::int64_t{mostFinalScore()} * 6 * static_cast<std::int64_t>(categoryCount);
}

bool possibleLine(const SeatResult& line, int players) {
    // Worked out once: every line of a history is checked against them.
    static const std::array<int, categoryCount>& most = maxima();
    static const int mostTotal = mostFinalScore();
    static const std::int64_t mostReview = mostReviewPoints();
    for (std::size_t c = 0; c < categoryCount; ++c)
        if (line.card[c] < -1 || line.card[c] > most[c]) return false;
    if (line.bonus != 0 && line.bonus != upperBonus) return false;
    if (line.finalScore < 0 || line.finalScore > mostTotal) return false;
    if (line.fives < 0 || line.fives > static_cast<int>(categoryCount)) return false;
    if (line.place < 1 || line.place > players) return false;
    if (line.givenAway && (*line.givenAway < 0 || *line.givenAway > mostReview)) return false;
    if (line.luck && !(std::abs(*line.luck) <= static_cast<double>(mostReview))) return false;
    return true;
}

} // namespace quorbel::history
