// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that ignores everything it is shown and answers No: for benchmarks,
// where recording the conversation would cost more than the work measured.

#include "UnattendedWindow.h"

namespace quorbel::test {

class SilentWindow final : public UnattendedWindow {
public:
    SilentWindow() : UnattendedWindow(false) {}
};

} // namespace quorbel::test
