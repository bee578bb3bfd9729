// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game on the scripted window with compact notations for its state:
//   faces "33355"                   dice 1 to 5
//   card  "One:3* Chance:17"         the boxes that show a text, in scorecard
//                                    order, named without "edt"; * marks black

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxText.h"
#include "Game.h"
#include "ScriptedWindow.h"
#include "RollLabel.h"

namespace quorbel::test {

inline std::string shortName(ScoreCategory c) { return std::string(info(c).boxName.substr(3)); }

inline std::string card(const Game& g) {
    std::string out;
    for (const CategoryInfo& c : categories) {
        const ScoreBox& b = g.box(c.category);
        if (b.empty()) continue;
        if (!out.empty()) out += ' ';
        out += shortName(c.category) + ":" + boxText(b) + (b.committed ? "*" : "");
    }
    return out;
}

inline void setFaces(Game& g, const std::string& faces) {
    for (int n = 1; n <= 5; ++n)
        g.dice.die(n).face = static_cast<std::int16_t>(faces.at(static_cast<std::size_t>(n - 1)) - '0');
}

class GameTest : public ::testing::Test {
protected:
    ScriptedWindow window;
    ScriptedRandom random;
    Game game{window, random};

    void SetUp() override {
        window.onNewGameDialog = [this] { game.players = {Seat{"Ada"}}; };
        game.NewGame();
        window.take();
    }

    // The roll ends with these faces under this roll label.
    void rollEnds(const std::string& faces, const std::string& label = "Roll 1") {
        game.rollPhase = test::phaseOf(label);
        setFaces(game, faces);
        game.ClearPreviews();
        game.EvaluateDice();
    }

    // Commits `text` into the category's box as a click would after Yes.
    Committed commitText(ScoreCategory c, const std::string& text) {
        game.box(c).number = std::stoi(text);
        return game.commit(c);
    }
};

} // namespace quorbel::test
