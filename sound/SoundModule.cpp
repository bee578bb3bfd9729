// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of the module quorbel-sound.so: the only symbols it exports.

#include <type_traits>

#include "SdlSound.h"

extern "C" __attribute__((visibility("default"))) int quorbel_sound_interface_version() {
    return quorbel::soundInterfaceVersion;
}

extern "C" __attribute__((visibility("default"))) quorbel::SoundBackEnd* quorbel_sound_back_end() {
    return new quorbel::SdlSound;
}

// The entries have the types the program looks them up with.
static_assert(std::is_same_v<decltype(quorbel_sound_interface_version), quorbel::SoundInterfaceVersion>);
static_assert(std::is_same_v<decltype(quorbel_sound_back_end), quorbel::MakeSoundBackEnd>);
