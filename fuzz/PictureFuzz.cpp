// SPDX-License-Identifier: GPL-3.0-or-later
// Picture decoding from arbitrary bytes: an error or a complete picture,
// never a crash. The first byte picks the decoder, as a file's extension does,
// and whether the picture is decoded for a small place (scaled while it
// decodes) or at its own size.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto format = (data[0] & 1) ? quorbel::PictureFormat::Bmp : quorbel::PictureFormat::Jpeg;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        const QSize place = (data[0] & 2) ? QSize(8, 8) : QSize();
        const QImage image = quorbel::decodePicture(bytes, format, "fuzz input", place);
        if (image.isNull()) __builtin_trap(); // success must mean a picture
        if (!place.isEmpty() && (image.width() > place.width() || image.height() > place.height()))
            __builtin_trap(); // never larger than its place
    } catch (const quorbel::PictureError&) {
    }
    return 0;
}
