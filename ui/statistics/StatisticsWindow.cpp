#include "statistics/StatisticsWindow.h"

namespace quorbel {

void showStatistics(QWidget*, HistoryAccess&, const QString&) {}

} // namespace quorbel
