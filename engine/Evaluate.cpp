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

bool occurs(std::uint8_t face, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return a == face || b == face || c == face || d == face;
}

bool allOccur(std::uint8_t from, std::uint8_t a, std::uint8_t b, std::uint8_t c,
              std::uint8_t d) {
    for (std::uint8_t f = from; f < from + 4; ++f)
        if (!occurs(f, a, b, c, d)) return false;
    return true;
}

} // namespace

bool checkSmallStraight(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    switch (a + b + c + d) {
    case 10: return allOccur(1, a, b, c, d);
    case 14: return allOccur(2, a, b, c, d);
    case 18: return allOccur(3, a, b, c, d);
    default: return false;
    }
}

std::array<std::uint8_t, categoryCount> previewScores(const Faces& f) {
    std::array<std::uint8_t, categoryCount> s{};
    const auto sum = static_cast<std::uint8_t>(f[0] + f[1] + f[2] + f[3] + f[4]);

    for (std::uint8_t face = 1; face <= 6; ++face) {
        std::uint8_t value = 0;
        for (std::uint8_t die : f)
            if (die == face) value = static_cast<std::uint8_t>(value + face);
        s[face - 1] = value;
    }

    for (const auto& t : triples)
        if (f[t[0]] == f[t[1]] && f[t[1]] == f[t[2]]) {
            s[index(ScoreCategory::ThreeofKind)] = sum;
            break;
        }
    for (const auto& q : quadruples)
        if (f[q[0]] == f[q[1]] && f[q[1]] == f[q[2]] && f[q[2]] == f[q[3]]) {
            s[index(ScoreCategory::FourofKind)] = sum;
            break;
        }
    for (const auto& p : splits)
        if (f[p[0]] == f[p[1]] && f[p[1]] == f[p[2]] && f[p[3]] == f[p[4]]) {
            s[index(ScoreCategory::FullHouse)] = 25;
            break;
        }

    bool smallStraight = false; // set by any run found, never cleared
    for (const auto& q : fours) {
        const std::uint8_t a = f[q[0]], b = f[q[1]], c = f[q[2]], d = f[q[3]];
        if (a != b && a != c && a != d && b != c && b != d && c != d)
            smallStraight = checkSmallStraight(a, b, c, d) || smallStraight;
    }
    if (smallStraight) s[index(ScoreCategory::SmallStraight)] = 30;

    bool allDifferent = true;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            if (f[i] == f[j]) allDifferent = false;
    if (allDifferent && (sum == 15 || sum == 20)) s[index(ScoreCategory::LargeStraight)] = 40;

    s[index(ScoreCategory::Chance)] = sum;
    return s;
}

} // namespace quorbel
