// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arguments.h"

#include <array>
#include <cctype>
#include <charconv>
#include <set>
#include <cstdlib>
#include <string_view>

using namespace quorbel;
using namespace quorbel::strategy;

namespace {

// A category by the name of its box without the "edt" in front.
std::string_view nameOf(ScoreCategory c) { return info(c).boxName.substr(3); }

// Accepts only a whole unsigned decimal: a sign, trailing characters, overflow or a value above
// max all throw a UsageError naming the option.
std::uint64_t number(std::string_view text, std::string_view option, std::uint64_t max) {
    std::uint64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n > max)
        throw UsageError(std::string(option) + " takes a number up to " + std::to_string(max) +
                         ", not '" + std::string(text) + "'");
    return n;
}

// Strips only spaces and tabs from both ends.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Compares ASCII letters regardless of case. The cast to unsigned char keeps tolower defined for
// bytes above 127.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string categoryNames() {
    std::string names;
    for (const CategoryInfo& c : categories) names += (names.empty() ? "" : " ") + std::string(nameOf(c.category));
    return names;
}

// The scores a box other than Quorbel can hold: what the scoring rules give
// some roll of five dice in it, every roll tried.
const std::array<std::set<int>, categoryCount>& possibleScores() {
    // The static local is built once, on the first call. The nested loops visit each multiset of
    // five faces once, as a nondecreasing tuple, 252 in all, and collect every score each category
    // gives.
    static const auto scores = [] {
        std::array<std::set<int>, categoryCount> s;
        Faces f{};
        for (f[0] = 1; f[0] <= 6; ++f[0])
            for (f[1] = f[0]; f[1] <= 6; ++f[1])
                for (f[2] = f[1]; f[2] <= 6; ++f[2])
                    for (f[3] = f[2]; f[3] <= 6; ++f[3])
                        for (f[4] = f[3]; f[4] <= 6; ++f[4]) {
                            const CategoryScores points = categoryScores(f);
                            for (std::size_t c = 0; c < categoryCount; ++c) s[c].insert(points[c]);
                        }
        return s;
    }();
    return scores;
}

std::string listed(const std::set<int>& scores) {
    std::string text;
    for (int n : scores) text += (text.empty() ? "" : ", ") + std::to_string(n);
    return text;
}

void readCard(std::string_view list, Arguments& a) {
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = trimmed(list.substr(0, comma));
        // Moves past the comma, or empties the list after the last item, which ends the loop.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        // Empty items, as in "One=3,,Six=18" or after a trailing comma, are skipped.
        if (item.empty()) continue;
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos) throw UsageError("--card takes CATEGORY=POINTS items");
        const std::string_view name = trimmed(item.substr(0, eq));
        const CategoryInfo* found = nullptr;
        for (const CategoryInfo& c : categories)
            if (sameName(nameOf(c.category), name)) found = &c;
        if (!found)
            throw UsageError("no category is called '" + std::string(name) + "'; the categories are " +
                             categoryNames());
        // Points are read as a number up to 100000 before the per-box checks below narrow them.
        const int points = static_cast<int>(number(trimmed(item.substr(eq + 1)), "--card", 100000));
        const ScoreCategory c = found->category;
        const std::string box(nameOf(c));
        // A box other than Quorbel must hold a score some roll can give it; the error lists the
        // allowed values.
        if (c != ScoreCategory::Quorbel && !possibleScores()[index(c)].contains(points))
            throw UsageError(box + " cannot hold " + std::to_string(points) + ": it holds " +
                             listed(possibleScores()[index(c)]));
        if (c == ScoreCategory::Quorbel) {
            if (a.state.quorbel != QuorbelBox::Open) throw UsageError("Quorbel is given twice");
            // Quorbel holds 0 or 50 plus a multiple of 100. For example 150 passes, while 100
            // fails because 50 is not divisible by 100.
            if (points != 0 && (points < 50 || (points - 50) % 100 != 0))
                throw UsageError("Quorbel cannot hold " + std::to_string(points) + ": it holds 0, 50, 150, 250 ...");
            // Quorbel=0 records the box as given up. Any other value records it as scored, so a
            // second Quorbel item is caught because the box is no longer Open.
            a.state.quorbel = points == 0 ? QuorbelBox::GivenUp : QuorbelBox::Scored;
        } else {
            if (a.state.isFilled(c)) throw UsageError(box + " is given twice");
            // Marks the box by setting bit index(c) in the filled mask.
            a.state.filled = static_cast<std::uint16_t>(a.state.filled | (1u << index(c)));
            // Only upper boxes count toward upperSum. The bonus is judged once, after every option
            // has been read.
            if (found->upper) a.state.upperSum += points;
        }
        // Quorbel points count too, so pointsSoFar is the card's whole total before the bonus.
        a.pointsSoFar += points;
    }
}

} // namespace

Arguments parseArguments(int argc, char** argv) {
    Arguments a;
    bool turnsGiven = false, rollsGiven = false, seedGiven = false, simulateGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Consumes the next argument as this option's value and advances i past it, throwing if
        // the option is last.
        const auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw UsageError(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") a.help = true;
        else if (arg == "--card") readCard(value(), a);
        else if (arg == "--turns-left") {
            // Turns left may be at most 13.
            a.state.turnsLeft = static_cast<int>(number(value(), arg, 13));
            turnsGiven = true;
        } else if (arg == "--dice") {
            const std::string_view d = value();
            // Exactly five characters, each a digit from 1 to 6, stored as its face value.
            if (d.size() != 5) throw UsageError("--dice takes five faces, e.g. 35566");
            for (std::size_t k = 0; k < 5; ++k) {
                if (d[k] < '1' || d[k] > '6') throw UsageError("a die shows 1 to 6");
                a.dice[k] = static_cast<std::uint8_t>(d[k] - '0');
            }
            a.hasDice = true;
        } else if (arg == "--rolls-left") {
            // Rolls left may be 0, 1 or 2. Without --rolls-left the default of 0 stands.
            a.rollsLeft = static_cast<int>(number(value(), arg, 2));
            rollsGiven = true;
        } else if (arg == "--simulate") {
            a.games = number(value(), arg, 1'000'000'000);
            if (a.games == 0) throw UsageError("--simulate takes a number of games from 1 up");
            simulateGiven = true;
        } else if (arg == "--seed") {
            a.seed = number(value(), arg, UINT64_MAX);
            seedGiven = true;
        }
        else if (arg == "--player") {
            a.player = value();
            if (a.player != "optimal" && a.player != "strong" && a.player != "casual" &&
                a.player != "greedy")
                throw UsageError("--player is optimal, strong, casual or greedy");
        } else if (arg == "--temperature") {
            const std::string t(value());
            char* end = nullptr;
            a.temperature = std::strtod(t.c_str(), &end);
            // Rejects text that strtod could not parse, trailing characters, NaN (through the !(>=
            // 0) test), negatives and values over 1000. The default of -1 marks the option as not
            // given.
            if (end == t.c_str() || *end || !(a.temperature >= 0) || a.temperature > 1000)
                throw UsageError("--temperature takes a number from 0 to 1000");
        } else if (arg == "--write-table") a.writeTable = value();
        else if (arg == "--write-scores") a.writeScores = value();
        else if (arg == "--table") a.table = value();
        else if (arg == "--threads") a.threads = static_cast<unsigned>(number(value(), arg, 256));
        else throw UsageError("unknown option '" + std::string(arg) + "'");
    }
    // An option that would change nothing is a mistake to point out, not
    // to pass over.
    if (rollsGiven && !a.hasDice) throw UsageError("--rolls-left goes with --dice");
    if (!simulateGiven) {
        // The player and temperature are detected by their values differing from the defaults
        // "optimal" and -1, so giving "--player optimal" alone passes.
        for (const auto& [given, option] : {std::pair{seedGiven, "--seed"}, {a.player != "optimal", "--player"},
                                            {a.temperature >= 0, "--temperature"}, {!a.writeScores.empty(), "--write-scores"}})
            if (given) throw UsageError(std::string(option) + " goes with --simulate");
    }
    // The upper bonus is added to the points only after all cards are read, since upperSum is
    // complete only then.
    if (a.state.upperSum >= upperBonusThreshold) a.pointsSoFar += upperBonus;
    // Without --turns-left, the turns left are gameTurns less the number of filled boxes.
    if (!turnsGiven) a.state.turnsLeft = gameTurns - a.state.filledCount();
    // An empty reason means the state space accepts the position; anything else is reported as it
    // stands.
    if (const std::string why = StateSpace::get().whyInvalid(a.state); !why.empty())
        throw UsageError("not a position of a game: " + why);
    // With no turns left there is nothing to do with the dice, so --dice is refused.
    if (a.hasDice && a.state.turnsLeft == 0) throw UsageError("the game is over: no dice to play");
    return a;
}

std::string facesText(const Faces& dice) {
    std::string s;
    for (std::uint8_t f : dice) s += static_cast<char>('0' + f);
    return s;
}

std::string optionText(const Option& o) {
    switch (o.kind) {
    case Option::Kind::FiveOfAKind:
        return "five of a kind: Quorbel +" + std::to_string(o.points);
    case Option::Kind::Commit:
        if (o.category == ScoreCategory::Quorbel) return "give up Quorbel (0)";
        return "choose " + std::string(nameOf(o.category)) + " (" + std::to_string(o.points) + ")";
    case Option::Kind::Keep: break;
    }
    std::string held;
    for (std::size_t f = 0; f < 6; ++f)
        for (int k = 0; k < o.keep[f]; ++k) held += static_cast<char>('1' + f);
    return held.empty() ? "roll all five" : "hold " + held + ", roll the rest";
}
