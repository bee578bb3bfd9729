// Tahoma, the window design's font, is not a system font on Linux; the copy
// that ships with Wine's fonts is used when it is installed. Arial resolves
// through fontconfig to a metric-compatible face.

#include <QFile>
#include <QFontDatabase>

#include "Main.h"

namespace quorbel {

void installWindowFonts() {
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const QString path = QString::fromLatin1(file);
        if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
    }
}

} // namespace quorbel
