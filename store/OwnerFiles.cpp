// SPDX-License-Identifier: GPL-3.0-or-later
#include "OwnerFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quorbel {

namespace fs = std::filesystem;

fs::path ownerOnlyFolder(const char* variable, const fs::path& fallback, const fs::path& sub) {
    fs::path base;
    const char* value = std::getenv(variable);
    // An unset, empty or relative value falls back to HOME followed by `fallback`.
    if (value != nullptr && fs::path(value).is_absolute()) {
        base = value;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || *home == '\0')
            throw StoreError(std::string("Neither ") + variable + " nor HOME is set",
                             StoreError::Problem::FolderNotCreated, "~" / fallback, "HOME is not set");
        base = fs::path(home) / fallback;
    }
    const fs::path folder = base / sub;
    fs::path partial;
    // Walks every prefix from the root: for "/home/u/.config/K" it tries "/", "/home" and so on. A
    // folder that already exists fails with EEXIST and keeps its mode.
    for (const fs::path& part : folder) {
        partial /= part;
        // errno is read only after mkdir has failed, because of the short-circuit.
        if (::mkdir(partial.c_str(), 0700) == 0 || (errno == EEXIST && fs::is_directory(partial))) continue;
        // A file in the folder's place is not a directory either.
        const std::string cause = std::strerror(errno == EEXIST ? ENOTDIR : errno);
        throw StoreError("Cannot create the folder \"" + partial.string() + "\": " + cause,
                         StoreError::Problem::FolderNotCreated, partial, cause);
    }
    return folder;
}

void createOwnerOnlyFile(const fs::path& file) {
    using Problem = StoreError::Problem;
    const std::string name = file.string();
    // A folder is checked for first, because an O_EXCL open of a folder fails with EEXIST, which
    // below means an existing file to leave alone.
    if (struct stat info {}; ::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        throw StoreError("\"" + name + "\" is a folder", Problem::NotAFile, file);
    // SQLite gives its journal files the mode of this file. O_EXCL: an
    // existing file is never truncated.
    if (const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0) {
        ::close(fd);
    } else if (errno == EACCES || errno == EROFS || errno == EPERM) {
        const fs::path folder = file.parent_path();
        // A bare file name has an empty parent, so "." is reported as the folder.
        throw StoreError("\"" + name + "\": the folder is read-only", Problem::FolderReadOnly,
                         folder.empty() ? "." : folder);
    } else if (errno != EEXIST) {
        const std::string cause = std::strerror(errno);
        throw StoreError("\"" + name + "\": cannot create the file: " + cause, Problem::FileNotCreated, file, cause);
    }
}

void narrowToOwner(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string name = file.string() + suffix;
        struct stat info {};
        // A missing companion, or a file of another owner whose mode this process could not
        // change, is skipped.
        if (::stat(name.c_str(), &info) != 0 || info.st_uid != ::geteuid()) continue;
        // Keeps only the owner's bits: 0644 becomes 0600.
        if ((info.st_mode & 077) != 0) ::chmod(name.c_str(), info.st_mode & 0700); // best effort
    }
}

} // namespace quorbel
