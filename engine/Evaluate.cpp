// SPDX-License-Identifier: GPL-3.0-or-later
#include "Evaluate.h"

namespace quorbel {

namespace {

// Dice are numbered 1 to 5 in the rules; these tables hold 0-based indices.
constexpr int triples[10][3] = {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}, {0, 2, 3}, {0, 2, 4},
                                {0, 3, 4}, {1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}};
constexpr int quadruples[5][4] = {
    {0, 1, 2, 3}, {0, 1, 3, 4}, {0, 1, 2, 4}, {0, 2, 3, 4}, {1, 2, 3, 4}};
// A triple and the pair of the other two dice.
constexpr int splits[10][5] = {{0, 1, 2, 3, 4}, {0, 1, 3, 2, 4}, {0, 1, 4, 2, 3}, {0, 2, 3, 1, 4},
                               {0, 2, 4, 1, 3}, {0, 3, 4, 1, 2}, {1, 2, 3, 0, 4}, {1, 2, 4, 0, 3},
                               {1, 3, 4, 0, 2}, {2, 3, 4, 0, 1}};
// The ways of leaving one die out, in the order they are tried.
constexpr int fours[5][4] = {{0, 1, 2, 3}, {1, 2, 3, 4}, {0, 2, 3, 4}, {0, 1, 3, 4}, {0, 1, 2, 4}};

// The set of faces among a, b, c, d, one bit per face.
unsigned faceSet(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return (1u << a) | (1u << b) | (1u << c) | (1u << d);
}

// The set of the four faces of the run that begins at `from`.
constexpr unsigned run(unsigned from) { return 0xFu << from; }

} // namespace

bool checkSmallStraight(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    switch (a + b + c + d) {
    case 10: return faceSet(a, b, c, d) == run(1);
    case 14: return faceSet(a, b, c, d) == run(2);
    case 18: return faceSet(a, b, c, d) == run(3);
    default: return false;
    }
}

// The pattern tests look at every tuple rather than stopping at the first
// match: over all possible rolls the outcomes are too mixed for early exits
// to pay, and this keeps the evaluation of a roll near 20 ns.
CategoryScores categoryScores(const Faces& f) {
    CategoryScores s{};
    const auto sum = static_cast<std::uint8_t>(f[0] + f[1] + f[2] + f[3] + f[4]);

    // Each die adds its face to its face's box: face times the dice showing it.
    for (std::uint8_t die : f)
        if (die >= 1 && die <= 6) s[die - 1] = static_cast<std::uint8_t>(s[die - 1] + die);

    const auto eq = [&](int i, int j) { return f[i] == f[j]; };
    bool three = false, four = false, fullHouse = false;
    for (const auto& t : triples) three |= eq(t[0], t[1]) && eq(t[1], t[2]);
    for (const auto& q : quadruples) four |= eq(q[0], q[1]) && eq(q[1], q[2]) && eq(q[2], q[3]);
    for (const auto& p : splits) fullHouse |= eq(p[0], p[1]) && eq(p[1], p[2]) && eq(p[3], p[4]);
    if (three) s[index(ScoreCategory::ThreeofKind)] = sum;
    if (four) s[index(ScoreCategory::FourofKind)] = sum;
    if (fullHouse) s[index(ScoreCategory::FullHouse)] = 25;

    bool smallStraight = false; // set by any run found, never cleared
    for (const auto& q : fours) {
        const std::uint8_t a = f[q[0]], b = f[q[1]], c = f[q[2]], d = f[q[3]];
        const bool different = (a != b) & (a != c) & (a != d) & (b != c) & (b != d) & (c != d);
        if (different && checkSmallStraight(a, b, c, d)) smallStraight = true;
    }
    if (smallStraight) s[index(ScoreCategory::SmallStraight)] = 30;

    bool allDifferent = true;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j) allDifferent &= !eq(i, j);
    if (allDifferent && (sum == 15 || sum == 20)) s[index(ScoreCategory::LargeStraight)] = 40;

    s[index(ScoreCategory::Chance)] = sum;
    return s;
}

} // namespace quorbel
