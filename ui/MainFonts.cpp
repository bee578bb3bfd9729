// Tahoma, the window design's font, is not a system font on Linux; the copy
// that ships with Wine's fonts is used when it is installed. Only its regular
// face is added: the bold face of that copy draws hardly heavier than the
// regular one, so bold text is emboldened from the regular face instead,
// which gives headings and the roll label the weight the design has. Arial
// resolves through fontconfig to a metric-compatible face.

#include <QFile>
#include <QFontDatabase>

#include "Main.h"

namespace quorbel {

void installWindowFonts() {
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(tahoma)) QFontDatabase::addApplicationFont(tahoma);
}

} // namespace quorbel
