// SPDX-License-Identifier: GPL-3.0-or-later
// Last turns worked out independently of the solver: a brute force over the
// ordered dice and every hold, and closed forms, against the solved values.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "TableFixture.h"

namespace quorbel::strategy::test {
namespace {

using Dice = std::array<int, 5>;

// The best expected value of one turn of up to three rolls: `end` values the
// dice the turn ends with, and five equal dice are worth `five` at once after
// any roll when it is given. Every roll's every hold is tried, and each kept
// set's reroll is averaged over all the ordered faces the other dice can show.
class OneTurn {
public:
    OneTurn(std::function<double(const Dice&)> end, std::optional<double> five)
        : end_(std::move(end)), five_(five) {}

    double value() { return reroll({}, 0, 3); }

private:
    // Dice sorted, as a number in base 7 with the rolls left in front.
    static int key(Dice d, int n, int rollsLeft) {
        for (std::size_t i = 1; i < static_cast<std::size_t>(n); ++i) // the first n, sorted
            for (std::size_t j = i; j > 0 && d[j - 1] > d[j]; --j) std::swap(d[j - 1], d[j]);
        int k = rollsLeft;
        for (int i = 0; i < n; ++i) k = k * 7 + d[static_cast<std::size_t>(i)];
        return k * 8 + n;
    }

    // Holding the first n of `kept` and rolling the others, with `rolls`
    // rolls left before this one.
    double reroll(const Dice& kept, int n, int rolls) {
        const int k = key(kept, n, rolls);
        if (const auto hit = rerolls_.find(k); hit != rerolls_.end()) return hit->second;
        int outcomes = 1;
        for (int i = n; i < 5; ++i) outcomes *= 6;
        double sum = 0;
        for (int code = 0; code < outcomes; ++code) {
            Dice d = kept;
            for (int i = n, c = code; i < 5; ++i, c /= 6) d[static_cast<std::size_t>(i)] = 1 + c % 6;
            sum += best(d, rolls - 1);
        }
        return rerolls_[k] = sum / outcomes;
    }

    double best(const Dice& d, int rollsLeft) {
        if (five_ && d[0] == d[1] && d[0] == d[2] && d[0] == d[3] && d[0] == d[4]) return *five_;
        double v = end_(d);
        for (int hold = 0; rollsLeft > 0 && hold < 31; ++hold) {
            Dice kept{};
            int n = 0;
            for (int i = 0; i < 5; ++i)
                if ((hold >> i) & 1) kept[static_cast<std::size_t>(n++)] = d[static_cast<std::size_t>(i)];
            v = std::max(v, reroll(kept, n, rollsLeft));
        }
        return v;
    }

    std::function<double(const Dice&)> end_;
    std::optional<double> five_;
    std::unordered_map<int, double> rerolls_;
};

int count(const Dice& d, int face) { return static_cast<int>(std::count(d.begin(), d.end(), face)); }
int sum(const Dice& d) { return d[0] + d[1] + d[2] + d[3] + d[4]; }
bool has(const Dice& d, std::initializer_list<int> faces) {
    return std::all_of(faces.begin(), faces.end(), [&](int f) { return count(d, f) > 0; });
}

TurnState lastTurn(std::initializer_list<ScoreCategory> open, QuorbelBox quorbel, int upperSum) {
    TurnState s;
    s.filled = allBut(open);
    s.quorbel = quorbel;
    s.upperSum = upperSum;
    s.turnsLeft = 1;
    return s;
}

struct EndCase {
    const char* what;
    TurnState state;
    std::function<double(const Dice&)> end;
    std::optional<double> five;
};

TEST(EndStates, TheSolvedValueIsTheBruteForceOne) {
    using C = ScoreCategory;
    const std::vector<EndCase> cases = {
        {"only Chance, Quorbel given up", lastTurn({C::Chance}, QuorbelBox::GivenUp, 70),
         [](const Dice& d) { return double(sum(d)); }, std::nullopt},
        {"only Chance, a further five adds 100", lastTurn({C::Chance}, QuorbelBox::Scored, 70),
         [](const Dice& d) { return double(sum(d)); }, 100.0},
        {"only the large straight", lastTurn({C::LargeStraight}, QuorbelBox::GivenUp, 0),
         [](const Dice& d) { return (has(d, {1, 2, 3, 4, 5}) || has(d, {2, 3, 4, 5, 6})) ? 40.0 : 0.0; },
         std::nullopt},
        {"only the small straight", lastTurn({C::SmallStraight}, QuorbelBox::GivenUp, 0),
         [](const Dice& d) {
             return has(d, {1, 2, 3, 4}) || has(d, {2, 3, 4, 5}) || has(d, {3, 4, 5, 6}) ? 30.0 : 0.0;
         },
         std::nullopt},
        {"only the Quorbel box", lastTurn({C::Quorbel}, QuorbelBox::Open, 40),
         [](const Dice&) { return 0.0; }, 50.0},
        {"only Sixes, 18 short of the bonus", lastTurn({C::Six}, QuorbelBox::GivenUp, 45),
         [](const Dice& d) { return 6.0 * count(d, 6) + (45 + 6 * count(d, 6) >= 63 ? 35 : 0); },
         std::nullopt},
        {"only the full house, five equal dice count", lastTurn({C::FullHouse}, QuorbelBox::GivenUp, 10),
         [](const Dice& d) {
             const int a = count(d, *std::min_element(d.begin(), d.end()));
             const int b = count(d, *std::max_element(d.begin(), d.end()));
             return (a + b == 5 && (a == 2 || a == 3)) || a == 5 ? 25.0 : 0.0;
         },
         std::nullopt},
    };
    for (const EndCase& c : cases) {
        ASSERT_EQ(StateSpace::get().whyInvalid(c.state), "") << c.what;
        EXPECT_NEAR(solved()(c.state), OneTurn(c.end, c.five).value(), 1e-9) << c.what;
    }
}

TEST(EndStates, ClosedForms) {
    using C = ScoreCategory;
    // Each die is kept or rolled alone: 3.5 with one roll, 4.25 with two, 14/3 with three.
    EXPECT_NEAR(solved()(lastTurn({C::Chance}, QuorbelBox::GivenUp, 0)), 5 * 14.0 / 3, 1e-9);
    // Five of a kind within three rolls, holding the most frequent face:
    // 2,783,176 of 60,466,176 equally likely ways.
    EXPECT_NEAR(solved()(lastTurn({C::Quorbel}, QuorbelBox::Open, 0)), 50 * 2783176.0 / 60466176, 1e-9);
}

TEST(EndStates, FiveEqualDiceAfterTheBoxWasGivenUpScoreLikeAnyRoll) {
    using C = ScoreCategory;
    TurnState s = lastTurn({C::FullHouse, C::Chance}, QuorbelBox::GivenUp, 0);
    s.turnsLeft = 2;
    const std::vector<Option> options = solved().plan(s).options({4, 4, 4, 4, 4}, 0);
    ASSERT_EQ(options.size(), 2u); // no five of a kind scored at once
    EXPECT_EQ(options[0].kind, Option::Kind::Commit);
    EXPECT_EQ(options[0].category, C::FullHouse);
    EXPECT_EQ(options[0].points, 25);
    EXPECT_NEAR(options[0].value, 25 + 5 * 14.0 / 3, 1e-9); // then only Chance is left
    EXPECT_EQ(options[1].category, C::Chance);
    EXPECT_EQ(options[1].points, 20);
}

} // namespace
} // namespace quorbel::strategy::test
