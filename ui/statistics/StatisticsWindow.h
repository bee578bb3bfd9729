#pragma once
// The player's statistics, read from the history of every finished game.

#include <QString>

class QWidget;

namespace quorbel {

class HistoryAccess;

// Shows the statistics window over `parent`, for `player` first (the
// remembered name; the window's chooser offers everyone in the history).
void showStatistics(QWidget* parent, HistoryAccess& history, const QString& player);

} // namespace quorbel
