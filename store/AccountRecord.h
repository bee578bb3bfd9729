// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the store keeps of the network play's account (Registry.h has the
// keys): its address, whether its password is to be remembered (the
// password itself lives in the desktop's secret store only), and, per
// server, the fingerprints of the certificates the player chose to trust.
//
// Each routine leaves no key open when it returns; a refused write throws
// StoreError.

#include <string>
#include <vector>

#include "KeyStore.h"

namespace quorbel {

inline constexpr const char* accountKeyPath = "\\Software\\Kelvora\\Quorbel\\Account";
inline constexpr const char* certificatesKeyPath = "\\Software\\Kelvora\\Quorbel\\Certificates";
// The most fingerprints kept for one server: a new one beyond them pushes
// out the oldest.
inline constexpr std::size_t maxTrustedPerServer = 4;

struct RememberedAccount {
    std::string address;          // empty: no account set up
    bool rememberPassword = true; // the player's choice, also without an account
};

// The account as stored; the defaults when there is none. The address is
// read no longer than maxAddressLength characters.
[[nodiscard]] RememberedAccount LoadAccount(KeyStore& store);
void SaveAccount(KeyStore& store, const RememberedAccount& account);

// A certificate's fingerprint as kept: 64 lower-case hex digits. Anything
// else, from the store or the network, is no fingerprint.
bool isFingerprint(const std::string& text);

// The fingerprints trusted for `server` (compared without regard to case),
// oldest first; whatever the store holds that is not a fingerprint is left
// out.
[[nodiscard]] std::vector<std::string> LoadTrustedCertificates(KeyStore& store, const std::string& server);
// Adds `fingerprint` (which must be one) to those trusted for `server`.
void TrustCertificate(KeyStore& store, const std::string& server, const std::string& fingerprint);

} // namespace quorbel
