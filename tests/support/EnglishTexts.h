// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's English texts for what the rules ask and tell, as the main window
// words them, so engine and dice tests can state a conversation as the player
// reads it ("Enter 0 for your Ones?") without the window's toolkit.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "EndGame.h"
#include "GameWindow.h"

namespace quorbel::test {

// The first `count` characters of a UTF-8 text, as the window cuts them. Kept
// here rather than taken from the engine: the dice tests link no engine code.
inline std::string firstChars(const std::string& utf8, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t chars = 0; i < utf8.size() && chars < count; ++chars) {
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
    }
    return utf8.substr(0, i);
}

// The row caption of the category on the scorecard.
inline std::string caption(ScoreCategory c) {
    switch (c) {
    case ScoreCategory::One: return "Ones";
    case ScoreCategory::Two: return "Twos";
    case ScoreCategory::Three: return "Threes";
    case ScoreCategory::Four: return "Fours";
    case ScoreCategory::Five: return "Fives";
    case ScoreCategory::Six: return "Sixes";
    case ScoreCategory::ThreeofKind: return "Three of a Kind";
    case ScoreCategory::FourofKind: return "Four of a Kind";
    case ScoreCategory::FullHouse: return "Full House";
    case ScoreCategory::SmallStraight: return "Small Straight";
    case ScoreCategory::LargeStraight: return "Large Straight";
    case ScoreCategory::Quorbel: return "Quorbel";
    case ScoreCategory::Chance: return "Chance";
    }
    return "?";
}

inline std::string text(Question q, std::optional<ScoreCategory> category) {
    switch (q) {
    case Question::FinishTurnEarly:
        return "You still have more rolls.\r\rAre you sure you want to finish your turn?";
    case Question::ScoreZero:
        if (!category) throw std::logic_error("the zero question names no category");
        return "Enter 0 for your " + caption(*category) + "?";
    case Question::QuitGame: return "Do you really want to quit the current game?";
    }
    return "?";
}

inline std::string text(Notice n) {
    switch (n) {
    case Notice::AllDiceHeld:
        return "You have all you dice on hold.\r\rRemove at least one hold and roll again.";
    }
    return "?";
}

// "Anna Ready".
inline std::string readyNotice(const std::string& name) {
    return firstChars(name + " Ready", readyNoticeChars);
}

// The result screen's caption: "Ada's Score 187", name and score words cut together.
inline std::string resultCaption(const ResultScreen& screen) {
    return firstChars(screen.name + "'s Score ", resultHeadChars) + screen.total;
}

} // namespace quorbel::test
