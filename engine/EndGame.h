// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decisions of the end of a game, apart from the windows that carry them
// out: how the result screen is set up and what follows once it has closed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Seats.h"

namespace quorbel {

// The solo result screen: the top ten with the new place, under a caption of
// the player's name and score.
struct ResultScreen {
    std::string name;  // the player whose score the caption names
    std::string total; // the grand total as the scorecard shows it
};

// The score panel's caption is the name followed by the score words, the two
// cut together to this many characters, then the total whole. The window
// words it and may shorten the name part further to fit; the score words and
// the total are always shown whole.
inline constexpr std::size_t resultHeadChars = 39;

// The end of a game as the commit that ended it leaves it. The window runs it
// once that commit's rule has returned, then starts a new game or ends the
// program as the player chooses.
//  - Solo: the score is offered to the top ten and, when it takes a place,
//    the result screen shows it.
//  - With others: every person's score is offered to the top ten under their
//    own name (the computer's are not), and the standings show every
//    player's total and place.
struct GameEnd {
    std::string player;      // solo: whose score is offered
    std::uint16_t score = 0; // solo: the upper total with its bonus plus the lower total
    ResultScreen screen;     // solo
    std::vector<Placing> standings; // with others: every player, best first
};

} // namespace quorbel
