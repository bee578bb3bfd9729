// SPDX-License-Identifier: GPL-3.0-or-later
#include "Finished.h"

#include "Game.h"

namespace quorbel {

FinishedGame finishedGame(const Game& game, const GameEnd& end, std::chrono::sys_seconds at) {
    FinishedGame finished{at, {}};
    for (std::size_t s = 0; s < game.players.size(); ++s) {
        const Seat& seat = game.players[s];
        const CardTotals totals = game.totals(s);
        // A seat missing from the standings, as in solo play where they are empty, gets place 1.
        // If a seat appears more than once, its last entry wins.
        int place = 1;
        for (const Placing& p : end.standings)
            if (p.seat == s) place = p.place;
        // The last three members are left empty here.
        finished.seats.push_back({seat.name, seat.kind, seat.card, totals.bonus, totals.grandTotal,
                                  fivesScored(seat.card), place, std::nullopt, std::nullopt, std::nullopt});
    }
    return finished;
}

} // namespace quorbel
