// SPDX-License-Identifier: GPL-3.0-or-later
// A network game's table as an invitation could carry it, altered
// arbitrarily: it is either refused with a reason or read back to exactly
// its text (the form is canonical), within its bounds, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Characters.h"
#include "Message.h"
#include "TableSetup.h"
#include "TopTen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorbel;
    using namespace quorbel::net;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const ReadSetup r = readSetup(input);
    if (!r.setup) {
        if (r.why.empty()) std::abort();
        return 0;
    }
    const TableSetup& t = *r.setup;
    if (encode(t) != input || t.seats.empty() || t.seats.size() > maxPlayers || t.participants().size() < 2) std::abort();
    for (const TableSetup::SeatPlan& s : t.seats)
        if (characterCount(s.name) > nameLimit || s.owner.size() > maxParticipantBytes ||
            (isComputer(s.kind) && s.owner != t.host))
            std::abort();
    return 0;
}
