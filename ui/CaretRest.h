// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text caret rests when the player does: after a while without a key or
// a mouse button (as desktops stop a caret blinking), every caret of the
// game shows steadily, so that an idle game with a text field open (the New
// Game dialog) does not wake twice a second to blink it. The next key or
// click sets it blinking again.

namespace quorbel {

// Installs the rest for the whole application; does nothing after the first call.
void installCaretRest();

} // namespace quorbel
