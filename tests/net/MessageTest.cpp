// SPDX-License-Identifier: GPL-3.0-or-later
// The game actions' text form: every kind reads back as it was written, and
// whatever is not exactly such a line is refused with a reason.

#include <gtest/gtest.h>

#include "Message.h"

namespace quorbel::net {
namespace {

using K = Message::Kind;

// Each message below is written, checked against the length limit, read back and compared whole,
// so every field of every kind must survive the text form; senders, numbers and bytes are pushed
// to their extremes.
TEST(Message, EveryKindReadsBackAsWritten) {
    Bytes32 b{};
    // Fills the bytes with i·37 mod 256; 37 is odd, so all 32 differ. For example, i = 7 gives
    // 259, stored as 3.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 37);
    // A sender exactly at maxParticipantBytes; one byte more is refused in the next test.
    const std::string longest(maxParticipantBytes, 'z');
    // The largest 64-bit value, used for sequence and step; one more, 18446744073709551616, is
    // refused in the next test.
    const std::uint64_t most = 18446744073709551615u;
    // Fields in order: kind, sender, sequence, step, value, the 32 bytes, the answers, and a last
    // number set only by the seat entry. The leave entry shows that a sender may hold dots, @ and
    // /.
    const Message all[] = {{K::Join, "ann", 1, 0, 0, b, {}, 0},
                           {K::Leave, "a.b@c/d", 9, 0, 0, {}, {}, 0},
                           {K::Roll, "bo", 2, 1, 0, {}, {}, 0},
                           {K::Reveal, longest, most, most, 0, b, {}, 0},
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
        // The ASSERT ends the test before an empty result would be dereferenced, and prints the
        // decoder's reason.
        ASSERT_TRUE(d.message) << d.why;
        // Equality covers every field, so a kind whose text drops or rewrites one fails here.
        EXPECT_EQ(*d.message, m);
    }
    // A roll carries its bytes even when they were left empty: the expected text ends with 43
    // characters after the step.
    EXPECT_EQ(encode(all[2]), "quorbel 2 roll bo 2 1 " + std::string(42, 'A') + "A");
    // No answers are written as a lone '-', and the 64-bit maximum is printed in plain decimal.
    EXPECT_EQ(encode(all[5]), "quorbel 2 choose ann 18446744073709551615 3 12 -");
    // Answers take one digit each, in order, so true then false gives 10.
    EXPECT_EQ(encode(all[6]), "quorbel 2 choose ann 6 3 0 10");
    // Pins down how b's 32 bytes are written, so any change to the byte encoding shows up here.
    EXPECT_EQ(encode(all[0]), "quorbel 2 join ann 1 0 ACVKb5S53gMoTXKXvOEGK1B1mr_kCS5TeJ3C5wwxVns");
}

// Each text breaks one rule: prefix, version spelling, field count, kind spelling, spacing, a zero
// or signed or padded number, fields a kind lacks or needs, value ranges, reveal bytes, length or
// characters.
TEST(Message, WhatIsNotExactlyAGameActionIsRefused) {
    const std::string L = " " + std::string(42, 'a') + "A"; // a link, for the kinds that carry one
    // A reveal's bytes must be exactly 43 characters with no '=' padding and no '+', and the spare
    // low bits of the last character must be zero; 42 'a' then 'B' sets one of them.
    const std::string bad[] = {
        "",
        "quorbel",
        "hello 2 roll ann 1 1" + L,
        "quorbel 02 roll ann 1 1" + L,
        "quorbel 2 roll ann 1" + L,
        "quorbel 2 roll ann 1 1",
        "quorbel 2 roll ann 1 1" + L + " 5",
        "quorbel 2 fly ann 1 1" + L,
        "quorbel 2 ROLL ann 1 1" + L,
        "quorbel 2 roll  ann 1 1" + L,
        "quorbel 2 roll ann 1 1" + L + " ",
        "quorbel 2 roll an\tn 1 1" + L,
        "quorbel 2 roll ann 0 1" + L,
        "quorbel 2 roll ann 1 0" + L,
        "quorbel 2 join ann 1 1" + L,
        "quorbel 2 join ann 1 0",
        "quorbel 2 leave ann 1 0" + L,
        "quorbel 2 roll ann -1 1" + L,
        "quorbel 2 roll ann +1 1" + L,
        "quorbel 2 roll ann 01 1" + L,
        "quorbel 2 roll ann 18446744073709551616 1" + L,
        "quorbel 2 hold ann 1 1 0",
        "quorbel 2 hold ann 1 1 6",
        "quorbel 2 hold ann 1 1",
        "quorbel 2 choose ann 1 1 13 -",
        "quorbel 2 choose ann 1 1 12",
        "quorbel 2 choose ann 1 1 12 ",
        "quorbel 2 choose ann 1 1 12 2",
        "quorbel 2 choose ann 1 1 12 101",
        "quorbel 2 choose ann 1 1 12 --",
        "quorbel 2 answer ann 1 1 1",
        "quorbel 2 die ann 1 1 0",
        "quorbel 2 clear ann 1 1 1",
        "quorbel 2 seat ann 1 1 6 1",
        "quorbel 2 seat ann 1 1 0 0",
        "quorbel 2 seat ann 1 1 0 4",
        "quorbel 2 end ann 1 0",
        "quorbel 2 commit ann 1 1" + L,
        "quorbel 2 reveal ann 1 1 abc",
        "quorbel 2 reveal ann 1 1 " + std::string(64, 'a'),
        "quorbel 2 reveal ann 1 1 " + std::string(42, 'a') + "B", // bits past the 256th
        "quorbel 2 reveal ann 1 1 " + std::string(42, 'a') + "=",
        "quorbel 2 reveal ann 1 1 " + std::string(42, 'a') + "+",
        "quorbel 2 reveal ann 1 1 " + std::string(42, 'a') + "A=",
        "quorbel 2 roll " + std::string(maxParticipantBytes + 1, 'z') + " 1 1" + L,
        "quorbel 2 roll ann 1 1" + L + std::string(maxMessageBytes, ' '),
        std::string("quorbel 2 roll a\0n 1 1", 22) + L,
        "quorbel 2 roll \xc3\xa9 1 1" + L,
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        const Decoded d = decode(text);
        // A text that decodes here, or a refusal given without a reason, fails the test.
        EXPECT_FALSE(d.message);
        EXPECT_FALSE(d.why.empty());
    }
    // Another version is told apart, so its sender can be told so.
    EXPECT_EQ(decode("quorbel 1 join ann 1 0").otherVersion, 1u);
    EXPECT_EQ(decode("quorbel 3 join ann 1 0").otherVersion, 3u);
    // A malformed line of the current version is refused without naming another version.
    EXPECT_FALSE(decode("quorbel 2 join ann 1 1 x").otherVersion);
}

} // namespace
} // namespace quorbel::net
