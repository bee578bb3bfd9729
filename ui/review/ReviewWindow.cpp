#include "review/ReviewWindow.h"

namespace quorbel {

void showReview(QWidget*, const QString&, const strategy::GameRecord&, strategy::StrategyProvider&) {}

} // namespace quorbel
