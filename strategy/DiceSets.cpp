// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiceSets.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace quorbel::strategy {

namespace {

// A keep's counts read as a number in base 6: unique, as no count exceeds 5.
int code(const FaceCounts& c) {
    // The faces are read from the sixes down to the ones, so the count of ones is the lowest
    // digit: two ones and a six give ((((1)*6*6*6*6*6) + 2) = 7778.
    int k = 0;
    for (int f = 5; f >= 0; --f) k = k * 6 + c[static_cast<std::size_t>(f)];
    return k;
}
// Six digits in base 6 give 6^6 = 46656 codes, from 0 to 46655.
constexpr int codeCount = 6 * 6 * 6 * 6 * 6 * 6;

// keepOfCode_[code] is filled once with the keep numbers; -1 elsewhere.
std::array<std::int16_t, codeCount>& keepOfCode() {
    // The table is zero until the constructor fills it with -1 and then the keep numbers, which it
    // does before its own calls to index() build the children and parents.
    static std::array<std::int16_t, codeCount> table{};
    return table;
}

} // namespace

FaceCounts countsOf(const Faces& faces) {
    FaceCounts c{};
    for (std::uint8_t f : faces) {
        // An out-of-range value is refused here because it would otherwise index outside the six
        // counts.
        if (f < 1 || f > 6) throw std::invalid_argument("a die shows 1 to 6");
        ++c[f - 1u];
    }
    return c;
}

const DiceSets& DiceSets::get() {
    // A function-local static is built once, on the first call, and concurrent first calls wait
    // for that one construction.
    static const DiceSets sets;
    return sets;
}

int DiceSets::index(const FaceCounts& counts) const {
    int n = 0;
    for (std::uint8_t c : counts) n += c;
    // Each count is at most the total, so this check also keeps every digit within 0 to 5 and the
    // code inside the table.
    if (n > 5) throw std::invalid_argument("a keep holds at most five dice");
    return keepOfCode()[static_cast<std::size_t>(code(counts))];
}

Faces DiceSets::faces(int roll) const {
    Faces f{};
    std::size_t i = 0;
    const FaceCounts& c = counts(roll);
    // The faces are written by face, so they come out ascending; for a keep of fewer than five
    // dice the trailing entries keep their zero value.
    for (std::size_t face = 0; face < 6; ++face)
        for (int k = 0; k < c[face]; ++k) f[i++] = static_cast<std::uint8_t>(face + 1);
    return f;
}

DiceSets::DiceSets() {
    // Every multiset of up to five dice, grouped by size from five down to none.
    std::vector<FaceCounts> all;
    // The largest size is enumerated first, so the 252 rolls take the numbers 0 to 251 and the
    // empty keep comes last.
    for (int size = 5; size >= 0; --size) {
        FaceCounts c{};
        // Enumerate counts with sum `size` in lexicographic order of the counts.
        const auto recurse = [&](auto&& self, std::size_t face, int left) -> void {
            // The last face takes whatever dice are left, so every leaf sums exactly to `size`.
            if (face == 5) {
                c[5] = static_cast<std::uint8_t>(left);
                all.push_back(c);
                return;
            }
            // Counting down gives the earlier faces as many dice as possible first: for size 2 the
            // order starts {2,0,0,0,0,0}, then {1,1,0,0,0,0}, and ends {0,0,0,0,0,2}.
            for (int k = left; k >= 0; --k) {
                c[face] = static_cast<std::uint8_t>(k);
                self(self, face + 1, left - k);
            }
        };
        recurse(recurse, 0, size);
    }
    // If the enumeration does not yield exactly the 462 multisets the numbering assumes,
    // construction fails here instead of leaving gaps in the table.
    if (all.size() != keepCount) throw std::logic_error("keep count");
    auto& table = keepOfCode();
    // The table is reset before any entry is written, so codes of counts that are not keeps read
    // -1.
    table.fill(-1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        counts_[i] = all[i];
        int n = 0;
        for (std::uint8_t k : all[i]) n += k;
        sizes_[i] = static_cast<std::uint8_t>(n);
        table[static_cast<std::size_t>(code(all[i]))] = static_cast<std::int16_t>(i);
    }

    constexpr double rolls = 6.0 * 6 * 6 * 6 * 6;
    const int factorial[6] = {1, 1, 2, 6, 24, 120};
    for (std::size_t i = 0; i < keepCount; ++i) {
        const FaceCounts& c = counts_[i];
        if (sizes_[i] == 5) {
            // The orders are the distinct ordered rolls of this multiset, 5! divided by each
            // count's factorial: three twos and two fives give 120 / (6 * 2) = 10, so the
            // probability is 10/7776.
            int orders = 120;
            for (std::uint8_t k : c) orders /= factorial[k];
            probability_[i] = orders / rolls;
            // faces() reads counts_, which the loop above has already filled for every keep.
            const Faces f = faces(static_cast<int>(i));
            const CategoryScores s = categoryScores(f);
            for (std::size_t cat = 0; cat < categoryCount; ++cat) scores_[cat][i] = s[cat];
            if (fiveOfAKind(f)) fives_[f[0] - 1u] = static_cast<std::uint16_t>(i);
        } else {
            // A keep here has at most four dice, so one more die still makes a keep and index()
            // cannot throw; the child has a lower number.
            for (std::size_t f = 0; f < 6; ++f) {
                FaceCounts more = c;
                ++more[f];
                children_[i][f] = static_cast<std::uint16_t>(index(more));
            }
        }
        std::size_t n = 0;
        for (std::size_t f = 0; f < 6; ++f) {
            if (c[f] == 0) continue;
            FaceCounts fewer = c;
            --fewer[f];
            parents_[i][n++] = static_cast<std::uint16_t>(index(fewer));
        }
        // The list is padded by repeating its last entry: two ones and a three have the parents
        // {1,0,1,0,0,0} and {2,0,0,0,0,0}, then three copies of the second; the empty keep has n =
        // 0 and keeps its zeros.
        for (std::size_t k = n; k < 5 && n > 0; ++k) parents_[i][k] = parents_[i][n - 1];
    }
}

} // namespace quorbel::strategy
