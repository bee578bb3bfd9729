// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game action as it travels between participants: one line of printable
// ASCII, fields apart by single spaces:
//
//   quorbel <version> <kind> <sender> <seq> <step> [<argument>]
//
// `seq` counts the sender's own messages from 1, so a message seen before
// is known for a replay; `step` is the number of the game action the
// message belongs to (the roll a reveal is for, the action a roll, a hold
// or a choice is). 32-byte values are written in base64url without padding
// (43 characters). Kinds and their argument:
//   join <head>            (step 0) the sender came to the table (again),
//                          with the head of its hash chain (see FairRoll)
//   leave                  none (step 0): the sender left the table
//   roll <link>            the player on turn asks for a roll at step
//                          `step`, with its own link of that roll
//   reveal <link>          the sender's link of the roll asked at `step`
//   hold <die 1..5>        the hold button of that die
//   die <die 1..5>         that die itself
//   clear                  none: Clear All Holds
//   choose <category 0..> <answers>
//                          the box of that category, with the answers to the
//                          questions the rules put on the way (each 0 for No
//                          or 1 for Yes, in the order asked; "-" for none)
//   seat <seat 0..> <strength 1..3>
//                          the computer plays that seat from now on, at that
//                          strength (casual, strong, perfect), for the sender
//   end                    none: the game ends with the scores so far
//
// Reading takes any bytes: it refuses, with the reason, whatever is not
// exactly such a line, is longer than maxMessageBytes, or is of another
// version.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Digest.h"

namespace quorbel::net {

inline constexpr int protocolVersion = 2;
inline constexpr std::size_t maxMessageBytes = 256;
inline constexpr std::size_t maxParticipantBytes = 64;
// The questions one choice can put: finishing the turn early, then a zero.
inline constexpr std::size_t maxAnswers = 2;

struct Message {
    enum class Kind { Join, Leave, Roll, Reveal, Hold, Die, Clear, Choose, Seat, End };
    Kind kind = Kind::Join;
    std::string sender;     // 1..64 printable ASCII characters, no space
    std::uint64_t seq = 0;  // from 1
    std::uint64_t step = 0;
    int value = 0;          // hold, die: die 1..5; choose: category; seat: the seat
    Bytes32 bytes{};        // join: the head; roll, reveal: the link
    std::vector<bool> answers; // choose: at most maxAnswers
    int strength = 0;       // seat: 1..3, as PlayerKind
    bool operator==(const Message&) const = default;
};

std::string encode(const Message& message);

struct Decoded {
    std::optional<Message> message;
    std::string why; // when refused
    // The sender's version when it is not ours (for telling it so).
    std::optional<std::uint64_t> otherVersion;
};
Decoded decode(std::string_view text);

} // namespace quorbel::net
