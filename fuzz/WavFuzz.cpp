// SPDX-License-Identifier: GPL-3.0-or-later
// WAV decoding from arbitrary bytes: nothing, or a playable sound of whole frames.
#include <cstddef>
#include <cstdint>

#include "Wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sound = quorbel::loadWav(data, size);
    if (sound && sound->frameBytes() && sound->data.size() % sound->frameBytes() != 0)
        __builtin_trap();
    if (sound && !quorbel::playable(*sound))
        __builtin_trap();
    return 0;
}
