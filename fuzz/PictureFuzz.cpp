// Picture decoding from arbitrary bytes: an error or a complete picture,
// never a crash. The first byte picks the decoder, as a file's extension does.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto format = (data[0] & 1) ? quorbel::PictureFormat::Bmp : quorbel::PictureFormat::Jpeg;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        const QImage image = quorbel::decodePicture(bytes, format, "fuzz input");
        if (image.isNull()) __builtin_trap(); // success must mean a picture
    } catch (const quorbel::PictureError&) {
    }
    return 0;
}
