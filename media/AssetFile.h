// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads an asset file whole, safely: only regular files are read (a FIFO or a
// device named like an asset cannot hang or flood the game) and only up to a
// size limit. Picture and sound decoding then work on the bytes in memory, so
// a file replaced while it is decoded cannot mix two versions.

#include <cstddef>
#include <string>

namespace quorbel {

struct AssetFile {
    std::string bytes;
    std::string error; // empty when the file was read; else the reason
    bool ok() const { return error.empty(); }
};

inline constexpr std::size_t maxAssetBytes = 64u * 1024u * 1024u;

AssetFile readAssetFile(const std::string& path, std::size_t maxBytes = maxAssetBytes);

} // namespace quorbel
