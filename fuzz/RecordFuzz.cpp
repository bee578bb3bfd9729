// SPDX-License-Identifier: GPL-3.0-or-later
// A game record's text form as a file or a stored history could hold it,
// altered arbitrarily: reading it either refuses it or gives a record that
// the rules could have produced and whose text is exactly the input (one
// text per record), and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "GameRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorbel::strategy;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<GameRecord> r = parseRecord(text)) {
        if (!whyInvalid(*r).empty() || toText(*r) != text) std::abort();
    }
    return 0;
}
