// SPDX-License-Identifier: GPL-3.0-or-later
// The places at the end of a game with others.

#include <gtest/gtest.h>

#include "Seats.h"

namespace quorbel {
namespace {

// Seats are Ann, Bo, Cy, Di and scores are by seat. Equal totals keep seat order and share the
// higher place, and the next place skips: three tied at 200 take 1 and Cy takes 4.
TEST(Placings, BestFirstAndEqualTotalsShareAPlace) {
    const std::vector<Seat> seats = {Seat{"Ann"}, Seat{"Bo", PlayerKind::Casual}, Seat{"Cy"}, Seat{"Di"}};
    struct Case { std::vector<int> scores; std::string order; std::vector<int> places; };
    for (const Case& c : {Case{{200, 250, 150, 180}, "Bo Ann Di Cy ", {1, 2, 3, 4}},
                          Case{{200, 200, 150, 200}, "Ann Bo Di Cy ", {1, 1, 1, 4}},
                          Case{{90, 120, 120, 80}, "Bo Cy Ann Di ", {1, 1, 3, 4}}}) {
        const std::vector<Placing> p = placings(seats, c.scores);
        std::string order;
        std::vector<int> places;
        for (const Placing& x : p) {
            order += x.name + " ";
            places.push_back(x.place);
            // Each placing must carry its own seat's score and kind, so Bo's Casual kind survives
            // the sort.
            EXPECT_EQ(x.score, c.scores[x.seat]);
            EXPECT_EQ(x.kind, seats[x.seat].kind);
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(places, c.places);
    }
}

} // namespace
} // namespace quorbel
