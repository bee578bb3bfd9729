// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A network game's table as its host set it up, carried by the invitation:
// the room it is played in, the host, and the seats in turn order, each with
// the participant who plays it (the host plays the computer's seats).
// Participants are bare account addresses. Reading takes any bytes and
// refuses, with the reason, anything but exactly such a text:
//
//   quorbel-table <version>
//   room <room address>
//   host <host address>
//   seat <person|casual|strong|perfect> <owner address> <name>   (1..maxPlayers)
//
// An address is name@domain in printable ASCII (no space, no resource),
// at most maxParticipantBytes (the room's maxRoomBytes); a name is the
// rest of its line: UTF-8 with no control character, no space at either
// end, 1 to 30 characters. Computer seats are the host's; a table has
// someone besides the host.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Seats.h"

namespace quorbel::net {

inline constexpr std::size_t maxRoomBytes = 255;
inline constexpr std::size_t maxSeatNameBytesPerCharacter = 32; // a character of several code points
inline constexpr std::size_t maxSetupBytes = 16 * 1024;

bool isBareAddress(std::string_view address, std::size_t most);
bool isSeatName(std::string_view name);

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
    // The host's version when it is not ours (for telling the player so).
    std::optional<int> otherVersion;
};
ReadSetup readSetup(std::string_view text);

} // namespace quorbel::net
