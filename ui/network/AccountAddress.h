// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An account address as a player types it: name@server. Only its shape is
// checked here (whether the account exists is the server's to say).

#include <QString>

namespace quorbel {

// The bare address `typed` stands for: without the blanks around it and in
// lower case (addresses do not tell case apart). Empty when it is not of the
// shape name@server: one "@", a name of no blanks, control characters or
// any of " & ' / : < > @, and a server of dot-separated names of letters,
// digits and hyphens, none empty or beginning or ending with a hyphen.
QString accountAddress(const QString& typed);

// The server part of an address of that shape.
QString serverOf(const QString& address);

} // namespace quorbel
