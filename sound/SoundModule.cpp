// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the module quorbel-sound.so: the only symbol it exports.

#include <type_traits>

#include "SdlSound.h"

extern "C" __attribute__((visibility("default"))) quorbel::SoundBackEnd* quorbel_sound_back_end() {
    return new quorbel::SdlSound;
}

// The entry has the type the program looks it up with.
static_assert(std::is_same_v<decltype(quorbel_sound_back_end), quorbel::MakeSoundBackEnd>);
