// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccountRecord.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "Registry.h"

namespace quorbel {

namespace {

// A server's fingerprints are one string, apart by single spaces.
constexpr std::size_t storedLength = maxTrustedPerServer * 65;

// Splits on any run of whitespace and keeps each valid fingerprint once, in the order first seen,
// so "A B A junk" yields [A, B].
std::vector<std::string> fingerprintsIn(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream words(text);
    std::string word;
    while (words >> word)
        if (isFingerprint(word) && std::find(found.begin(), found.end(), word) == found.end()) found.push_back(word);
    return found;
}

} // namespace

// A missing key, or a missing value, leaves that field at its default, and the closer shuts any
// opened key on every return.
RememberedAccount LoadAccount(KeyStore& store) {
    KeyCloser closer(store);
    RememberedAccount account;
    if (!store.OpenKey(accountKeyPath)) return account;
    if (store.ValueExists("Address")) account.address = store.ReadString("Address", maxAddressLength);
    if (store.ValueExists("Remember")) account.rememberPassword = store.ReadInteger("Remember") != 0;
    return account;
}

void SaveAccount(KeyStore& store, const RememberedAccount& account) {
    KeyCloser closer(store);
    KeyStore::Transaction transaction(store);
    // The commit is reached only after the key opened and both values were written.
    if (!store.OpenKey(accountKeyPath, true)) return;
    store.WriteString("Address", account.address);
    store.WriteInteger("Remember", account.rememberPassword ? 1 : 0);
    transaction.commit();
}

bool isFingerprint(const std::string& text) {
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// An empty server name returns nothing before any key is opened.
std::vector<std::string> LoadTrustedCertificates(KeyStore& store, const std::string& server) {
    KeyCloser closer(store);
    if (server.empty() || !store.OpenKey(certificatesKeyPath) || !store.ValueExists(server)) return {};
    std::vector<std::string> found = fingerprintsIn(store.ReadString(server, storedLength));
    // Only the last maxTrustedPerServer are kept: 6 stored gives the final 4, the newest, since
    // new ones are appended.
    if (found.size() > maxTrustedPerServer) found.erase(found.begin(), found.end() - maxTrustedPerServer);
    return found;
}

void TrustCertificate(KeyStore& store, const std::string& server, const std::string& fingerprint) {
    // Checked before any key opens or transaction starts, so a throw leaves nothing open.
    if (server.empty() || !isFingerprint(fingerprint)) throw std::invalid_argument("not a certificate to trust");
    KeyCloser closer(store);
    KeyStore::Transaction transaction(store);
    std::vector<std::string> trusted;
    // Without the create flag, an absent key or value just starts from an empty list.
    if (store.OpenKey(certificatesKeyPath) && store.ValueExists(server))
        trusted = fingerprintsIn(store.ReadString(server, storedLength));
    // Erase, then append, moves an already trusted fingerprint to the newest end. [A,B,C,D] plus B
    // gives [A,C,D,B], and plus E gives [B,C,D,E].
    std::erase(trusted, fingerprint);
    trusted.push_back(fingerprint);
    if (trusted.size() > maxTrustedPerServer) trusted.erase(trusted.begin(), trusted.end() - maxTrustedPerServer);
    std::string text;
    // Four fingerprints and three spaces make 259 characters, within storedLength.
    for (const std::string& f : trusted) text += (text.empty() ? "" : " ") + f;
    if (!store.OpenKey(certificatesKeyPath, true)) return;
    store.WriteString(server, text);
    transaction.commit();
}

} // namespace quorbel
