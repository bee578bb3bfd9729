// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The roll label's English captions for the turn's roll phase, so tests can
// state phases as a player reads them ("Roll 2", "Game Over").

#include <stdexcept>
#include <string>

#include "RollPhase.h"

namespace quorbel::test {

inline std::string rollLabel(RollPhase phase) {
    switch (phase) {
    case RollPhase::BeforeFirstRoll: return "Roll Dice";
    case RollPhase::Roll1: return "Roll 1";
    case RollPhase::Roll2: return "Roll 2";
    case RollPhase::Roll3: return "Roll 3";
    case RollPhase::GameOver: return "Game Over";
    }
    return "?";
}

inline RollPhase phaseOf(const std::string& label) {
    for (RollPhase p : {RollPhase::BeforeFirstRoll, RollPhase::Roll1, RollPhase::Roll2,
                        RollPhase::Roll3, RollPhase::GameOver})
        if (rollLabel(p) == label) return p;
    throw std::invalid_argument("no roll phase is shown as " + label);
}

} // namespace quorbel::test
