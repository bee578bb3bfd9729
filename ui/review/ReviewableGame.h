// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One seat's game as it can be reviewed: who played it and its record.

#include <QString>

#include "GameRecord.h"
#include "Seats.h"

namespace quorbel {

struct ReviewableGame {
    QString name;
    PlayerKind kind;
    strategy::GameRecord record;
};

} // namespace quorbel
