#pragma once
// The review of one player's finished game against the solved game.

#include <QString>

#include "GameRecord.h"

class QWidget;

namespace quorbel {
namespace strategy {
class StrategyProvider;
}

// Shows the review of `record` (a record whyInvalid accepts), the game of
// `playerName`, over `parent`; the strategy comes from `provider`.
void showReview(QWidget* parent, const QString& playerName, const strategy::GameRecord& record,
                strategy::StrategyProvider& provider);

} // namespace quorbel
