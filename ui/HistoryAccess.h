// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history as the main window uses it: every finished game recorded, solo
// and with others, for every person and computer who played. The history is
// opened at the first game that ends (nothing at start-up) and kept for the
// run. A history that cannot be opened or written never stops play: the
// player is told once in the run, naming the file or folder and the reason,
// and the game goes on. One that cannot be opened, or is found damaged, is
// set aside for the rest of the run and never written (a damaged file keeps
// its bytes); a refused write is tried again at the next game, untold.

#include <QCoreApplication>

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "History.h"

class QWidget;

namespace quorbel {

class HistoryAccess {
    Q_DECLARE_TR_FUNCTIONS(HistoryAccess)
public:
    HistoryAccess();
    ~HistoryAccess();
    HistoryAccess(const HistoryAccess&) = delete;
    HistoryAccess& operator=(const HistoryAccess&) = delete;

    // Records the game; true when it was kept. A fault is told over `parent`
    // the first time in the run.
    bool record(QWidget* parent, const FinishedGame& game);

    // Every game in the history, oldest first. Opens the history as record()
    // does and tells a fault the same way (once in the run, over `parent`).
    // Nothing when the history cannot be read; no games when none was
    // recorded yet (no file is made for that).
    std::optional<std::vector<RecordedGame>> readAll(QWidget* parent);

    // True when the history was found damaged, of a newer version or not
    // to be opened in this run: it is neither read nor written again.
    bool setAside() const { return setAside_; }
    // A fault found reading the history elsewhere (the statistics read it
    // on a thread of their own): told as a fault of recording is, once in
    // the run, and a history that must be left alone is set aside.
    void readFailed(QWidget* parent, const StoreError& error);

    // True once the history was opened in this run (a test's look).
    bool opened() const { return history_.has_value(); }

    // The player's words for a history that cannot be kept.
    static QString faultText(const StoreError& error);

private:
    // Opens the history unless it is open or set aside; false when it is not
    // open. A fault sets it aside and is told over `parent` (once in the run).
    bool open(QWidget* parent);
    // A history found damaged is closed and set aside for the run.
    void setAsideIfDamaged(const StoreError& error);
    void tell(QWidget* parent, const StoreError& error);

    std::optional<History> history_;
    bool setAside_ = false;
    bool told_ = false;
};

} // namespace quorbel
