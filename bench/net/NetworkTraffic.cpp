// SPDX-License-Identifier: GPL-3.0-or-later
// The traffic of whole network games of four (three people and a computer
// the host plays) over the bus in memory: the game actions each
// participant sends, in lines, bytes of their text and payloads (one
// group-chat message each), per game on average; what a room carries is
// each payload once in and once out to every participant.
//
//   network_traffic [games]

#include <cstdio>
#include <cstdlib>

#include "NetTable.h"

using namespace quorbel;
using namespace quorbel::net;
using namespace quorbel::net::testing;

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 20;
    double lines = 0, bytes = 0, payloads = 0, kinds[10] = {}, kindBytes[10] = {};
    int finished = 0;
    for (int n = 0; n < games; ++n) {
        Table t(static_cast<std::uint64_t>(1000 + n));
        t.play(20000);
        if (!t.places[0]->session.game().gameOver()) continue;
        ++finished;
        for (const auto& p : t.places) {
            lines += static_cast<double>(p->endpoint.sentLines);
            bytes += static_cast<double>(p->endpoint.sentBytes);
            payloads += static_cast<double>(p->endpoint.payloads);
            for (const std::string& l : p->log.kept.sent)
                if (const auto d = decode(l); d.message) {
                    kinds[static_cast<int>(d.message->kind)] += 1;
                    kindBytes[static_cast<int>(d.message->kind)] += static_cast<double>(l.size() + 1);
                }
        }
    }
    if (finished == 0) return 1;
    const double f = finished;
    const char* names[] = {"join", "leave", "roll", "reveal", "hold", "die", "clear", "choose", "seat", "end"};
    std::printf("games of four played to the end: %d\n", finished);
    std::printf("sent per game: %.0f lines, %.0f bytes of text, %.0f payloads\n", lines / f, bytes / f, payloads / f);
    std::printf("by kind (first sending), lines and bytes:");
    for (int k = 0; k < 10; ++k)
        if (kinds[k] > 0) std::printf(" %s %.0f (%.0f B)", names[k], kinds[k] / f, kindBytes[k] / f);
    std::printf("\nthe room carries per game (in once, out to 3): %.0f payloads, %.0f bytes of text\n",
                payloads / f * 4, bytes / f * 4);
    return 0;
}
