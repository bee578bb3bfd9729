// SPDX-License-Identifier: GPL-3.0-or-later
// The game actions' text form: every kind reads back as it was written, and
// whatever is not exactly such a line is refused with a reason.

#include <gtest/gtest.h>

#include "Message.h"

namespace quorbel::net {
namespace {

using K = Message::Kind;

TEST(Message, EveryKindReadsBackAsWritten) {
    Bytes32 b{};
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 37);
    const std::string longest(maxParticipantBytes, 'z');
    const Message all[] = {{K::Join, "ann", 1, 0, 0, {}, {}, 0},
                           {K::Leave, "a.b@c/d", 9, 0, 0, {}, {}, 0},
                           {K::Roll, "bo", 2, 1, 0, {}, {}, 0},
                           {K::Commit, "cy", 3, 1, 0, b, {}, 0},
                           {K::Reveal, longest, 4, 1, 0, b, {}, 0},
                           {K::Hold, "ann", 5, 2, 5, {}, {}, 0},
                           {K::Choose, "ann", 18446744073709551615u, 3, 12, {}, {}, 0},
                           {K::Choose, "ann", 6, 3, 0, {}, {true, false}, 0},
                           {K::Choose, "ann", 6, 3, 4, {}, {false}, 0},
                           {K::Die, "bo", 7, 4, 1, {}, {}, 0},
                           {K::Clear, "bo", 8, 5, 0, {}, {}, 0},
                           {K::Seat, "cy", 9, 6, 5, {}, {}, 3},
                           {K::End, "cy", 10, 7, 0, {}, {}, 0}};
    for (const Message& m : all) {
        const std::string text = encode(m);
        SCOPED_TRACE(text);
        EXPECT_LE(text.size(), maxMessageBytes);
        const Decoded d = decode(text);
        ASSERT_TRUE(d.message) << d.why;
        EXPECT_EQ(*d.message, m);
    }
    EXPECT_EQ(encode(all[2]), "quorbel 1 roll bo 2 1");
    EXPECT_EQ(encode(all[6]), "quorbel 1 choose ann 18446744073709551615 3 12 -");
    EXPECT_EQ(encode(all[7]), "quorbel 1 choose ann 6 3 0 10");
}

TEST(Message, WhatIsNotExactlyAGameActionIsRefused) {
    const std::string hex(64, 'a');
    const char* const bad[] = {
        "",
        "quorbel",
        "hello 1 roll ann 1 1",
        "quorbel 2 roll ann 1 1",
        "quorbel 01 roll ann 1 1",
        "quorbel 1 roll ann 1",
        "quorbel 1 roll ann 1 1 5",
        "quorbel 1 fly ann 1 1",
        "quorbel 1 ROLL ann 1 1",
        "quorbel 1 roll  ann 1 1",
        "quorbel 1 roll ann 1 1 ",
        "quorbel 1 roll an\tn 1 1",
        "quorbel 1 roll ann 0 1",
        "quorbel 1 roll ann 1 0",
        "quorbel 1 join ann 1 1",
        "quorbel 1 roll ann -1 1",
        "quorbel 1 roll ann +1 1",
        "quorbel 1 roll ann 01 1",
        "quorbel 1 roll ann 18446744073709551616 1",
        "quorbel 1 hold ann 1 1 0",
        "quorbel 1 hold ann 1 1 6",
        "quorbel 1 hold ann 1 1",
        "quorbel 1 choose ann 1 1 13 -",
        "quorbel 1 choose ann 1 1 12",
        "quorbel 1 choose ann 1 1 12 ",
        "quorbel 1 choose ann 1 1 12 2",
        "quorbel 1 choose ann 1 1 12 101",
        "quorbel 1 choose ann 1 1 12 --",
        "quorbel 1 answer ann 1 1 1",
        "quorbel 1 die ann 1 1 0",
        "quorbel 1 clear ann 1 1 1",
        "quorbel 1 seat ann 1 1 6 1",
        "quorbel 1 seat ann 1 1 0 0",
        "quorbel 1 seat ann 1 1 0 4",
        "quorbel 1 end ann 1 0",
        "quorbel 1 commit ann 1 1 abc",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        const Decoded d = decode(text);
        EXPECT_FALSE(d.message);
        EXPECT_FALSE(d.why.empty());
    }
    const std::string more[] = {
        "quorbel 1 commit ann 1 1 " + hex.substr(1) + "g",
        "quorbel 1 commit ann 1 1 " + std::string(64, 'A'),
        "quorbel 1 reveal ann 1 1 " + hex + "aa",
        "quorbel 1 roll " + std::string(maxParticipantBytes + 1, 'z') + " 1 1",
        "quorbel 1 roll ann 1 1" + std::string(maxMessageBytes, ' '),
        std::string("quorbel 1 roll a\0n 1 1", 22),
        "quorbel 1 roll \xc3\xa9 1 1",
    };
    for (const std::string& text : more) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(decode(text).message);
    }
    // Another version is told apart, so its sender can be told so.
    EXPECT_EQ(decode("quorbel 2 join ann 1 0").otherVersion, 2u);
    EXPECT_FALSE(decode("quorbel 1 join ann 1 1 x").otherVersion);
}

} // namespace
} // namespace quorbel::net
