// SPDX-License-Identifier: GPL-3.0-or-later
// Tahoma, the window design's font, is not a system font on Linux; the copy
// that ships with Wine's fonts is used when it is installed. Only its regular
// face is added: bold Tahoma text is drawn in the bold face of the
// Arial-compatible family instead (see designFont in Fonts.h), which keeps
// the weight of headings and the roll label. Arial resolves through
// fontconfig to a metric-compatible face.

#include <QFile>
#include <QFontDatabase>

#include "main/Main.h"

namespace quorbel {

void installWindowFonts() {
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(tahoma)) QFontDatabase::addApplicationFont(tahoma);
}

} // namespace quorbel
