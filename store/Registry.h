#pragma once
// The layout of the game's persistent state and the routines that own it
// outside the score table:
//
//   \Software\Kelvora\Quorbel              no values
//   \Software\Kelvora\Quorbel\CurPlayer    "Name": the remembered player name
//   \Software\Kelvora\Quorbel\HighScores   "HS1Name" "HS1Value" "HS1Date" ...
//                                          "HS10Date": the ten places
//
// Each routine leaves no key open when it returns, also by an error.

#include <string>

#include "GameWindow.h"
#include "KeyStore.h"

namespace quorbel {

inline constexpr const char* rootKeyPath = "\\Software\\Kelvora\\Quorbel";
inline constexpr const char* curPlayerKeyPath = "\\Software\\Kelvora\\Quorbel\\CurPlayer";
inline constexpr const char* highScoresKeyPath = "\\Software\\Kelvora\\Quorbel\\HighScores";
inline constexpr int topTenPlaces = 10;

// The value names of place k (1 to 10): "HS<k>Name", "HS<k>Value", "HS<k>Date".
std::string placeValueName(int place, const char* field);

// First-run set-up: when the root key is missing, creates the three keys, an
// empty "Name" and the ten empty places (31 values). When the root key exists
// nothing is looked at or written, so a partial store is never repaired. A
// sub-key that does not open after its creation is reported in a message and
// ends the set-up. The whole set-up is one transaction: a store failure
// (StoreError) leaves the store as it was, and the next start tries again.
void CreateRegistryKeys(KeyStore& store, GameWindow& window);

// The remembered player name; empty when none is stored. A missing CurPlayer
// key is reported in a message ("Error Opening Registry Value:\rQuorbel -
// Current User") and gives an empty name. A "Name" stored as an integer throws
// StoreError.
std::string LoadCurrentPlayer(KeyStore& store, GameWindow& window);

// Stores `text` (the Player 1 box as typed) as the remembered name; an empty
// text writes nothing. A missing CurPlayer key is reported in the same message
// as above; a refused write throws StoreError.
void SaveCurrentPlayer(KeyStore& store, GameWindow& window, const std::string& text);

} // namespace quorbel
