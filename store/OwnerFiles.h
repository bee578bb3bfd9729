// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files and folders kept for one account only: the folders under an XDG base
// folder made owner-only (0700), a new database file made owner-only (0600)
// without ever truncating one that exists, and a file found wider narrowed
// again. Shared by every SQLite file the game keeps.

#include <filesystem>

#include "KeyStore.h"

namespace quorbel {

// `$<variable>/<sub>` when the variable holds an absolute path, else
// `$HOME/<fallback>/<sub>`; every missing folder on the way is created
// owner-only (folders that exist keep their mode). One that cannot be made (a
// file in its place, no permission) throws a FolderNotCreated StoreError
// naming it.
std::filesystem::path ownerOnlyFolder(const char* variable, const std::filesystem::path& fallback,
                                      const std::filesystem::path& sub);

// Creates `file` owner-only when it does not exist; an existing file is left
// untouched. Throws NotAFile when a folder is in its place, FolderReadOnly when
// the folder refuses a new file, FileNotCreated for any other refusal.
void createOwnerOnlyFile(const std::filesystem::path& file);

// Narrows `file` and its `-wal`/`-shm` companions to the owner when they are
// readable by others (best effort: a file of another owner is left alone).
void narrowToOwner(const std::filesystem::path& file);

} // namespace quorbel
