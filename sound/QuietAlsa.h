// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorbel {

// Stops libasound from printing its error lines ("ALSA lib pcm.c: ...") on
// stderr, as it does when there is no sound card. Safe to call repeatedly;
// does nothing where libasound is not installed.
void quietAlsa();

} // namespace quorbel
