// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture files: the JPEG dice pictures and the bitmap glyphs. The decoder is
// chosen by the file's extension, never guessed from the content, and a file
// that does not decode in full is an error, never a blank or partial picture.
// Every call reads the file again, so a replaced file shows at its next use.

#include <optional>
#include <stdexcept>
#include <string>

#include <QByteArray>
#include <QImage>

namespace quorbel {

// A picture that cannot be loaded. The text names the file and the reason;
// `kind` says which kind of reason it is.
class PictureError : public std::runtime_error {
public:
    enum class Kind {
        Unreadable, // missing, not a regular file, no permission, no picture extension
        Damaged,    // not a complete picture of its format
        TooLarge,   // it would take more memory to decode than any picture of the game may
    };
    explicit PictureError(const std::string& what, Kind why = Kind::Damaged)
        : std::runtime_error(what), kind(why) {}
    Kind kind;
};

// The most pixels a picture is decoded to (16 MiB at four bytes a pixel).
// A picture whose format cannot be decoded smaller (a bitmap) and whose
// header gives more is refused before it is decoded.
inline constexpr long long maxDecodedPixels = 4096LL * 1024;

enum class PictureFormat { Jpeg, Bmp };

// The format for a file name's extension, case-insensitively: ".jpg" and
// ".jpeg" are JPEG, ".bmp" a Windows bitmap; anything else has none.
std::optional<PictureFormat> pictureFormatFor(const std::string& path);

// Reads and decodes the picture file at `path`. Throws PictureError when the
// file is missing or unreadable, has no picture extension, or is not a
// complete picture of that format (empty, truncated, corrupt, other format).
//
// `place` is the size, in device pixels, the picture is shown stretched to.
// Where the picture is larger in a dimension, it is decoded at the place's
// size in that one (a JPEG is scaled while it decodes), so a huge picture
// costs little more than one of its place's size. An empty place decodes the
// picture at its own size. Whatever the place, a picture that would decode
// to more than maxDecodedPixels is refused (TooLarge) before decoding.
QImage loadPicture(const std::string& path, QSize place = {});

// Decodes picture bytes of the given format; `name` only appears in errors.
// Throws PictureError as loadPicture does.
QImage decodePicture(const QByteArray& bytes, PictureFormat format, const std::string& name,
                     QSize place = {});

} // namespace quorbel
