// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureCache.h"

#include <functional>
#include <string_view>

#include "AssetFile.h"
#include "Picture.h"

namespace quorbel {

QImage PictureCache::load(const std::string& path, QSize place)
{
    // A path without a picture extension is never cached: loadPicture throws the Unreadable error
    // for it, as an uncached load would.
    const auto format = pictureFormatFor(path);
    if (!format)
        return loadPicture(path, place); // throws naming the file and the reason
    const AssetFile file = readAssetFile(path);
    // A failed read also goes through loadPicture, so the error names the file and reason exactly
    // as without the cache.
    if (!file.ok())
        return loadPicture(path, place); // fails again, as an uncached load would
    const std::size_t digest = std::hash<std::string_view>{}(file.bytes);
    const auto key = std::make_pair(path, std::make_pair(place.width(), place.height()));
    const auto found = entries_.find(key);
    // The length and std::hash digest stand in for the bytes; only a match on both reuses the
    // decoded picture.
    if (found != entries_.end() && found->second.length == file.bytes.size() && found->second.digest == digest)
        return found->second.picture;
    // Erased before decoding, so if the new bytes throw, no stale picture is left to be returned
    // later.
    entries_.erase(key);
    QImage picture = decodePicture(QByteArray(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())),
                                   *format, path, place);
    entries_[key] = Entry {file.bytes.size(), digest, picture};
    return picture;
}

} // namespace quorbel
