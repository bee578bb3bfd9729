// SPDX-License-Identifier: GPL-3.0-or-later
#include "Solver.h"

#include <atomic>
#include <bit>
#include <thread>

#include "Turn.h"

namespace quorbel::strategy {

namespace {

// Values read while the table is still being filled: a state of fewer turns
// left is always complete before it is asked for.
class Partial final : public StateValues {
public:
    explicit Partial(const std::vector<double>& v) : v_(v) {}
    double operator()(const TurnState& s) const override {
        return s.turnsLeft == 0 ? 0.0 : v_[StateSpace::get().index(s)];
    }

private:
    const std::vector<double>& v_;
};

// The states of one filled card and Quorbel box with one number of turns
// left: they differ only in the upper sum.
struct Unit {
    unsigned mask;
    QuorbelBox quorbel;
};

std::vector<Unit> unitsWithTurnsLeft(int turns) {
    std::vector<Unit> units;
    for (unsigned m = 0; m < 4096; ++m) {
        const int filled = std::popcount(m);
        if (filled == 13 - turns) units.push_back({m, QuorbelBox::Open});
        if (filled == 12 - turns) units.push_back({m, QuorbelBox::GivenUp});
        if (filled <= 12 - turns) units.push_back({m, QuorbelBox::Scored});
    }
    return units;
}

} // namespace

std::vector<double> solve(const SolveOptions& options) {
    const StateSpace& space = StateSpace::get();
    const DiceSets& sets = DiceSets::get(); // built before the threads start
    (void)sets;
    std::vector<double> values(space.count(), 0.0);
    const Partial partial(values);
    unsigned threads = options.threads ? options.threads : std::thread::hardware_concurrency();
    if (threads == 0) threads = 1;

    std::size_t done = 0; // units solved, for the progress
    std::size_t all = 0;
    for (int turns = 1; turns <= gameTurns; ++turns) all += unitsWithTurnsLeft(turns).size();
    const auto cancelled = [&] { return options.cancel && options.cancel->load(std::memory_order_relaxed); };

    for (int turns = 1; turns <= gameTurns; ++turns) {
        const std::vector<Unit> units = unitsWithTurnsLeft(turns);
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            TurnTables tables;
            for (std::size_t i; !cancelled() && (i = next.fetch_add(1, std::memory_order_relaxed)) < units.size();) {
                const Unit& u = units[i];
                TurnState s;
                s.filled = StateSpace::filledOf(u.mask);
                s.quorbel = u.quorbel;
                s.turnsLeft = turns;
                const unsigned upper = u.mask & 0x3Fu;
                for (int c = 0; c < space.classCount(upper); ++c) {
                    s.upperSum = space.classSum(upper, c);
                    tables.compute(endingsOf(s, partial));
                    values[space.index(s)] = tables.start;
                }
            }
        };
        std::vector<std::thread> pool;
        for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (std::thread& t : pool) t.join();
        if (cancelled()) return {};
        done += units.size();
        if (options.progress) options.progress(static_cast<double>(done) / static_cast<double>(all));
    }
    return values;
}

} // namespace quorbel::strategy
