// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures that are shown again and again (a tumbling die draws a face every
// 20 ms) without decoding them again: the file is still read at every use, so
// a replaced or damaged file shows (or fails) at its next use as it would
// without the cache; only the decoding of bytes seen before is spared. This
// keeps the tumble smooth even for a face picture far larger than its place,
// whose decoding alone takes a good part of a second.

#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include <QImage>
#include <QSize>

namespace quorbel {

class PictureCache {
public:
    // As loadPicture(path, place): the file is read, and decoded unless it
    // holds the same bytes as when this path was last decoded for this place
    // (compared by length and digest). Throws PictureError as loadPicture does;
    // a picture that fails is not remembered.
    QImage load(const std::string& path, QSize place);

private:
    struct Entry {
        std::size_t length = 0;
        std::size_t digest = 0;
        QImage picture;
    };
    // By path and place; one entry per picture file the game shows.
    std::map<std::pair<std::string, std::pair<int, int>>, Entry> entries_;
};

} // namespace quorbel
