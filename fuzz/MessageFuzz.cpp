// SPDX-License-Identifier: GPL-3.0-or-later
// A game action as a participant could send it, altered arbitrarily: it is
// either refused with a reason or read back to exactly its text (the form
// is canonical, so no two texts mean the same action), and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorbel::net;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const Decoded d = decode(input);
    if (!d.message) {
        if (d.why.empty()) std::abort();
        return 0;
    }
    if (encode(*d.message) != input || input.size() > maxMessageBytes) std::abort();
    return 0;
}
