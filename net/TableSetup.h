// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A network game's table as its host set it up, carried by the invitation:
// the room it is played in, the host, and the seats in turn order, each with
// the participant who plays it (the host plays the computer's seats).
// Participants are bare account addresses. Reading takes any bytes and
// refuses, with the reason, anything but exactly such a text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Seats.h"

namespace quorbel::net {

struct TableSetup {
    struct SeatPlan {
        std::string name;   // the player's name as the cards show it
        PlayerKind kind = PlayerKind::Person;
        std::string owner;  // who sends this seat's actions
        bool operator==(const SeatPlan&) const = default;
    };
    int version = 0;        // the protocol version of the host
    std::string room;       // the group chat's address
    std::string host;
    std::vector<SeatPlan> seats;
    bool operator==(const TableSetup&) const = default;

    // The host first, then each other owner once, in seat order.
    std::vector<std::string> participants() const;
};

std::string encode(const TableSetup& setup);
struct ReadSetup {
    std::optional<TableSetup> setup;
    std::string why;
};
ReadSetup readSetup(std::string_view text);

} // namespace quorbel::net
