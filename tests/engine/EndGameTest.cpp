// The end-of-game decisions: the result screen's settings and what follows it.

#include <gtest/gtest.h>

#include "EndGame.h"

namespace quorbel {
namespace {

TEST(ResultScreen, SoloShowsBothButtonsAndThePlayersScore) {
    const ResultScreen r = resultScreen("Ada", "", 1, "187");
    EXPECT_FALSE(r.hideNewGame);
    EXPECT_EQ(r.outerWidth, 0);
    EXPECT_EQ(r.name, "Ada");
    EXPECT_EQ(r.total, "187");
}

TEST(ResultScreen, SecondPlayerPathNarrowsAndHidesNewGame) {
    const ResultScreen last = resultScreen("Ann", "Bea", 1, "90");
    EXPECT_TRUE(last.hideNewGame);
    EXPECT_EQ(last.outerWidth, 425);
    EXPECT_EQ(last.name, "Ann");
    EXPECT_EQ(last.total, "90");
    const ResultScreen again = resultScreen("Ann", "Bea", 2, "91");
    EXPECT_FALSE(again.hideNewGame);
    EXPECT_EQ(again.name, "Bea");
    EXPECT_EQ(again.total, "91");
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
