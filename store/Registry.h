// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of the game's persistent state and the routines that own it
// outside the score table:
//
//   \Software\Kelvora\Quorbel              no values
//   \Software\Kelvora\Quorbel\CurPlayer    "Name": the remembered player name
//   \Software\Kelvora\Quorbel\HighScores   "HS1Name" "HS1Value" "HS1Date" ...
//                                          "HS10Date": the ten places
//   \Software\Kelvora\Quorbel\Friends      "Mode" (0 solo, 1 with friends), "Count"
//                                          (2 to 6 seats), "Seat2Name" "Seat2Kind"
//                                          ... "Seat6Kind": the seats of the last
//                                          game with friends; seat 1 is CurPlayer's
//                                          "Name". Written by the first Start with
//                                          friends; a store without it plays solo.
//                                          "Seat2Address" ... "Seat6Address": a
//                                          friend's account address (kind 4), else
//                                          empty; a store without them has none.
//   \Software\Kelvora\Quorbel\Coach        "On" (0 or 1): the coach's line after each
//                                          decision; a store without it has it off.
//   \Software\Kelvora\Quorbel\Account      "Address" (name@server), "Remember" (0 or
//                                          1): the network play's account; its
//                                          password is never here (AccountRecord.h)
//   \Software\Kelvora\Quorbel\Certificates one value per server, named by it: the
//                                          SHA-256 fingerprints of the certificates
//                                          the player chose to trust there
//
// Each routine leaves no key open when it returns, also by an error. A key
// that cannot be opened or created is not an error of the store: the routine
// returns it as a KeyFault and the caller tells the player.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "KeyStore.h"
#include "Seats.h"

namespace quorbel {

inline constexpr const char* rootKeyPath = "\\Software\\Kelvora\\Quorbel";
inline constexpr const char* curPlayerKeyPath = "\\Software\\Kelvora\\Quorbel\\CurPlayer";
inline constexpr const char* highScoresKeyPath = "\\Software\\Kelvora\\Quorbel\\HighScores";
inline constexpr const char* friendsKeyPath = "\\Software\\Kelvora\\Quorbel\\Friends";
inline constexpr const char* coachKeyPath = "\\Software\\Kelvora\\Quorbel\\Coach";
inline constexpr int topTenPlaces = 10;
// The longest account address read from the store, in characters.
inline constexpr std::size_t maxAddressLength = 256;

// A key of the layout above that is missing where a routine needs it.
enum class KeyFault {
    RootNotCreated,          // the first-run set-up could not open the root key it created
    CurrentPlayerNotCreated, // ... the CurPlayer key it created
    HighScoresNotCreated,    // ... the HighScores key it created
    CurrentPlayerNotOpened,  // CurPlayer is missing from a set-up store
    HighScoresNotOpened,     // HighScores is missing from a set-up store
};

// The value names of place k (1 to 10): "HS<k>Name", "HS<k>Value", "HS<k>Date".
std::string placeValueName(int place, const char* field);

// First-run set-up: when the root key is missing, creates the three keys, an
// empty "Name" and the ten empty places (31 values). When the root key exists
// nothing is looked at or written, so a partial store is never repaired. A
// key that does not open after its creation ends the set-up and is returned
// (the keys before it stay). The whole set-up is one transaction: a store
// failure (StoreError) leaves the store as it was, and the next start tries
// again.
[[nodiscard]] std::optional<KeyFault> CreateRegistryKeys(KeyStore& store);

// The remembered player name: empty when none is stored, and also when the
// CurPlayer key is missing, which `fault` then says.
struct RememberedName {
    std::string name;
    std::optional<KeyFault> fault;
};
// The name is cut to the game's 30 characters, reading no more of a longer
// stored text than that takes; the store keeps it as it is. A "Name" stored
// as an integer throws a Damaged StoreError.
[[nodiscard]] RememberedName LoadCurrentPlayer(KeyStore& store);

// Stores `text` (the Player 1 box as typed) as the remembered name; an empty
// text writes nothing. A missing CurPlayer key writes nothing and is
// returned; a refused write throws StoreError.
[[nodiscard]] std::optional<KeyFault> SaveCurrentPlayer(KeyStore& store, const std::string& text);

// The seats of the New Game dialog's "With Friends" option as remembered:
// seats 2 to maxPlayers (index 0 on), also those beyond `count`, so that a
// seat added again comes back as it was. `kind` is the seat's PlayerKind as a
// number (0 a person, 1 to 3 the computer's strengths), or friendSeatKind: a
// person at another computer, reached at `address`.
inline constexpr int friendSeatKind = 4;
struct RememberedSeat {
    std::string name;
    int kind = 0;
    std::string address = {}; // empty unless a friend's
};
struct RememberedFriends {
    bool withFriends = false;
    int count = 2;
    std::array<RememberedSeat, maxPlayers - 1> seats{};
};

// The remembered seats; the solo defaults when the Friends key is missing.
// Names are cut to 30 characters as the remembered name is; a count or kind
// out of range reads as the nearest sound value (a count of 2 to
// maxPlayers, a person); an address is read no longer than
// maxAddressLength and is empty where the store has none. A value missing from the key or of the wrong type
// throws a Damaged StoreError, except the seats after the fourth: a store
// written when four was the most lacks them, and they read as empty people.
[[nodiscard]] RememberedFriends LoadFriends(KeyStore& store);

// Stores the mode and the seats, creating the Friends key. When `create` is
// false and the key is missing nothing is written: a solo Start leaves a
// store that never played with friends as it was. One transaction; a refused
// write throws StoreError.
void SaveFriends(KeyStore& store, const RememberedFriends& friends, bool create);

// Whether the coach is on: off when the Coach key is missing. A value missing
// from the key or of the wrong type throws a Damaged StoreError.
[[nodiscard]] bool LoadCoach(KeyStore& store);
// Stores it, creating the Coach key; a refused write throws StoreError.
void SaveCoach(KeyStore& store, bool on);

} // namespace quorbel
