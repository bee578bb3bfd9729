// SPDX-License-Identifier: GPL-3.0-or-later
// The previews of a roll and the five-of-a-kind rule.

#include <algorithm>
#include <array>

#include "Evaluate.h"
#include "GameFixture.h"
#include "RollLabel.h"

namespace quorbel::test {
namespace {

struct PreviewCase {
    const char* faces;
    // Boxes whose preview is 0 show no text and are absent from card, as Six is for 12345.
    const char* card; // all boxes open before the roll
};

class PreviewTable : public GameTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewTable, OpenBoxesShowWhatTheRollScores) {
    rollEnds(GetParam().faces);
    EXPECT_EQ(card(game), GetParam().card) << "faces " << GetParam().faces;
    // A preview commits nothing: every box stays open and uncommitted.
    for (const CategoryInfo& c : categories)
        EXPECT_TRUE(game.box(c.category).open && !game.box(c.category).committed);
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, PreviewTable,
    ::testing::Values(
        PreviewCase{"12345", "One:1 Two:2 Three:3 Four:4 Five:5 SmallStraight:30 "
                             "LargeStraight:40 Chance:15"},
        PreviewCase{"23456", "Two:2 Three:3 Four:4 Five:5 Six:6 SmallStraight:30 "
                             "LargeStraight:40 Chance:20"},
        PreviewCase{"13456", "One:1 Three:3 Four:4 Five:5 Six:6 SmallStraight:30 Chance:19"},
        PreviewCase{"12344", "One:1 Two:2 Three:3 Four:8 SmallStraight:30 Chance:14"},
        PreviewCase{"41324", "One:1 Two:2 Three:3 Four:8 SmallStraight:30 Chance:14"},
        PreviewCase{"12356", "One:1 Two:2 Three:3 Five:5 Six:6 Chance:17"},
        PreviewCase{"13466", "One:1 Three:3 Four:4 Six:12 Chance:20"},
        PreviewCase{"12566", "One:1 Two:2 Five:5 Six:12 Chance:20"},
        PreviewCase{"33355", "Three:9 Five:10 ThreeofKind:19 FullHouse:25 Chance:19"},
        PreviewCase{"53353", "Three:9 Five:10 ThreeofKind:19 FullHouse:25 Chance:19"},
        PreviewCase{"55333", "Three:9 Five:10 ThreeofKind:19 FullHouse:25 Chance:19"},
        PreviewCase{"22225", "Two:8 Five:5 ThreeofKind:13 FourofKind:13 Chance:13"},
        PreviewCase{"52222", "Two:8 Five:5 ThreeofKind:13 FourofKind:13 Chance:13"},
        PreviewCase{"66611", "One:2 Six:18 ThreeofKind:20 FullHouse:25 Chance:20"},
        PreviewCase{"11223", "One:2 Two:4 Three:3 Chance:9"}));

TEST_F(GameTest, CommittedBoxesKeepTheirTextAndOnlyEmptyBoxesGetPreviews) {
    // Committed boxes keep their text: Three holds 6 while the roll would preview 9, and Chance
    // shows "0*" though a zero preview shows nothing.
    commitText(ScoreCategory::Three, "6");
    commitText(ScoreCategory::Chance, "0");
    rollEnds("33355", "Roll 2");
    EXPECT_EQ(card(game), "Three:6* Five:10 ThreeofKind:19 FullHouse:25 Chance:0*");
    rollEnds("12346", "Roll 3"); // the last roll's previews are gone
    EXPECT_EQ(card(game), "One:1 Two:2 Three:6* Four:4 Six:6 SmallStraight:30 Chance:0*");
}

struct FiveCase {
    const char* quorbelBefore; // "" open, "50" scored once, "0" given up
    bool celebrated;
    const char* card;           // after the roll
    int lowerTotal;
};

class FiveOfAKind : public GameTest, public ::testing::WithParamInterface<FiveCase> {};

TEST_P(FiveOfAKind, ScoresAtOnceUnlessGivenUp) {
    const FiveCase& p = GetParam();
    if (*p.quorbelBefore) commitText(ScoreCategory::Quorbel, p.quorbelBefore);
    const int lowerBefore = game.totals(0).lowerTotal;
    const auto turnBefore = game.TurnNumber;
    // Drained so the log below holds only this roll's lines.
    window.take();

    rollEnds("44444", "Roll 1");

    EXPECT_EQ(card(game), p.card);
    EXPECT_EQ(game.totals(0).lowerTotal, p.lowerTotal);
    // A celebrated roll adds 50 to an open Quorbel box and 100 to a scored one, so 50 becomes 150.
    EXPECT_EQ(game.totals(0).lowerTotal - lowerBefore, p.celebrated ? (*p.quorbelBefore ? 100 : 50) : 0);
    // A celebration uses up the turn and returns the label to Roll Dice; a given-up box leaves the
    // turn at Roll 1.
    EXPECT_EQ(game.TurnNumber, turnBefore + (p.celebrated ? 1 : 0));
    EXPECT_EQ(test::rollLabel(game.rollPhase), p.celebrated ? "Roll Dice" : "Roll 1");
    const auto log = window.take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "celebration"), p.celebrated ? 1 : 0);
    if (p.celebrated) {
        // The celebration is the first line the roll writes.
        EXPECT_EQ(log.front(), "celebration");
    }
    EXPECT_TRUE(game.invariantViolation().empty()) << game.invariantViolation();
}

INSTANTIATE_TEST_SUITE_P(
    QuorbelBox, FiveOfAKind,
    ::testing::Values(FiveCase{"", true, "Quorbel:50*", 50},
                      FiveCase{"50", true, "Quorbel:150*", 150},
                      FiveCase{"0", false,
                               "Four:20 ThreeofKind:20 FourofKind:20 FullHouse:25 Quorbel:0* "
                               "Chance:20",
                               0}));

TEST_F(GameTest, FurtherFivesOfAKindAddAHundredEachAndUseATurn) {
    // Each celebration uses a turn, so three of them move the turn from 1 to 4 and score 50 + 100
    // + 100 = 250.
    for (const char* faces : {"66666", "22222", "11111"}) rollEnds(faces, "Roll 3");
    EXPECT_EQ(card(game), "Quorbel:250*");
    EXPECT_EQ(game.storedScore(ScoreCategory::Quorbel, 0), 250);
    EXPECT_EQ(totals(game), "- - - - 250 250");
    EXPECT_EQ(game.TurnNumber, 4);
}

TEST(FiveOfAKindScore, FillsTheQuorbelBoxUnlessItWasGivenUp) {
    struct Case { Faces faces; std::optional<int> box; std::optional<int> scored; };
    // box is the Quorbel box's value: nullopt when open, 0 when given up. 250 plus 100 gives 350,
    // and four of a kind scores nothing.
    for (const Case& k : {Case{{4, 4, 4, 4, 4}, std::nullopt, 50}, Case{{4, 4, 4, 4, 4}, 50, 150},
                          Case{{1, 1, 1, 1, 1}, 250, 350}, Case{{6, 6, 6, 6, 6}, 0, std::nullopt},
                          Case{{4, 4, 4, 4, 5}, std::nullopt, std::nullopt}})
        EXPECT_EQ(fiveOfAKindScore(k.faces, k.box), k.scored) << k.box.value_or(-1);
}

TEST(CheckSmallStraight, TellsRunsByTheirFaces) {
    struct Case { int a, b, c, d; bool run; };
    // Four dice in any order; 1 2 5 6 has two gaps and 2 3 4 6 one.
    for (const Case& k : {Case{1, 2, 3, 4, true}, Case{4, 3, 2, 1, true}, Case{2, 5, 3, 4, true},
                          Case{6, 4, 5, 3, true}, Case{1, 2, 5, 6, false},
                          Case{1, 3, 4, 6, false}, Case{1, 2, 3, 5, false},
                          Case{2, 3, 4, 6, false}})
        EXPECT_EQ(Game::CheckSmallStraight(static_cast<std::uint8_t>(k.a),
                                           static_cast<std::uint8_t>(k.b),
                                           static_cast<std::uint8_t>(k.c),
                                           static_cast<std::uint8_t>(k.d)),
                  k.run)
            << k.a << k.b << k.c << k.d;
}

// The rules once more, stated by how often each face occurs.
std::array<int, categoryCount> byFaceCounts(const std::array<int, 5>& dice) {
    // n[f] counts face f; n[0] stays 0 and is kept out of the max and the pair search by starting
    // at begin()+1.
    std::array<int, 7> n{};
    int sum = 0;
    for (int d : dice) ++n[static_cast<std::size_t>(d)], sum += d;
    const int most = *std::max_element(n.begin() + 1, n.end());
    const auto has = [&](int f) { return n[static_cast<std::size_t>(f)] > 0; };
    // A pair is a face showing exactly twice, so 33355 is a full house and 33335 is not.
    const bool pair = std::find(n.begin() + 1, n.end(), 2) != n.end();
    std::array<int, categoryCount> s{};
    // The first six slots are the upper boxes, face times count: 66611 gives 2 for ones and 18 for
    // sixes.
    for (int f = 1; f <= 6; ++f) s[static_cast<std::size_t>(f - 1)] = f * n[static_cast<std::size_t>(f)];
    s[index(ScoreCategory::ThreeofKind)] = most >= 3 ? sum : 0;
    s[index(ScoreCategory::FourofKind)] = most >= 4 ? sum : 0;
    // Five of a kind also counts as a full house, as the given-up 44444 case previews.
    s[index(ScoreCategory::FullHouse)] = (most == 3 && pair) || most == 5 ? 25 : 0;
    const bool run4 = (has(1) && has(2) && has(3) && has(4)) || (has(2) && has(3) && has(4) && has(5)) ||
                      (has(3) && has(4) && has(5) && has(6));
    s[index(ScoreCategory::SmallStraight)] = run4 ? 30 : 0;
    // Five different faces miss exactly one face; with both 1 and 6 present the missing one is in
    // 2..5 and leaves a gap, so only 12345 and 23456 score.
    s[index(ScoreCategory::LargeStraight)] = most == 1 && (!has(1) || !has(6)) ? 40 : 0;
    s[index(ScoreCategory::Chance)] = sum;
    return s;
}

// All 7,776 rolls: the box previews, and the score function that the solver
// and the players weigh choices with, agree with the face counts' scores.
TEST_F(GameTest, EveryRollPreviewsWhatTheFaceCountsScore) {
    // With the Quorbel box given up, five of a kind is previewed like any roll.
    commitText(ScoreCategory::Quorbel, "0");
    int rolls = 0;
    for (int code = 0; code < 7776; ++code) {
        std::array<int, 5> dice{};
        // code is read as five base-6 digits, lowest first, one per die: code 7 gives 2 2 1 1 1.
        for (int i = 0, c = code; i < 5; ++i, c /= 6) dice[static_cast<std::size_t>(i)] = 1 + c % 6;
        std::string faces;
        for (int d : dice) faces += static_cast<char>('0' + d);
        rollEnds(faces, "Roll 1");
        const auto expected = byFaceCounts(dice);
        Faces f{};
        for (std::size_t i = 0; i < 5; ++i) f[i] = static_cast<std::uint8_t>(dice[i]);
        // categoryScores is checked in every slot, Quorbel included, while the boxes skip the
        // committed Quorbel box.
        const CategoryScores scored = categoryScores(f);
        for (const CategoryInfo& c : categories)
            ASSERT_EQ(scored[index(c.category)], expected[index(c.category)]) << faces << " " << c.boxName;
        for (const CategoryInfo& c : categories) {
            if (c.category == ScoreCategory::Quorbel) continue;
            const int e = expected[index(c.category)];
            // A score of 0 shows as an empty box.
            ASSERT_EQ(boxText(game.box(c.category)), e ? std::to_string(e) : "")
                << faces << " " << c.boxName;
        }
        ++rolls;
    }
    EXPECT_EQ(rolls, 7776);
    EXPECT_EQ(game.TurnNumber, 2); // no roll committed anything
}

TEST_F(GameTest, RollAfterGameOverNeitherPreviewsNorScores) {
    // At GameOver, EvaluateDice neither previews nor celebrates, even on 55555, and writes nothing
    // to the window.
    game.rollPhase = RollPhase::GameOver;
    setFaces(game, "55555");
    game.EvaluateDice();
    setFaces(game, "12345");
    game.EvaluateDice();
    EXPECT_EQ(card(game), "");
    EXPECT_TRUE(window.take().empty());
}

} // namespace
} // namespace quorbel::test
