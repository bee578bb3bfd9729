// The end-of-game decisions: the result screen's settings and what follows it.

#include <gtest/gtest.h>

#include "EndGame.h"

namespace quorbel {
namespace {

TEST(ResultScreen, SoloShowsBothButtonsAndThePlayersScore) {
    const ResultScreen r = resultScreen("Ada", "", 1, "187");
    EXPECT_FALSE(r.hideNewGame);
    EXPECT_EQ(r.outerWidth, 0);
    EXPECT_EQ(r.caption, "Ada's Score 187");
    EXPECT_EQ(r.nameBytes, 3u);
}

TEST(ResultScreen, SecondPlayerPathNarrowsAndHidesNewGame) {
    const ResultScreen last = resultScreen("Ann", "Bea", 1, "90");
    EXPECT_TRUE(last.hideNewGame);
    EXPECT_EQ(last.outerWidth, 425);
    EXPECT_EQ(last.caption, "Ann's Score 90");
    const ResultScreen again = resultScreen("Ann", "Bea", 2, "91");
    EXPECT_FALSE(again.hideNewGame);
    EXPECT_EQ(again.caption, "Bea's Score 91");
}

TEST(ResultScreen, NameAndScoreWordsAreCutTo39CharactersBeforeTheTotal) {
    const std::string name32(32, 'n'); // longer than a name can be
    EXPECT_EQ(resultScreen(name32, "", 1, "250").caption, name32 + "'s Scor" + "250");
    EXPECT_EQ(resultScreen(name32, "", 1, "250").nameBytes, 32u);
    EXPECT_EQ(resultScreen(std::string(45, 'n'), "", 1, "7").nameBytes, 39u); // cut inside the name
    // 30 two-byte characters fit whole; the cut never splits one.
    std::string wide;
    for (int i = 0; i < 36; ++i) wide += "\xC3\xA9";
    const std::string caption = resultScreen(wide, "", 1, "5").caption;
    EXPECT_EQ(caption, wide + "'s " + "5");
    EXPECT_EQ(resultScreen(wide, "", 1, "5").nameBytes, wide.size());
}

TEST(AfterResult, DecidedByThePlayAndTheButton) {
    struct Case { const char* player2; int finished; bool startNew; AfterResult after; };
    for (const Case& c : {Case{"", 1, true, AfterResult::NewGame},
                          Case{"", 1, false, AfterResult::CloseProgram},
                          Case{"", 2, true, AfterResult::Nothing},
                          Case{"Bea", 1, true, AfterResult::Nothing},
                          Case{"Bea", 2, false, AfterResult::CloseProgram},
                          Case{"Bea", 2, true, AfterResult::NewGame}})
        EXPECT_EQ(afterResult(c.player2, static_cast<std::uint8_t>(c.finished), c.startNew),
                  c.after)
            << "'" << c.player2 << "' " << c.finished << " " << c.startNew;
}

} // namespace
} // namespace quorbel
