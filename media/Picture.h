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

// A picture that cannot be loaded. The text names the file and the reason.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
// picture at its own size.
QImage loadPicture(const std::string& path, QSize place = {});

// Decodes picture bytes of the given format; `name` only appears in errors.
// Throws PictureError as loadPicture does.
QImage decodePicture(const QByteArray& bytes, PictureFormat format, const std::string& name,
                     QSize place = {});

} // namespace quorbel
