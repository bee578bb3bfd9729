// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks that run the real game share: the program's own set-up
// of the application, a run's clock, the main window noting when its sounds
// start and end, and the answer to the New Game dialog.

#include <QWidget>

#include <functional>

#include "main/Main.h"

namespace quorbel {
class TfrmNew;
}

namespace bench {

// As the program sets up its application: its name, the Fusion style, the
// player's language and the windows' fonts.
void setUpApplication();

// Milliseconds since startClock().
void startClock();
double now();

// Runs the event loop for `ms` milliseconds.
void settle(int ms);

// Whether `w` is shown and its window exposed.
bool painted(QWidget* w);

// The real main window, noting (in milliseconds on the run's clock) when
// Start's hold sound returned and when the first roll's rattle began on the
// device, and that start's own delay (file and device).
class TimedWindow : public quorbel::TfrmMain {
public:
    using TfrmMain::TfrmMain;
    void playSound(quorbel::Sound sound) override;
    double holdEnded = -1, rattleStarted = -1, deviceDelay = -1;
};

// Calls `then` once with the New Game dialog as soon as it is the active
// modal window (and with `onScreen`, once it is painted), polling from the
// event loop.
void whenNewGameOpens(bool onScreen, std::function<void(quorbel::TfrmNew*)> then);

} // namespace bench
