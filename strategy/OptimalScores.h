// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the optimal player scores, from a long simulation of its games through
// the real rules: the spread of final scores and each category's mean. The
// figures are kept in a small text file shipped beside the strategy table
// (optimal.scores), made by `quorbel-solve --write-scores`, so that the
// statistics can set a player's games beside the best play's without
// simulating at run time.
//
// Text form:
//
//   quorbel-optimal-scores 1
//   games 100000
//   mean 251.97
//   categories 1.84 5.23 ... 21.99     (13 means, in ScoreCategory order)
//   bonus 0.68                          (the share of games with the bonus)
//   bin 10                              (the width of a histogram bin)
//   histogram 80 12 40 ...              (the first bin's low end, then counts)

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::strategy {

struct OptimalScores {
    int games = 0;
    double mean = 0;
    std::array<double, 13> categoryMeans{};
    double bonusShare = 0;
    int binWidth = 10;
    int firstBin = 0;             // the low end of the first bin
    std::vector<int> counts;      // games per bin: [firstBin + i*binWidth, +binWidth)

    // The share of games (0 to 1) whose score falls in [low, low + width):
    // width a multiple of binWidth, low on a bin's edge.
    double share(int low, int width) const;
};

std::string toText(const OptimalScores& scores);
// Nothing (and the reason in `why`) for a text not exactly of this form.
std::optional<OptimalScores> parseOptimalScores(std::string_view text, std::string* why = nullptr);

// The file beside the running program (the shipped one); nothing when it is
// missing or unreadable.
std::optional<OptimalScores> loadOptimalScores(const std::string& path);

} // namespace quorbel::strategy
