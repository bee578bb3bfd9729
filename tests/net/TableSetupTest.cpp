// SPDX-License-Identifier: GPL-3.0-or-later
// The table as an invitation carries it: it reads back as written, names as
// the game allows them (30 characters as a player sees them), and whatever
// is not exactly such a table is refused with a reason.

#include <gtest/gtest.h>

#include "NetTable.h"

namespace quorbel::net::testing {
namespace {

TEST(TableSetup, ReadsBackAsWrittenWithTheHostFirstAmongTheParticipants) {
    TableSetup t = fourSeats();
    t.seats[1].name = std::string(30, 'x');
    t.seats[3].name = "Zoë 👩🏽‍🚀 and 🇩🇪"; // letters with accents, emoji of several code points, a flag
    t.seats.push_back({"Dee", PlayerKind::Casual, t.host});
    const std::string text = encode(t);
    const ReadSetup r = readSetup(text);
    ASSERT_TRUE(r.setup) << r.why;
    EXPECT_EQ(*r.setup, t);
    EXPECT_EQ(t.participants(), (std::vector<std::string>{"ann@example.org", "bo@example.net", "cy@example.com"}));
    EXPECT_EQ(encode(fourSeats()).substr(0, 55), "quorbel-table 2\nroom game-1@rooms.example.org\nhost ann@");
}

TEST(TableSetup, WhatIsNotExactlyATableIsRefused) {
    const std::string good = encode(fourSeats());
    const auto seat = [](const std::string& rest) {
        return "quorbel-table 2\nroom r@rooms.x\nhost ann@x\nseat person bo@y Bo\nseat " + rest;
    };
    const std::string cases[] = {
        "",
        good + "\n",
        good + "\r",
        "quorbel-table 02" + good.substr(15),
        "quorbel-table  2" + good.substr(15),
        "quorbel-table 2\nroom r@rooms.x\nhost ann@x",
        "quorbel-table 2\nhost ann@x\nroom r@rooms.x\nseat person bo@y Bo",
        "quorbel-table 2\nroom r@rooms.x\nhost ann@x\nseat person ann@x Ann", // nobody to play with
        seat("person bo@y"),
        seat("person bo@y "),
        seat("robot ann@x Robo"),
        seat("strong bo@y Robo"), // a computer seat not the host's
        seat("person bo@y  Bo"),
        seat("person bo@y Bo "),
        seat("person bo Bo"),
        seat("person @y Bo"),
        seat("person bo@ Bo"),
        seat("person bo@y@z Bo"),
        seat("person bo@y/home Bo"),
        seat("person b\xc3\xb6@y Bo"),
        seat("person " + std::string(maxParticipantBytes, 'b') + "@y Bo"),
        seat("person bo@y " + std::string(31, 'x')),
        seat("person bo@y B\to"),
        seat("person bo@y B\x7fo"),
        seat("person bo@y B\xc2\x85o"),        // a C1 control
        seat("person bo@y B\xe2\x80\xa8o"),    // a line separator
        seat("person bo@y B\xc3"),             // cut inside a character
        seat("person bo@y B\xc0\xafo"),        // an overlong form
        seat("person bo@y B\xed\xa0\x80o"),    // a surrogate
        seat("person bo@y " + std::string(1 << 20, 'x')),
        seat(std::string("person bo@y B\0o", 15)),
        seat("person bo@y Bo\nseat person bo@y Bo\nseat person bo@y Bo\nseat person bo@y Bo\nseat person bo@y Bo\nseat person bo@y Bo"),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 200));
        const ReadSetup r = readSetup(text);
        EXPECT_FALSE(r.setup);
        EXPECT_FALSE(r.why.empty());
        EXPECT_FALSE(r.otherVersion);
    }
    const ReadSetup other = readSetup("quorbel-table 1\nroom whatever");
    EXPECT_FALSE(other.setup);
    EXPECT_EQ(other.otherVersion, 1);
}

} // namespace
} // namespace quorbel::net::testing
