// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of one player's game: every decision as it was made, so that a
// review of the game is exact and can be shown again at any later time.
//
// A decision is the turn-start state, the points on the card before the
// turn (the grand total, the bonus included), the dice, the rolls left and
// the choice. Every roll's outcome is the next decision's dice: a turn's
// first decision has the first roll's dice, and each keep is followed by the
// dice its roll gave. A five of a kind that scores at once is no choice but
// is recorded all the same (Choice::Kind::FiveOfAKind), so that its roll is
// counted.
//
// Text form (a few bytes a decision, about 300 bytes a game):
//
//   quorbel-record 1
//   23356k33 33146k333 33336cc
//   ...
//   = 254
//
// One line per turn, one token per decision: the five dice as rolled, then
// the choice: `k` and the held faces in ascending order (`k` alone holds
// none), `c` and the category ('a' the ones ... 'm' Chance, by the order of
// ScoreCategory), or `f` for a five of a kind scored at once. The last line
// is the final score. The states, points and rolls left are not written:
// they follow from the dice and the choices, and the reader works them out
// again, refusing any record the rules could not have produced.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DiceSets.h"
#include "StateSpace.h"

namespace quorbel::strategy {

struct Decision;

struct Choice {
    enum class Kind : std::uint8_t {
        Keep,       // hold `keep` (at most four of the dice) and roll the others
        Commit,     // score `category` (the Quorbel box: give it up)
        FiveOfAKind // scored at once: no choice
    };
    Kind kind = Kind::Commit;
    ScoreCategory category = ScoreCategory::Chance; // for Commit
    FaceCounts keep{};                              // for Keep

    static Choice keeping(const FaceCounts& keep) { return {Kind::Keep, ScoreCategory::Chance, keep}; }
    static Choice committing(ScoreCategory c) { return {Kind::Commit, c, {}}; }
    static Choice fiveOfAKind() { return {Kind::FiveOfAKind, ScoreCategory::Chance, {}}; }
    // A player's decision on these dice.
    static Choice of(const Decision& d, const Faces& dice);

    bool endsTurn() const { return kind != Kind::Keep; }
    bool operator==(const Choice&) const = default;
};

struct RecordedDecision {
    TurnState state;     // at the start of the turn
    int pointsSoFar = 0; // on the card at the start of the turn
    Faces dice{};
    int rollsLeft = 2;   // after the roll that gave `dice`: 2, 1 or 0
    Choice choice;
    bool operator==(const RecordedDecision&) const = default;
};

struct GameRecord {
    static constexpr int version = 1;
    std::vector<RecordedDecision> decisions; // in the order they were made
    int finalScore = 0;
    bool operator==(const GameRecord&) const = default;
};

// Why the record is not one of a whole game by the rules (each state,
// points and rolls left following from the decisions before, each choice
// open to the player, the final score what the last choice made), or an
// empty text when it is.
std::string whyInvalid(const GameRecord& record);

// The text form of a record that whyInvalid accepts.
std::string toText(const GameRecord& record);
// A record from its text form; nothing (and the reason in `why`) for a text
// that is not exactly the form of a valid record.
std::optional<GameRecord> parseRecord(std::string_view text, std::string* why = nullptr);

// Collects a game's record while it is played: the game calls decided()
// at each decision, forced fives of a kind included, and finished() at the
// end.
class Recorder {
public:
    // The upper sum is kept capped at 63, as afterCommit keeps it: more
    // makes no difference to the rest of the game.
    void decided(TurnState state, int pointsSoFar, const Faces& dice, int rollsLeft,
                 const Choice& choice) {
        state.upperSum = std::min(state.upperSum, upperBonusThreshold);
        record_.decisions.push_back({state, pointsSoFar, dice, rollsLeft, choice});
    }
    void finished(int finalScore) { record_.finalScore = finalScore; }

    const GameRecord& record() const { return record_; }
    GameRecord take() { return std::move(record_); }

private:
    GameRecord record_;
};

} // namespace quorbel::strategy
