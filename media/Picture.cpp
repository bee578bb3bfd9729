// SPDX-License-Identifier: GPL-3.0-or-later
#include "Picture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include <QBuffer>
#include <QImageReader>
#include <QMessageLogContext>

#include "AssetFile.h"

namespace quorbel {

namespace {

[[noreturn]] void fail(const std::string& name, const std::string& reason,
                       PictureError::Kind kind = PictureError::Kind::Damaged)
{
    throw PictureError("Cannot load picture \"" + name + "\": " + reason, kind);
}

// libjpeg reports recoverable damage (a truncated or corrupt scan) only as a
// warning and Qt then returns a partly grey picture as a success. Qt passes
// those warnings to the message handler in the category below, so decoding
// runs with a handler that keeps them; other messages go on as before.
constexpr char jpegCategory[] = "qt.gui.imageio.jpeg";

std::mutex decodeMutex; // the message handler is process-wide
QtMessageHandler previousHandler = nullptr;
std::string* decoderWarning = nullptr; // first warning of the running decode

void keepDecoderWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (decoderWarning && context.category && std::string_view(context.category) == jpegCategory) {
        if (decoderWarning->empty())
            *decoderWarning = message.toStdString();
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
    else
        qt_message_output(type, context, message); // not reached: Qt always has a handler
}

// A scan cut short has no end-of-image marker after its last start-of-scan
// marker (0xFF never precedes 0xD9 or 0xDA inside entropy-coded data). This
// holds even if the decoder's warnings are switched off by logging rules.
bool jpegEndsAfterLastScan(const QByteArray& bytes)
{
    const auto lastScan = bytes.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
    return lastScan >= 0 && bytes.indexOf(QByteArrayView("\xFF\xD9", 2), lastScan + 2) >= 0;
}

std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The size of a signed 32-bit header field.
std::uint64_t magnitude(std::uint32_t field)
{
    return static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(field)));
}

struct BitmapHeader {
    std::uint64_t width = 0, height = 0;
    bool known = false; // the header is one of the two kinds read here
};

// Qt decodes a bitmap cut short without complaint, padding the missing rows.
// An uncompressed bitmap must hold all its rows: returns the shortfall reason.
// `header` receives the size the header gives.
std::optional<std::string> bitmapShortfall(const QByteArray& bytes, BitmapHeader& header)
{
    constexpr qsizetype fileHeader = 14;
    if (bytes.size() < fileHeader + 4)
        return "truncated bitmap header";
    const std::uint64_t pixelsAt = littleEndian(bytes, 10, 4);
    const std::uint32_t infoSize = littleEndian(bytes, fileHeader, 4);
    if (bytes.size() < fileHeader + static_cast<qsizetype>(std::min<std::uint32_t>(infoSize, 40)))
        return "truncated bitmap header";
    std::uint64_t width = 0, height = 0, bitsPerPixel = 0, compression = 0;
    if (infoSize == 12) { // OS/2 core header
        width = littleEndian(bytes, 18, 2);
        height = littleEndian(bytes, 20, 2);
        bitsPerPixel = littleEndian(bytes, 24, 2);
    } else if (infoSize >= 40) {
        width = magnitude(littleEndian(bytes, 18, 4));
        height = magnitude(littleEndian(bytes, 22, 4)); // negative: rows top-down
        bitsPerPixel = littleEndian(bytes, 28, 2);
        compression = littleEndian(bytes, 30, 4);
    } else {
        return std::nullopt; // unknown header: left to the decoder
    }
    header = {width, height, true};
    constexpr std::uint32_t plainRows = 0, bitFields = 3, alphaBitFields = 6;
    if (compression != plainRows && compression != bitFields && compression != alphaBitFields)
        return std::nullopt; // run-length coded: its length is not fixed
    const std::uint64_t stride = (width * bitsPerPixel + 31) / 32 * 4;
    if (pixelsAt + stride * height > static_cast<std::uint64_t>(bytes.size()))
        return "truncated bitmap: " + std::to_string(bytes.size()) + " bytes, "
               + std::to_string(pixelsAt + stride * height) + " needed";
    return std::nullopt;
}

// Whether the JPEG decoder keeps the whole picture's coefficients while it
// decodes (a progressive file, or one whose first scan leaves out a colour
// component): it then allocates for the full size its header gives, however
// small the picture is decoded to. The markers are walked as the decoder
// walks them, skipping stray bytes between segments, up to the first scan.
bool jpegHeldWhole(const QByteArray& bytes)
{
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    int components = 0;
    bool progressive = false;
    qsizetype at = 2; // after the start-of-image marker
    while (at + 1 < bytes.size()) {
        if (byte(at) != 0xFF) {
            ++at;
            continue;
        }
        while (at + 1 < bytes.size() && byte(at + 1) == 0xFF)
            ++at; // fill bytes
        if (at + 1 >= bytes.size())
            break;
        const unsigned char marker = byte(at + 1);
        at += 2;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // no segment follows
        if (at + 2 >= bytes.size())
            break;
        const qsizetype length = (byte(at) << 8) | byte(at + 1);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && at + 7 < bytes.size()) {
            progressive = (marker & 3) == 2;
            components = byte(at + 7);
        } else if (marker == 0xDA) {
            return progressive || byte(at + 2) < components;
        }
        at += std::max<qsizetype>(length, 2);
    }
    return progressive;
}

// The size the JPEG decoder makes before the picture is scaled the rest of
// the way to `scaled`: it scales by M/8 while decoding (M from 1 to 8), the
// least M that still leaves the picture at least the scaled size.
QSize jpegDecodedSize(QSize full, QSize scaled)
{
    if (!scaled.isValid() || scaled.isEmpty() || !full.isValid())
        return full;
    const double ratio = std::min(double(full.width()) / scaled.width(), double(full.height()) / scaled.height());
    const auto eighths = static_cast<long long>(std::clamp(std::ceil(8 / ratio), 1.0, 8.0));
    return {static_cast<int>((full.width() * eighths + 7) / 8), static_cast<int>((full.height() * eighths + 7) / 8)};
}

long long pixels(QSize size)
{
    return static_cast<long long>(size.width()) * size.height();
}

} // namespace

std::optional<PictureFormat> pictureFormatFor(const std::string& path)
{
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::nullopt;
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "jpg" || extension == "jpeg")
        return PictureFormat::Jpeg;
    if (extension == "bmp")
        return PictureFormat::Bmp;
    return std::nullopt;
}

QImage decodePicture(const QByteArray& bytes, PictureFormat format, const std::string& name, QSize place)
{
    if (bytes.isEmpty())
        fail(name, "empty file");
    if (format == PictureFormat::Bmp) {
        BitmapHeader header;
        if (const auto shortfall = bitmapShortfall(bytes, header))
            fail(name, *shortfall);
        // Decoded whole whatever the place: its header's size is checked first
        // (a run-length coded bitmap of a few bytes may claim millions of pixels).
        if (header.known && header.width * header.height > static_cast<std::uint64_t>(maxDecodedPixels))
            fail(name, "too large: " + std::to_string(header.width) + " x " + std::to_string(header.height),
                 PictureError::Kind::TooLarge);
    }

    QByteArray data = bytes; // shared, not copied: QBuffer needs a non-const array
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, format == PictureFormat::Jpeg ? "jpeg" : "bmp");
    reader.setAutoDetectImageFormat(false); // only the decoder the extension names

    std::string warning;
    QImage image;
    {
        const std::lock_guard lock(decodeMutex);
        // Qt's own limit on what a decoder may allocate for a picture, lowered
        // to this game's (never raised: a lower limit set elsewhere stands).
        constexpr int allocationLimitMb = static_cast<int>(maxDecodedPixels * 4 / (1024 * 1024)) * 2;
        if (QImageReader::allocationLimit() <= 0 || QImageReader::allocationLimit() > allocationLimitMb)
            QImageReader::setAllocationLimit(allocationLimitMb);
        previousHandler = qInstallMessageHandler(keepDecoderWarnings);
        decoderWarning = &warning;
        const QSize full = reader.size(); // from the header; invalid when there is none
        if (!place.isEmpty() && full.isValid() && (full.width() > place.width() || full.height() > place.height()))
            reader.setScaledSize(full.boundedTo(place));
        // What the decoder will allocate, checked before it does: the size
        // it decodes to, or the whole picture where it holds it whole.
        const QSize decoded = format == PictureFormat::Jpeg ? jpegDecodedSize(full, reader.scaledSize()) : full;
        const bool tooLarge = full.isValid()
                              && (pixels(decoded) > maxDecodedPixels
                                  || (format == PictureFormat::Jpeg && jpegHeldWhole(bytes)
                                      && pixels(full) > maxDecodedPixels));
        if (tooLarge) {
            decoderWarning = nullptr;
            qInstallMessageHandler(previousHandler);
            fail(name, "too large: " + std::to_string(full.width()) + " x " + std::to_string(full.height()),
                 PictureError::Kind::TooLarge);
        }
        image = reader.read();
        decoderWarning = nullptr;
        qInstallMessageHandler(previousHandler);
    }
    if (image.isNull())
        fail(name, warning.empty() ? reader.errorString().toStdString() : warning);
    if (!warning.empty())
        fail(name, warning);
    if (format == PictureFormat::Jpeg && !jpegEndsAfterLastScan(bytes))
        fail(name, "truncated JPEG data");
    // A header the reader could not size beforehand (a bitmap stored top-down,
    // for one) was decoded whole: scaled down now.
    if (!place.isEmpty() && (image.width() > place.width() || image.height() > place.height()))
        image = image.scaled(image.size().boundedTo(place), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage loadPicture(const std::string& path, QSize place)
{
    const auto format = pictureFormatFor(path);
    if (!format)
        fail(path, "not a picture file name (.jpg or .bmp expected)", PictureError::Kind::Unreadable);
    const AssetFile file = readAssetFile(path);
    if (!file.ok())
        fail(path, file.error, PictureError::Kind::Unreadable);
    return decodePicture(QByteArray(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())),
                         *format, path, place);
}

} // namespace quorbel
