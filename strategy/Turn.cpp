// SPDX-License-Identifier: GPL-3.0-or-later
#include "Turn.h"

#include <algorithm>
#include <limits>

#include "Evaluate.h"

namespace quorbel::strategy {

namespace {

// From the values of the rolls (entries 0 .. rollCount - 1), each smaller
// keep's expected value: the mean over the six faces of one die added.
void expand(std::array<double, keepCount>& v, const DiceSets& sets) {
    // Keeps are filled in ascending order, so each child must be numbered before its keep. Summing
    // the children and dividing by six gives the mean over the one added die's six faces.
    for (int k = rollCount; k < keepCount; ++k) {
        const auto& c = sets.children(k);
        double sum = 0;
        for (std::uint16_t child : c) sum += v[child];
        v[static_cast<std::size_t>(k)] = sum * (1.0 / 6.0);
    }
}

// Each roll's best choice among its keeps (keeping all of them stands for
// committing now): the best of the keeps it contains, found by climbing from
// the empty keep one die at a time.
void bestOfKeeps(const std::array<double, keepCount>& v, const DiceSets& sets,
                 std::array<double, keepCount>& best) {
    // This descends from the empty keep. A keep's best is the larger of its own value and its
    // parents' best; for a roll, its own value is the play that ends the turn.
    best[DiceSets::emptyKeep] = v[DiceSets::emptyKeep];
    for (int k = DiceSets::emptyKeep - 1; k >= 0; --k) {
        const auto& p = sets.parents(k);
        double m = v[static_cast<std::size_t>(k)];
        for (std::uint16_t parent : p) m = std::max(m, best[parent]);
        best[static_cast<std::size_t>(k)] = m;
    }
}

} // namespace

double TurnEndings::commitValue(ScoreCategory c, int roll) const {
    const DiceSets& sets = DiceSets::get();
    // For the Quorbel box, a commit means giving it up.
    if (c == ScoreCategory::Quorbel) return giveUpRest;
    if (info(c).upper) {
        const auto face = index(c);
        return upper[face][sets.counts(roll)[face]];
    }
    return sets.scores()[index(c)][static_cast<std::size_t>(roll)] + lowerRest[index(c)];
}

TurnEndings endingsOf(const TurnState& s, const StateValues& values) {
    TurnEndings e;
    e.state = s;
    for (const CategoryInfo& c : categories) {
        if (!e.open(c.category)) continue;
        if (c.category == ScoreCategory::Quorbel) {
            e.giveUpRest = values(afterCommit(s, c.category, 0));
        } else if (c.upper) {
            const int face = static_cast<int>(index(c.category)) + 1;
            for (int k = 0; k <= 5; ++k) {
                const int points = k * face;
                // gain counts only the bonus this commit adds, so a bonus already earned is not
                // counted again.
                const int gain = bonusFor(s.upperSum + points) - bonusFor(s.upperSum);
                e.upper[index(c.category)][static_cast<std::size_t>(k)] =
                    points + gain + values(afterCommit(s, c.category, points));
            }
        } else {
            e.lowerRest[index(c.category)] = values(afterCommit(s, c.category, 0));
        }
    }
    if (e.fivesScoreAtOnce()) {
        // Given up is excluded by fivesScoreAtOnce, so the value is 50 while the box is open and
        // 100 once it is scored.
        const int points = s.quorbel == QuorbelBox::Open ? 50 : 100;
        e.fiveValue = points + values(afterFiveOfAKind(s));
    }
    return e;
}

void TurnTables::compute(const TurnEndings& e) {
    const DiceSets& sets = DiceSets::get();
    auto& commit = keep1; // its first rollCount entries
    // When the Quorbel box is not open, minus infinity lets the max pick any open box.
    const double none = e.open(ScoreCategory::Quorbel) ? e.giveUpRest
                                                       : -std::numeric_limits<double>::infinity();
    std::fill_n(commit.begin(), rollCount, none);
    for (const CategoryInfo& c : categories) {
        if (c.category == ScoreCategory::Quorbel || !e.open(c.category)) continue;
        const std::size_t i = index(c.category);
        if (c.upper) {
            const auto& gain = e.upper[i];
            for (int r = 0; r < rollCount; ++r)
                commit[static_cast<std::size_t>(r)] =
                    std::max(commit[static_cast<std::size_t>(r)], gain[sets.counts(r)[i]]);
        } else {
            const auto& points = sets.scores()[i];
            const double rest = e.lowerRest[i];
            for (std::size_t r = 0; r < rollCount; ++r)
                commit[r] = std::max(commit[r], points[r] + rest);
        }
    }
    const bool fives = e.fivesScoreAtOnce();
    // A five that scores at once replaces every other play at each stage.
    const auto scoreFives = [&](auto& v) {
        if (fives)
            for (std::uint16_t f : sets.fives()) v[f] = e.fiveValue;
    };
    scoreFives(commit);

    // The order matters: the commits, averaged, give keeps with one roll to come; their best gives
    // rolls with one left; those, averaged, give keeps with two to come; and their best gives
    // best2.
    std::array<double, keepCount> best;
    expand(keep1, sets);
    bestOfKeeps(keep1, sets, best);
    std::copy_n(best.begin(), rollCount, keep2.begin());
    scoreFives(keep2);

    expand(keep2, sets);
    bestOfKeeps(keep2, sets, best);
    std::copy_n(best.begin(), rollCount, best2.begin());
    scoreFives(best2);

    double v = 0;
    // The turn-start value is the expectation of best2 over the first roll's probabilities.
    for (int r = 0; r < rollCount; ++r) v += sets.probability(r) * best2[static_cast<std::size_t>(r)];
    start = v;
}

} // namespace quorbel::strategy
