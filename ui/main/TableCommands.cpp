// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/TableCommands.h"

#include "Session.h"

namespace quorbel {

// The computer's turn: the dice and the card are its own.
bool SessionCommands::open() const { return !session_.computerOnTurn(); }
void SessionCommands::roll() { session_.roll(); }
void SessionCommands::hold(int n) { session_.hold(n); }
void SessionCommands::clickDie(int n) { session_.clickDie(n); }
void SessionCommands::clearHolds() { session_.clearHolds(); }
Committed SessionCommands::choose(ScoreCategory category) { return session_.choose(category); }

} // namespace quorbel
