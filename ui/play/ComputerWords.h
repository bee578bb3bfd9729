// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player is told of the computer's turn, in the player's language.

#include <QString>

#include "ComputerSeats.h"

namespace quorbel {

QString computerNewsText(const ComputerNews& news);

} // namespace quorbel
