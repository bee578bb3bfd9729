// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A box of the scorecard: the number it shows and the state of its category.
// The window shows a committed box in black and an uncommitted one in aqua,
// and gives an open box the hand cursor. The two flags are kept apart because
// they can disagree: the card switch of the second-player path leaves a
// player's committed boxes open, and the rules read them as they are set.

#include <optional>

namespace quorbel {

struct ScoreBox {
    std::optional<int> number; // nothing, a preview or the committed score
    bool committed = false;    // its score counts (black); else empty or a preview (aqua)
    bool open = true;          // it takes a click (hand cursor)

    bool empty() const { return !number.has_value(); }
};

} // namespace quorbel
