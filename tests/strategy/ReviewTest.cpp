// SPDX-License-Identifier: GPL-3.0-or-later
// Games recorded as they are played through the engine, their text form,
// and their review: the points given away against the solver's values, and
// the final score explained as expected + luck - given away.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "EnginePlay.h"
#include "Review.h"
#include "TableFixture.h"

namespace quorbel::strategy::test {
namespace {

struct Recorded {
    PlayedGame played;
    GameRecord record;
};

// Starts the player on the seed before playing it, so a second playGame on the same seed meets the
// same dice; playGame fills r.record through the pointer while returning the game as played.
Recorded playRecorded(Player& player, std::uint64_t seed) {
    player.startGame(seed);
    Recorded r;
    r.played = playGame(player, seed, &r.record);
    return r;
}

// Checks that the record's final score is fully accounted for: the value at the start plus luck
// minus what was given away must equal it to 1e-6. The trail of expected values has two entries
// per decision plus one (40 decisions give 81), starts at the solver's new-game value and ends at
// the final score.
void expectScoreExplained(const GameReview& r, const std::string& what) {
    EXPECT_NEAR(r.expectedAtStart + r.luck - r.givenAway, r.finalScore, 1e-6) << what;
    // An assertion rather than an expectation: once the size is right the vector has at least one
    // entry, so front() and back() below are safe to read.
    ASSERT_EQ(r.expected.size(), 2 * r.decisions.size() + 1) << what;
    // Compared exactly, with no tolerance: the first entry must be the solver's new-game value
    // itself.
    EXPECT_EQ(r.expected.front(), solved().newGameValue()) << what;
    EXPECT_NEAR(r.expected.back(), r.finalScore, 1e-9) << what;
}

TEST(Review, OptimalPlayGivesNothingAwayAndLuckExplainsTheScore) {
    OptimalPlayer player(solved());
    // Counts the five-of-a-kind decisions over all 60 games, so the test fails if no seed ever
    // brings one into the review.
    int fives = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        const std::string what = "seed " + std::to_string(seed);
        const Recorded g = playRecorded(player, seed);
        // Recording changes nothing in the game.
        EXPECT_EQ(playGame(player, seed).card, g.played.card) << what;
        // An empty reason means the record is valid.
        ASSERT_EQ(whyInvalid(g.record), "") << what;
        EXPECT_EQ(g.record.finalScore, g.played.score) << what;

        const GameReview r = review(solved(), g.record);
        // Compared exactly: each optimal choice must be valued as the best option, so the loss is
        // exactly zero with no rounding slack.
        EXPECT_EQ(r.givenAway, 0.0) << what;
        for (const ReviewedDecision& d : r.decisions) {
            EXPECT_EQ(d.givenAway, 0.0) << what;
            // The comparison adds 1 for each five-of-a-kind decision and 0 for any other.
            fives += d.decision.choice.kind == Choice::Kind::FiveOfAKind;
        }
        expectScoreExplained(r, what);
    }
    EXPECT_GT(fives, 0) << "no forced five of a kind was reviewed";
}

TEST(Review, WeakerPlayGivesAwayWhatTheSolverSays) {
    TemperedPlayer tempered(solved(), 20.0);
    GreedyPlayer greedy;
    // Both weaker players are reached through the Player interface, and each plays seeds 1 to 10.
    for (Player* player : {static_cast<Player*>(&tempered), static_cast<Player*>(&greedy)})
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            const std::string what = "seed " + std::to_string(seed);
            const GameReview r = review(solved(), playRecorded(*player, seed).record);
            double sum = 0;
            for (const ReviewedDecision& d : r.decisions) {
                // The loss recomputed from the solver's options for this position.
                const RecordedDecision& rd = d.decision;
                const std::vector<Option> options =
                    solved().plan(rd.state).options(rd.dice, rd.rollsLeft);
                // Finds the option the recorded choice took: a keep matches on the dice kept, a
                // commit on its category, and anything else on the five-of-a-kind option.
                const auto chosen = std::find_if(options.begin(), options.end(), [&](const Option& o) {
                    return rd.choice.kind == Choice::Kind::Keep
                               ? o.kind == Option::Kind::Keep && o.keep == rd.choice.keep
                           : rd.choice.kind == Choice::Kind::Commit
                               ? o.kind == Option::Kind::Commit && o.category == rd.choice.category
                               : o.kind == Option::Kind::FiveOfAKind;
                });
                // Asserted, so a choice missing from the options stops here before chosen is
                // dereferenced.
                ASSERT_NE(chosen, options.end()) << what;
                // The options cannot be empty because the chosen one was found, so starting the
                // maximum from front() is sound.
                double best = options.front().value;
                for (const Option& o : options) best = std::max(best, o.value);
                EXPECT_GE(d.givenAway, 0.0) << what;
                // The loss is the best option's value minus the chosen one's: with a best of 12.5
                // and a chosen 11.0 the decision gives away 1.5.
                EXPECT_NEAR(d.givenAway, best - chosen->value, 1e-9) << what;
                sum += d.givenAway;
            }
            // The game's total loss must be the sum of its decisions' losses.
            EXPECT_NEAR(r.givenAway, sum, 1e-9) << what;
            // Each of these games must lose more than one point in total, so the review has real
            // losses to explain.
            EXPECT_GT(r.givenAway, 1.0) << what;
            expectScoreExplained(r, what);
        }
}

TEST(GameRecord, RoundTripsThroughItsText) {
    // A table of three players: each seat's record is its own game's.
    TemperedPlayer casual(solved(), temperatureOf(Strength::Casual));
    OptimalPlayer perfect(solved());
    GreedyPlayer greedy;
    const std::vector<Player*> seats{&casual, &perfect, &greedy};
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        // The casual player is restarted on the same seed before each of the two tables, so both
        // tables see the same choices and the recorded table can be compared seat by seat with the
        // plain one.
        casual.startGame(seed);
        std::vector<GameRecord> records;
        const PlayedTable t = playTable(seats, seed, &records);
        casual.startGame(seed);
        const PlayedTable plain = playTable(seats, seed);
        // One record per seat, in seat order.
        ASSERT_EQ(records.size(), seats.size());
        for (std::size_t s = 0; s < seats.size(); ++s) {
            const std::string what = "seed " + std::to_string(seed) + " seat " + std::to_string(s);
            EXPECT_EQ(plain.seats[s].card, t.seats[s].card) << what;
            EXPECT_EQ(records[s].finalScore, t.seats[s].score) << what;
            const std::string text = toText(records[s]);
            EXPECT_LT(text.size(), 500u) << what;
            std::string why;
            // parseRecord returns nothing when it refuses the text and puts the reason in why.
            const std::optional<GameRecord> back = parseRecord(text, &why);
            ASSERT_TRUE(back) << what << ": " << why << "\n" << text;
            // The record read back must equal the one written, field for field.
            EXPECT_EQ(*back, records[s]) << what;
        }
    }
}

// A record's text altered anywhere: refused, or (where the change is still a
// game by the rules) read back to exactly that text.
TEST(GameRecord, RefusesMalformedText) {
    OptimalPlayer player(solved());
    const std::string text = toText(playRecorded(player, 3).record);
    // Everything after the last "= ", trailing newline included: if the text ends "= 187\n", score
    // is "187\n", so without(score.size()) leaves the text up to "= ", ready for another number.
    const std::string score = text.substr(text.rfind("= ") + 2);
    // The text with its last `end` characters cut off.
    const auto without = [&](std::size_t end) { return text.substr(0, text.size() - end); };
    const std::string refused[] = {
        "",
        "quorbel-record 2" + text.substr(text.find('\n')),
        without(1),                                             // no end of line
        text + "\n",                                            // something after the end
        without(score.size()) + std::to_string(std::stoi(score) + 1) + "\n", // not the card's score
        without(score.size()) + "0" + score,                    // a leading zero
        text.substr(0, text.find('\n') + 1) + "= 0\n",          // no turns
        text.substr(0, text.find('\n') + 1) + "11111f\n" + text.substr(text.find('\n') + 1),
    };
    for (const std::string& bad : refused) EXPECT_FALSE(parseRecord(bad)) << bad;
    // Every proper prefix of the text, from the empty string up, must be refused.
    for (std::size_t n = 0; n < text.size(); ++n) EXPECT_FALSE(parseRecord(text.substr(0, n))) << n;
    // Every position is overwritten with each of 13 characters. An altered text that still parses
    // must print back to exactly itself, so no two different texts can be read as the same record.
    for (std::size_t at = 0; at < text.size(); ++at)
        for (char c : std::string("0167acfkm \n=x")) {
            std::string bad = text;
            bad[at] = c;
            if (const std::optional<GameRecord> r = parseRecord(bad)) {
                EXPECT_EQ(toText(*r), bad);
            }
        }
}

// The checks that the text cannot show: a record kept in memory whose
// states, points or rolls left do not follow from its decisions.
TEST(GameRecord, RefusesARecordTheRulesCannotProduce) {
    OptimalPlayer player(solved());
    const GameRecord good = playRecorded(player, 3).record;
    ASSERT_EQ(whyInvalid(good), "");
    // The first turn's commit, and a later one.
    const auto isCommit = [](const RecordedDecision& d) { return d.choice.kind == Choice::Kind::Commit; };
    const auto first = std::find_if(good.decisions.begin(), good.decisions.end(), isCommit);
    const auto later = std::find_if(good.decisions.rbegin(), good.decisions.rend(), isCommit);
    // The first commit must come from the empty starting state, so its category is a box that is
    // certain to be filled already when the later commit comes.
    ASSERT_TRUE(first != good.decisions.end() && first->state == TurnState{});
    const ScoreCategory firstBox = first->choice.category;
    // Turns the reverse iterator into a forward index: if later points to element 35, rend() -
    // later is 36 and last is 35.
    const std::size_t last = static_cast<std::size_t>(good.decisions.rend() - later) - 1;
    // The dice at that decision must not be five of a kind, so changing its choice to a
    // five-of-a-kind is really false.
    ASSERT_FALSE(fiveOfAKind(good.decisions[last].dice));
    FaceCounts notShown{};
    const FaceCounts shown = countsOf(good.decisions[0].dice);
    // Raises the first face shown fewer than four times by one, making a keep with more of that
    // face than the dice show. Five dice leave at least five faces under four, so one face is
    // always raised; counts {0,2,0,0,2,1} become {1,0,0,0,0,0}.
    for (std::size_t f = 0; f < 6; ++f)
        if (shown[f] < 4) {
            notShown[f] = static_cast<std::uint8_t>(shown[f] + 1);
            break;
        }
    // Each edit changes exactly one thing in a copy of the valid record.
    const std::vector<std::pair<const char*, std::function<void(GameRecord&)>>> edits = {
        {"points", [&](GameRecord& r) { ++r.decisions[last].pointsSoFar; }},
        {"state", [&](GameRecord& r) { r.decisions[last].state.upperSum ^= 1; }},
        {"rolls left", [&](GameRecord& r) { r.decisions[0].rollsLeft = 1; }},
        {"final score", [&](GameRecord& r) { --r.finalScore; }},
        {"unfinished", [&](GameRecord& r) { r.decisions.pop_back(); }},
        {"a die", [&](GameRecord& r) { r.decisions[0].dice[0] = 0; }},
        {"a box twice", [&](GameRecord& r) { r.decisions[last].choice = Choice::committing(firstBox); }},
        {"a keep of five", [&](GameRecord& r) { r.decisions[0].choice = Choice::keeping(countsOf(r.decisions[0].dice)); }},
        {"a keep not shown", [&](GameRecord& r) { r.decisions[0].choice = Choice::keeping(notShown); }},
        {"a five that is none", [&](GameRecord& r) { r.decisions[last].choice = Choice::fiveOfAKind(); }},
    };
    for (const auto& [what, edit] : edits) {
        GameRecord bad = good;
        edit(bad);
        // Every edited record must be refused by whyInvalid, and the review must throw
        // invalid_argument on it instead of producing a result.
        EXPECT_NE(whyInvalid(bad), "") << what;
        EXPECT_THROW(review(solved(), bad), std::invalid_argument) << what;
    }
}

} // namespace
} // namespace quorbel::strategy::test
