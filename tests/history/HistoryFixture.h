// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games to record: a solo game and one of two people and the computer.

#include <chrono>

#include "History.h"

namespace quorbel::test {

inline Card card(std::initializer_list<int> scores) {
    Card c = emptyCard();
    std::size_t i = 0;
    for (int s : scores) c[i++] = static_cast<std::int16_t>(s);
    return c;
}

inline std::chrono::sys_seconds at(int y, unsigned m, unsigned d, int h, int min, int s) {
    using namespace std::chrono;
    return sys_days(year{y} / month{m} / day{d}) + hours{h} + minutes{min} + seconds{s};
}

// Solo: upper 3+8+12+16+20+24 = 83 with the bonus; two five of a kinds (150).
inline FinishedGame soloGame() {
    const Card c = card({3, 8, 12, 16, 20, 24, 25, 0, 25, 30, 40, 150, 22});
    return {at(2026, 3, 1, 18, 4, 9), {{"Mira", PlayerKind::Person, c, 35, 83 + 35 + 292, 2, 1, {}, {}, {}}}};
}

// Two people and the computer; Ana leaves Chance open (the game ended with a
// five of a kind scored again), Ben and the computer tie for second place.
inline FinishedGame threeSeatGame() {
    return {at(2026, 12, 31, 23, 59, 59),
            {{"Ana", PlayerKind::Person, card({1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 50}), 0, 71, 1, 1, {}, {}, {}},
             {"Ben", PlayerKind::Person, card({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30}), 0, 30, 0, 2, 12, 0.25, "quorbel-record 1"},
             {"Perfect", PlayerKind::Perfect, card({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30}), 0, 30, 0, 2, {}, -1.5, {}}}};
}

// Six seats, the most: people and every strength of the computer, all
// sharing a place but the last.
inline FinishedGame sixSeatGame() {
    FinishedGame game{at(2027, 1, 2, 3, 4, 5), {}};
    const char* names[] = {"Ana", "Ben", "Casual", "Dee", "Strong", "Perfect"};
    const PlayerKind kinds[] = {PlayerKind::Person, PlayerKind::Person, PlayerKind::Casual,
                                PlayerKind::Person, PlayerKind::Strong, PlayerKind::Perfect};
    for (int i = 0; i < 6; ++i)
        game.seats.push_back({names[i], kinds[i], card({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, i == 5 ? 5 : 30}), 0,
                              i == 5 ? 5 : 30, 0, i == 5 ? 6 : 1, {}, {}, {}});
    return game;
}

// Left for a new game in turn 4: Ana and the computer with three boxes each.
inline FinishedGame abandonedGame() {
    const Card ana = card({3, -1, 9, -1, -1, -1, -1, -1, -1, 30});
    const Card strong = card({-1, 6, -1, -1, -1, 18, -1, -1, -1, -1, -1, -1, 12});
    FinishedGame game{at(2027, 2, 3, 4, 5, 6),
                      {{"Ana", PlayerKind::Person, ana, 0, 42, 0, 1, {}, {}, {}},
                       {"Strong", PlayerKind::Strong, strong, 0, 36, 0, 2, {}, {}, {}}}};
    game.abandoned = true;
    return game;
}

} // namespace quorbel::test
