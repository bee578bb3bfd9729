// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session's dice: a roll's outcome is decided when the roll is asked
// for, before the dice tumble. Each draw the roll will make (the rattle's,
// then each die's ticks) is taken from the generator at the command, by
// running the same roll on a copy of the dice panel with its ticks in turn
// order; the real tumble then takes each die's draws from that die's own
// queue, whatever order its timers tick in. So a roll ends the same whether
// the dice tumble on screen, are hurried, or are played again from a
// journal, and the draws come from the generator in the order they always
// did (the game stays the same game for a seed).

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "DiceArea.h"
#include "Random.h"

namespace quorbel {

// A panel port that shows and plays nothing: for a copy of the dice panel
// that tries out what a command would do.
DicePort& unseen();

class RollDice final : public RandomSource {
public:
    explicit RollDice(std::uint64_t seed) : engine_(seed) {}
    int below(int bound) override;

    // Decides the roll the panel `dice` is about to make: its draws are set
    // aside and the faces it ends on returned. None when the panel would
    // refuse the roll (then nothing is drawn).
    std::optional<std::array<std::int16_t, 5>> decide(const DiceArea& dice, bool mute, RollPhase phase);
    // The next roll decided takes its dice's draws from `source` instead of
    // the generator (dice every participant of a game derives alike); only
    // the rattle heard, when the sound is on, is drawn from the generator.
    // Once used, or when that roll is refused, the generator decides again.
    void nextRollFrom(std::unique_ptr<RandomSource> source) { next_ = std::move(source); }
    // The draws that follow are the roll command's (0) or die n's ticks (1..5).
    void drawFor(int context) { context_ = context; }

    // The generator's whole state, as text, and back; false (nothing
    // changed) for text that is no state of it.
    std::string state() const;
    bool restore(const std::string& text);

private:
    std::mt19937_64 engine_;
    // Draws set aside at a roll's command: (bound, value) per context.
    std::array<std::deque<std::pair<int, int>>, 6> queues_;
    int context_ = 0;
    std::unique_ptr<RandomSource> next_;
};

} // namespace quorbel
