// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files of arbitrary bytes, loaded as the window loads a die face
// (through a picture cache, from a file): an error or a complete picture,
// never a crash and never more memory than the game allows a picture. The
// first byte picks the file's extension and so its decoder, and whether the
// picture is decoded for a small place (scaled while it decodes) or at its
// own size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Picture.h"
#include "PictureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        return std::string(tmp && *tmp ? tmp : "/tmp") + "/quorbel-picture-fuzz-" + std::to_string(::getpid());
    }();
    static quorbel::PictureCache pictures;
    const std::string path = folder + ((data[0] & 1) ? ".bmp" : ".jpg");
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    try {
        const QSize place = (data[0] & 2) ? QSize(8, 8) : QSize();
        const QImage image = pictures.load(path, place);
        if (image.isNull()) __builtin_trap(); // success must mean a picture
        if (!place.isEmpty() && (image.width() > place.width() || image.height() > place.height()))
            __builtin_trap(); // never larger than its place
    } catch (const quorbel::PictureError&) {
    }
    ::unlink(path.c_str());
    return 0;
}
