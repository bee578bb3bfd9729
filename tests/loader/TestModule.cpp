// SPDX-License-Identifier: GPL-3.0-or-later
// A module for the loader's tests: one exported function.
extern "C" __attribute__((visibility("default"))) int quorbel_test_answer() { return 42; }
