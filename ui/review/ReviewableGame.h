#pragma once
// One player's finished game as a review needs it: the name and kind shown,
// and the record of every decision.

#include <QString>

#include "GameRecord.h"
#include "Seats.h"

namespace quorbel {

struct ReviewableGame { QString name; PlayerKind kind; strategy::GameRecord record; };

} // namespace quorbel
