// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures: dice faces, roll pictures, button glyphs, the
// New Game banner, the celebration picture and the application icon.
#pragma once

#include <QString>
#include <QStringList>

namespace art {

// Renders every picture under `root` (Images/ and design/, with
// design/design.qrc) and returns the paths written.
QStringList makePictures(const QString& root);

}  // namespace art
