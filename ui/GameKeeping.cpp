// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameKeeping.h"

#include "HistoryAccess.h"
#include "StoreAccess.h"

namespace quorbel {

void WindowKeepers::keepInHistory(const FinishedGame& game) { history_.record(parent_, game); }

HighScoreResult WindowKeepers::offerTopTen(const std::string& name, std::uint16_t score) {
    // A store that cannot keep it says so; the offer then took no place.
    HighScoreResult result;
    store_.record(parent_, [&](KeyStore& store) { result = RecordHighScore(store, name, score); });
    return result;
}

} // namespace quorbel
