// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptimalScores.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace quorbel::strategy {

namespace {

// The exact first line of the text; toText writes it and parseOptimalScores refuses any text whose
// first line differs from it.
constexpr std::string_view heading = "quorbel-optimal-scores 1";

// Reads the text one line at a time, each a keyword and its numbers.
class Lines {
public:
    // Lines holds only a view, so the text must outlive the reader; parseOptimalScores uses one
    // only within its own call.
    explicit Lines(std::string_view text) : rest_(text) {}

    // The numbers after `keyword` on the next line; false when the line is
    // missing, names another keyword or holds anything but numbers.
    template <typename Number> bool read(std::string_view keyword, std::vector<Number>& numbers) {
        numbers.clear();
        std::string_view line = next();
        // A line naming the keyword with no numbers passes and leaves `numbers` empty, so each
        // caller checks the count; a longer word such as "gamesx 3" passes this test but is
        // refused by the space check below.
        if (line.substr(0, keyword.size()) != keyword) return false;
        line.remove_prefix(keyword.size());
        while (!line.empty()) {
            // Each number needs exactly one space before it, because from_chars skips no
            // whitespace: "bin  10" and "bin 10 " both fail here or at the parse.
            if (line.front() != ' ') return false;
            line.remove_prefix(1);
            Number n{};
            const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), n);
            // A leading '+' and a value too large for Number both fail here, for example a count
            // beyond the int range.
            if (ec != std::errc() || end == line.data()) return false;
            // from_chars reads "inf" and "nan" as doubles, so they are refused here.
            if constexpr (std::is_floating_point_v<Number>)
                if (!std::isfinite(n)) return false;
            numbers.push_back(n);
            line.remove_prefix(static_cast<std::size_t>(end - line.data()));
        }
        return true;
    }
    std::string_view next() {
        const std::size_t end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        // When no newline is left, the whole rest is the last line and rest_ becomes empty; a '\r'
        // before a newline stays in the line, and read then refuses it.
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        return line;
    }
    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// Returns false so it can close an `ok = ok && (check || fail(...))` chain; once ok is false the
// later terms are never run, so `why` keeps the first reason.
bool fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}
std::optional<OptimalScores> refuse(std::string* why, const char* reason) {
    fail(why, reason);
    return std::nullopt;
}

} // namespace

double OptimalScores::share(int low, int width) const {
    // A value with no games or no bin width answers 0 instead of dividing by zero.
    if (games <= 0 || binWidth <= 0) return 0;
    long long inRange = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // A bin counts when its low end lies in [low, low + width); with firstBin 80 and binWidth
        // 10, share(100, 20) adds the bins at 100 and 110 (i = 2 and 3).
        const int binLow = firstBin + static_cast<int>(i) * binWidth;
        if (binLow >= low && binLow < low + width) inRange += counts[i];
    }
    return static_cast<double>(inRange) / games;
}

std::string toText(const OptimalScores& s) {
    std::ostringstream out;
    // Six significant digits, so means read back from this text are rounded and may differ
    // slightly from those written.
    out.precision(6);
    // The fields come in the order parseOptimalScores reads them, one per line, and the text ends
    // with a newline, which atEnd needs.
    out << heading << "\ngames " << s.games << "\nmean " << s.mean << "\ncategories";
    for (double m : s.categoryMeans) out << ' ' << m;
    out << "\nbonus " << s.bonusShare << "\nbin " << s.binWidth << "\nhistogram " << s.firstBin;
    for (int c : s.counts) out << ' ' << c;
    out << '\n';
    return out.str();
}

std::optional<OptimalScores> parseOptimalScores(std::string_view text, std::string* why) {
    Lines lines(text);
    OptimalScores s;
    std::vector<int> ints;
    std::vector<double> reals;
    bool ok = lines.next() == heading || fail(why, "not a file of the optimal player's scores");
    // Games must be positive, so share never divides by zero for a parsed value.
    ok = ok && ((lines.read("games", ints) && ints.size() == 1 && ints[0] > 0) || fail(why, "bad games line"));
    if (ok) s.games = ints[0];
    ok = ok && ((lines.read("mean", reals) && reals.size() == 1) || fail(why, "bad mean line"));
    if (ok) s.mean = reals[0];
    // Exactly as many numbers as categoryMeans holds, so the copy below cannot overrun it.
    ok = ok && ((lines.read("categories", reals) && reals.size() == s.categoryMeans.size()) ||
                fail(why, "bad categories line"));
    if (ok) std::copy(reals.begin(), reals.end(), s.categoryMeans.begin());
    ok = ok && ((lines.read("bonus", reals) && reals.size() == 1 && reals[0] >= 0 && reals[0] <= 1) ||
                fail(why, "bad bonus line"));
    if (ok) s.bonusShare = reals[0];
    ok = ok && ((lines.read("bin", ints) && ints.size() == 1 && ints[0] > 0) || fail(why, "bad bin line"));
    if (ok) s.binWidth = ints[0];
    // At least two numbers: the first bin's low end, then at least one count.
    ok = ok && ((lines.read("histogram", ints) && ints.size() >= 2) || fail(why, "bad histogram line"));
    if (!ok) return std::nullopt;
    s.firstBin = ints[0];
    s.counts.assign(ints.begin() + 1, ints.end());
    // The sum is kept in a long long so that large counts cannot overflow before it is compared
    // with games.
    long long total = 0;
    for (int c : s.counts) {
        if (c < 0) return refuse(why, "a negative count");
        total += c;
    }
    if (total != s.games) return refuse(why, "the histogram does not count every game");
    // After the histogram's newline nothing may follow, not even a blank line.
    if (!lines.atEnd()) return refuse(why, "text after the histogram");
    return s;
}

std::optional<OptimalScores> loadOptimalScores(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    // One byte more than the limit is read, so gcount tells a file longer than the limit from one
    // of exactly that length; an empty file reads 0 bytes and fails at the heading.
    constexpr std::size_t limit = 1 << 16; // the file is a few hundred bytes
    text.resize(limit + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got > limit) return std::nullopt;
    text.resize(got);
    // No `why` is passed, so the caller learns only that the file could not be used.
    return parseOptimalScores(text);
}

} // namespace quorbel::strategy
