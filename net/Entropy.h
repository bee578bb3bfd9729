// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A participant's contribution to a roll: 32 bytes from the kernel's
// cryptographic generator (getrandom), which nobody else can foresee.

#include "Digest.h"

namespace quorbel::net {

// Throws std::runtime_error when the kernel gives no random bytes: a roll
// then cannot be made fairly, and none is made.
Bytes32 freshContribution();

} // namespace quorbel::net
