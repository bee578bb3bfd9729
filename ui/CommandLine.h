// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, read before anything needs a display:
// --help (-h) and --version answer on standard output and end the program;
// without a display the game says so in one plain line on standard error
// and ends with status 1 instead of letting Qt abort. Every other argument
// is left to Qt (its own options, such as -platform) and the game.

namespace quorbel {

enum class CommandLineRequest { Play, Help, Version };

CommandLineRequest readCommandLine(int argc, char** argv);

// Prints the answer to Help or Version, in the desktop's language, on
// standard output; returns the program's exit status (0).
int answerCommandLine(CommandLineRequest request);

// When the platform Qt is to use needs a display and none is named (no
// DISPLAY for X, no Wayland socket): says so on standard error and returns
// true. Platforms without a display (offscreen) always pass.
bool toldNoDisplay(int argc, char** argv);

// Held while the application object is made: a display named but not
// reachable, which Qt treats as fatal, is told in one plain line on
// standard error and ends the program with status 1. Qt's other messages
// meanwhile are passed on when the guard ends.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

} // namespace quorbel
