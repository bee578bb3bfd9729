// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics window reads the history on a thread of its own: a test
// looks at it once it has shown what it read.

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "statistics/StatisticsWindow.h"

namespace quorbel::test {

// Runs the event loop until the window has shown the history (at most 20 s).
inline void loaded(const StatisticsWindow& window) {
    QElapsedTimer clock;
    clock.start();
    while (!window.isLoaded() && clock.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    ASSERT_TRUE(window.isLoaded()) << "the history was not read within 20 s";
}

} // namespace quorbel::test
