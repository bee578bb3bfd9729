// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What carries a game's messages between its participants: a group chat on
// an XMPP server, or a bus in memory for tests. The carrier vouches for who
// sent each line (the account it came from), and delivers every line sent to
// every participant present, the sender included; it may deliver lines of
// different senders in any order, but one sender's in the order sent.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::net {

class Carrier {
public:
    virtual ~Carrier() = default;
    // Sends lines to every participant, in order (one stanza may carry several).
    virtual void send(const std::vector<std::string>& lines) = 0;
    // Set by the game: each line as it arrives, with the participant it came from.
    std::function<void(const std::string& from, std::string_view line)> arrived;
    // Set by the game: a participant came to the table or left it (a quit,
    // a crash, a lost connection).
    std::function<void(const std::string& participant, bool present)> presence;
};

} // namespace quorbel::net
