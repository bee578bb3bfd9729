// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game as a list of what was done in it: how it began (the seats, the
// dice generator's state, the computer players' seed, the coach's switch and
// the pace) and every action of every seat since, in order. Played again
// through the session's own commands it rebuilds the game exactly; each
// action carries what the rules must make of it again (a roll its faces),
// so a list the rules do not replay is found out.
//
// Each part has a text form of one line (the beginning: a few lines), which
// is what a journal keeps; reading it takes anything and refuses with the
// reason what is not exactly such a form.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ComputerSeats.h"
#include "Seats.h"

namespace quorbel {

// The layout of the text forms; a journal of another is not read.
inline constexpr int actionsLayout = 1;

struct GameStart {
    std::vector<Seat> seats; // names and kinds, in turn order (cards empty)
    std::string dice;        // the dice generator's state at the start
    std::uint64_t computerSeed = 0;
    bool coach = false;
    ComputerSeats::Pace pace = ComputerSeats::Pace::Normal;
    bool operator==(const GameStart& o) const;
};

struct Action {
    enum class Kind : char {
        Roll = 'r',      // the roll command; `faces` it was decided to end on
        Hold = 'h',      // die `value`'s hold button
        ClickDie = 'd',  // die `value` itself
        ClearHolds = 'c',
        Choose = 'b',    // the box `value` (a ScoreCategory)
        Answer = 'a',    // Yes (1) or No (0) to the question the last command asked
        Computer = 'p',  // the computer's next step; `faces` when it rolled
        Coach = 'k',     // the coach switched on (1) or off (0)
        Pace = 's'       // the computer's pace: normal (0) or fast (1)
    };
    Kind kind = Kind::Roll;
    int value = 0;
    bool mute = false;                  // Roll, Computer: the sounds were off (the rattle draws no die)
    std::array<std::int16_t, 5> faces{}; // all 0: no roll
    bool operator==(const Action&) const = default;
};

std::string toText(const GameStart& start);
std::string toText(const Action& action);
// The part read back, or the reason it is none.
struct ReadStart {
    std::optional<GameStart> start;
    std::string why;
};
ReadStart readStart(std::string_view text);
struct ReadAction {
    std::optional<Action> action;
    std::string why;
};
ReadAction readAction(std::string_view text);

} // namespace quorbel
