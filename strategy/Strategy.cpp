// SPDX-License-Identifier: GPL-3.0-or-later
#include "Strategy.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace quorbel::strategy {

// Walks the dice in order and holds a die while the keep still wants one of its face, so a keep of
// two 3s on dice 3,5,3,3,1 holds dice 1 and 3 but not die 4. Each face must be 1 to 6, since it
// indexes the counts.
std::array<bool, 5> Option::holds(const Faces& dice) const {
    std::array<bool, 5> h{};
    FaceCounts want = keep;
    for (std::size_t i = 0; i < 5; ++i) {
        auto& n = want[static_cast<std::size_t>(dice[i] - 1)];
        if (n > 0) {
            h[i] = true;
            --n;
        }
    }
    return h;
}

// values_ is a span into the table's own storage, which stays alive as long as table_ holds it.
Strategy::Strategy(std::shared_ptr<const Table> table) : table_(std::move(table)) {
    if (!table_ || table_->values().size() != StateSpace::get().count())
        throw std::invalid_argument("a strategy needs a complete table");
    values_ = table_->values();
}

// A state with no turn left has no number, so it is answered here and never passed to index().
double Strategy::operator()(const TurnState& s) const {
    return s.turnsLeft == 0 ? 0.0 : values_[StateSpace::get().index(s)];
}

// The endings must be filled first, because the tables are computed from them.
void Strategy::plan(const TurnState& s, TurnPlan& into) const {
    into.endings_ = endingsOf(s, *this);
    into.tables_.compute(into.endings_);
}

TurnPlan Strategy::plan(const TurnState& s) const {
    TurnPlan p;
    plan(s, p);
    return p;
}

namespace {

void checkRollsLeft(int rollsLeft) {
    if (rollsLeft < 0 || rollsLeft > 2) throw std::invalid_argument("rolls left are 0, 1 or 2");
}

} // namespace

// A five of a kind that scores at once leaves no choice, so it is the only option. It is worth 50
// while the box is open and 100 once it is scored, as in endingsOf.
std::vector<Option> TurnPlan::options(const Faces& dice, int rollsLeft) const {
    checkRollsLeft(rollsLeft);
    const DiceSets& sets = DiceSets::get();
    const int roll = sets.rollIndex(dice);
    std::vector<Option> out;
    if (endings_.fivesScoreAtOnce() && fiveOfAKind(dice)) {
        Option o;
        o.kind = Option::Kind::FiveOfAKind;
        o.category = ScoreCategory::Quorbel;
        o.points = endings_.state.quorbel == QuorbelBox::Open ? 50 : 100;
        o.value = endings_.fiveValue;
        out.push_back(o);
        return out;
    }
    for (const CategoryInfo& c : categories) {
        if (!endings_.open(c.category)) continue;
        Option o;
        o.category = c.category;
        o.points = static_cast<int>(sets.scores()[index(c.category)][static_cast<std::size_t>(roll)]);
        o.value = endings_.commitValue(c.category, roll);
        out.push_back(o);
    }
    // Masks 0 to 30 leave out 31 (all five dice). The stable sort puts larger keeps first and
    // keeps ascending mask order within each size, so 0b01111 comes before 0b00011.
    if (rollsLeft > 0) {
        // Each distinct keep of at most four of these dice, most dice first.
        static const std::array<unsigned, 31> masks = [] {
            std::array<unsigned, 31> m{};
            for (unsigned i = 0; i < 31; ++i) m[i] = i;
            std::stable_sort(m.begin(), m.end(), [](unsigned a, unsigned b) {
                return std::popcount(a) > std::popcount(b);
            });
            return m;
        }();
        // Two masks can give the same face counts, such as either of two 2s, so only the first is
        // offered. There are 31 slots, one per mask, so seenCount cannot overflow.
        std::array<int, 31> seen{};
        std::size_t seenCount = 0;
        for (unsigned mask : masks) {
            FaceCounts k{};
            for (std::size_t i = 0; i < 5; ++i)
                if ((mask >> i) & 1u) ++k[static_cast<std::size_t>(dice[i] - 1)];
            const int keep = sets.index(k);
            if (std::find(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(seenCount), keep) !=
                seen.begin() + static_cast<std::ptrdiff_t>(seenCount))
                continue;
            seen[seenCount++] = keep;
            Option o;
            o.kind = Option::Kind::Keep;
            o.keep = k;
            o.value = tables_.keepValue(keep, rollsLeft);
            out.push_back(o);
        }
    }
    // The sort is stable, so options of equal value stay in the order built above: commits, then
    // keeps.
    std::stable_sort(out.begin(), out.end(),
                     [](const Option& a, const Option& b) { return a.value > b.value; });
    return out;
}

Option TurnPlan::best(const Faces& dice, int rollsLeft) const {
    return options(dice, rollsLeft).front();
}

// This reads the precomputed tables directly instead of building the options list.
double TurnPlan::value(const Faces& dice, int rollsLeft) const {
    checkRollsLeft(rollsLeft);
    return tables_.best(DiceSets::get().rollIndex(dice), rollsLeft);
}

} // namespace quorbel::strategy
