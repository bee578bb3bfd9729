// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Network play wired into the main window: the New Game dialog's account
// button and its seats of friends, the account remembered (its address in
// the store, its password in the secret store), the certificates trusted,
// the invitation shown as it arrives, and the journal of a network game
// offered at start like a game of this computer left unfinished.

#include <functional>
#include <memory>

namespace quorbel {

class ConnectionTester;
class NetworkPlay;
class SecretStore;
class TfrmMain;

// `makeTester` makes the account window's attempts (a real connection in
// the program). Everything handed in outlives the window's use of it.
void wireNetworkPlay(TfrmMain& window, NetworkPlay& play, SecretStore& secrets,
                     std::function<std::unique_ptr<ConnectionTester>()> makeTester);

} // namespace quorbel
