// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quorbel-solve's command line and the words it prints positions with.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Strategy.h"

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Arguments {
    bool help = false;
    quorbel::strategy::TurnState state; // from --card and --turns-left
    int pointsSoFar = 0;                // the card's points, the bonus included
    bool hasDice = false;
    quorbel::Faces dice{};
    int rollsLeft = 0;
    std::uint64_t games = 0;
    std::uint64_t seed = 1;
    std::string player = "optimal";   // optimal, strong, casual or greedy
    double temperature = -1;          // a tempered player's, instead of the player's own
    std::string writeTable;
    std::string writeScores;          // with --simulate: the score figures' file
    std::string table;
    unsigned threads = 0;
};

// Throws UsageError naming what is wrong.
Arguments parseArguments(int argc, char** argv);

std::string facesText(const quorbel::Faces& dice);
std::string optionText(const quorbel::strategy::Option& option);
