// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the standings and the results name a player and a total, in the
// player's language: a computer player carries its strength ("Computer
// (Strong)"), a total its unit ("98 points").

#include <QString>

#include "Seats.h"

namespace quorbel {

// "Casual", "Strong" or "Perfect"; empty for a person.
QString strengthText(PlayerKind kind);

// The name as the standings and the results show it: a person's name as it
// is, a computer's followed by its strength in brackets.
QString shownName(const QString& name, PlayerKind kind);

// "Ann: 98 points" (or "1 point").
QString nameAndPoints(const QString& shownName, int total);

} // namespace quorbel
