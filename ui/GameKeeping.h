// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window keeps a finished game: the history file and the
// store's top ten, each telling its faults over the window.

#include "Finished.h"

class QWidget;

namespace quorbel {

class HistoryAccess;
class StoreAccess;

class WindowKeepers : public GameKeepers {
public:
    WindowKeepers(QWidget* parent, StoreAccess& store, HistoryAccess& history)
        : parent_(parent), store_(store), history_(history) {}
    void keepInHistory(const FinishedGame& game) override;
    HighScoreResult offerTopTen(const std::string& name, std::uint16_t score) override;

private:
    QWidget* parent_;
    StoreAccess& store_;
    HistoryAccess& history_;
};

} // namespace quorbel
