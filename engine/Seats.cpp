// SPDX-License-Identifier: GPL-3.0-or-later
#include "Seats.h"

#include <algorithm>

namespace quorbel {

// Sorts stably by score, best first, so equal totals keep seat order, and then gives a tie the
// place of the entry before it. Scores 200, 250, 200 give places 1, 2, 2. `scores.at` throws when
// there are fewer scores than seats.
std::vector<Placing> placings(const std::vector<Seat>& seats, const std::vector<int>& scores) {
    std::vector<Placing> out;
    for (std::size_t i = 0; i < seats.size(); ++i)
        out.push_back({i, seats[i].name, seats[i].kind, scores.at(i), 0});
    std::stable_sort(out.begin(), out.end(),
                     [](const Placing& a, const Placing& b) { return a.score > b.score; });
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i].place = i > 0 && out[i].score == out[i - 1].score ? out[i - 1].place : static_cast<int>(i) + 1;
    return out;
}

} // namespace quorbel
