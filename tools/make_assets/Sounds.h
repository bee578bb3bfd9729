// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound effects: two dice rattles, the hold and release clicks,
// the select chime and the five-of-a-kind fanfare.
#pragma once

#include <QString>
#include <QStringList>

namespace sfx {

// Synthesises every sound under `root`/Sounds and returns the paths written.
QStringList makeSounds(const QString& root);

}  // namespace sfx
