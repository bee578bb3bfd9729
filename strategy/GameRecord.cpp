// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameRecord.h"

#include <stdexcept>

#include "Evaluate.h"
#include "Players.h"

namespace quorbel::strategy {

namespace {

// The header must start the text exactly; the version number in it is the only version parseRecord
// accepts.
constexpr std::string_view header = "quorbel-record 1\n";

// Inclusion is checked as multisets, face by face: every count in `inner` must be at most the one
// in `outer`.
bool contains(const FaceCounts& outer, const FaceCounts& inner) {
    for (std::size_t f = 0; f < 6; ++f)
        if (inner[f] > outer[f]) return false;
    return true;
}

int sizeOf(const FaceCounts& c) {
    int n = 0;
    for (std::uint8_t k : c) n += k;
    return n;
}

// What a choice that ends the turn adds to the card (the bonus it completes
// included), and the state it leads to.
struct Ending {
    TurnState next;
    int take = 0;
};

Ending endingOf(const TurnState& s, const Faces& dice, const Choice& c) {
    if (c.kind == Choice::Kind::FiveOfAKind)
        return {afterFiveOfAKind(s), s.quorbel == QuorbelBox::Open ? 50 : 100};
    // Giving up the Quorbel box scores 0 and takes no bonus.
    if (c.category == ScoreCategory::Quorbel) return {afterCommit(s, c.category, 0), 0};
    const int points = categoryScore(dice, c.category);
    int take = points;
    // The bonus is counted as bonusFor after minus bonusFor before, so only the commit that
    // changes the bonus adds it.
    if (info(c.category).upper) take += bonusFor(s.upperSum + points) - bonusFor(s.upperSum);
    return {afterCommit(s, c.category, points), take};
}

// Walks the decisions from a new game. With `fill`, each decision's state,
// points and rolls left are first set to those its predecessors lead to;
// without, they must equal them. Answers why the record is not a valid one.
std::string replay(std::vector<RecordedDecision>& decisions, int finalScore, bool fill) {
    TurnState state;
    // Each decision follows a roll, so the first decision of a turn has two rolls left.
    int points = 0, rollsLeft = 2;
    FaceCounts kept{};
    for (std::size_t i = 0; i < decisions.size(); ++i) {
        RecordedDecision& d = decisions[i];
        const std::string at = "decision " + std::to_string(i + 1) + ": ";
        // A decision after the last turn has ended is refused, rather than being scored.
        if (state.turnsLeft == 0) return at + "the game is over";
        if (fill) {
            d.state = state;
            d.pointsSoFar = points;
            d.rollsLeft = rollsLeft;
        }
        // In fill mode these three comparisons always hold, so the same walk both fills the
        // figures and checks them.
        if (d.state != state) return at + "the turn-start state does not follow";
        if (d.pointsSoFar != points) return at + "the points so far do not follow";
        if (d.rollsLeft != rollsLeft) return at + "the rolls left do not follow";
        for (std::uint8_t f : d.dice)
            if (f < 1 || f > 6) return at + "a die shows no face";
        const FaceCounts shown = countsOf(d.dice);
        // The held dice cannot change on a reroll, so each kept face must show again in the new
        // dice.
        if (!contains(shown, kept)) return at + "a held die is missing";
        // A five of a kind is forced unless the Quorbel box was given up; then the dice must be
        // played as an ordinary choice.
        const bool forced = state.quorbel != QuorbelBox::GivenUp && fiveOfAKind(d.dice);
        if (forced != (d.choice.kind == Choice::Kind::FiveOfAKind))
            return at + (forced ? "a five of a kind scores at once" : "no five of a kind scores at once");
        if (d.choice.kind == Choice::Kind::Keep) {
            if (rollsLeft == 0) return at + "no roll is left";
            // A keep of all five dice is refused, since it would leave nothing to roll.
            if (sizeOf(d.choice.keep) > 4 || !contains(shown, d.choice.keep))
                return at + "the keep is not at most four of the dice";
            kept = d.choice.keep;
            --rollsLeft;
            continue;
        }
        if (d.choice.kind == Choice::Kind::Commit) {
            const ScoreCategory c = d.choice.category;
            if (index(c) >= categoryCount) return at + "no such category";
            if (c == ScoreCategory::Quorbel ? state.quorbel != QuorbelBox::Open : state.isFilled(c))
                return at + "the category is not open";
        } else if (d.choice.kind != Choice::Kind::FiveOfAKind) {
            return at + "no such choice";
        }
        const Ending e = endingOf(state, d.dice, d.choice);
        state = e.next;
        points += e.take;
        // Each choice that ends the turn resets the rolls left and the held dice for the next
        // turn's first roll.
        rollsLeft = 2;
        kept = {};
    }
    // Only a record that reaches the game's end with the card's own total is valid; an empty
    // answer means valid.
    if (state.turnsLeft != 0) return "the game is not over";
    if (finalScore != points) return "the final score is not the card's";
    return {};
}

} // namespace

Choice Choice::of(const Decision& d, const Faces& dice) {
    if (d.commit) return committing(*d.commit);
    FaceCounts keep{};
    for (std::size_t i = 0; i < 5; ++i)
        if (d.hold[i]) ++keep[static_cast<std::size_t>(dice[i] - 1)];
    return keeping(keep);
}

std::string whyInvalid(const GameRecord& record) {
    // replay() takes the decisions by non-const reference, so it works on a copy; with fill false
    // it only compares.
    std::vector<RecordedDecision> decisions = record.decisions;
    return replay(decisions, record.finalScore, false);
}

std::string toText(const GameRecord& record) {
    // The record is checked before anything is written, so every text written here can be read
    // back by parseRecord.
    if (const std::string why = whyInvalid(record); !why.empty())
        throw std::invalid_argument("not a valid game record: " + why);
    std::string out(header);
    for (const RecordedDecision& d : record.decisions) {
        for (std::uint8_t f : d.dice) out += static_cast<char>('0' + f);
        switch (d.choice.kind) {
        case Choice::Kind::Keep:
            out += 'k';
            // Each face is written as many times as it is held, in ascending face order, so "k"
            // alone holds nothing.
            for (std::size_t f = 0; f < 6; ++f) out.append(d.choice.keep[f], static_cast<char>('1' + f));
            break;
        case Choice::Kind::Commit:
            out += 'c';
            out += static_cast<char>('a' + index(d.choice.category));
            break;
        case Choice::Kind::FiveOfAKind: out += 'f'; break;
        }
        // A newline follows each choice that ends the turn and a space follows each keep, giving
        // one line per turn.
        out += d.choice.endsTurn() ? '\n' : ' ';
    }
    return out + "= " + std::to_string(record.finalScore) + "\n";
}

std::optional<GameRecord> parseRecord(std::string_view text, std::string* why) {
    const auto refuse = [&](std::string reason) -> std::optional<GameRecord> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (!text.starts_with(header)) return refuse("not a game record of version 1");
    std::size_t pos = header.size();
    // Past the end, `at` reads '\0', which matches no digit or letter, so lookahead never reads
    // outside the text.
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    const auto digit = [&](char lo, char hi) { return at(pos) >= lo && at(pos) <= hi; };
    GameRecord r;
    // A whole game has at most 13 turns of three decisions.
    while (at(pos) != '=' && r.decisions.size() < 3 * gameTurns) {
        RecordedDecision d;
        for (std::uint8_t& f : d.dice) {
            if (!digit('1', '6')) return refuse("five dice expected at " + std::to_string(pos));
            f = static_cast<std::uint8_t>(text[pos++] - '0');
        }
        const char kind = at(pos++);
        if (kind == 'k') {
            d.choice = Choice::keeping({});
            // At most five faces: the separator check refuses a sixth.
            for (char last = '1'; sizeOf(d.choice.keep) < 5 && digit(last, '6'); last = text[pos++])
                ++d.choice.keep[static_cast<std::size_t>(text[pos] - '1')];
        } else if (kind == 'c' && at(pos) >= 'a' && at(pos) < static_cast<char>('a' + categoryCount)) {
            d.choice = Choice::committing(static_cast<ScoreCategory>(text[pos++] - 'a'));
        } else if (kind == 'f') {
            d.choice = Choice::fiveOfAKind();
        } else {
            return refuse("a choice expected at " + std::to_string(pos - 1));
        }
        // The separator must match the kind of choice, so a keep at the end of a line is refused.
        if (at(pos++) != (d.choice.endsTurn() ? '\n' : ' '))
            return refuse("a separator expected at " + std::to_string(pos - 1));
        r.decisions.push_back(d);
    }
    if (text.substr(pos, 2) != "= ") return refuse("the final score expected at " + std::to_string(pos));
    pos += 2;
    const std::size_t first = pos;
    while (digit('0', '9') && pos - first < 5) r.finalScore = r.finalScore * 10 + (text[pos++] - '0');
    // The score needs at least one digit and no leading zero, and only a single newline may follow
    // it.
    if (pos == first || (text[first] == '0' && pos - first > 1) || text.substr(pos) != "\n")
        return refuse("a final score and the end expected at " + std::to_string(first));
    // Fill mode works out each decision's state, points and rolls left before checking the rules,
    // because the text does not store them.
    if (std::string reason = replay(r.decisions, r.finalScore, true); !reason.empty())
        return refuse(std::move(reason));
    return r;
}

} // namespace quorbel::strategy
