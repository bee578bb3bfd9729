// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssetFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorbel {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // Closes only a descriptor that opened; the -1 of a failed open is left alone, and every early
    // return below closes the file.
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

AssetFile failure(std::string reason)
{
    AssetFile file;
    file.error = std::move(reason);
    return file;
}

} // namespace

AssetFile readAssetFile(const std::string& path, std::size_t maxBytes)
{
    // Non-blocking open: opening a FIFO must not wait for a writer.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return failure(std::strerror(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return failure(std::strerror(errno));
    // fstat runs on the opened descriptor, so the kind checked is that of the file being read,
    // even if the path is replaced after open.
    if (!S_ISREG(info.st_mode))
        return failure("not a regular file");
    if (static_cast<std::size_t>(info.st_size) > maxBytes)
        return failure("file too large");

    AssetFile file;
    // One byte more than fstat's size: reaching end of file before that byte shows the whole file
    // was read. A 100-byte file gets 101 bytes, reads 100 then 0, and is cut to 100.
    file.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == file.bytes.size()) {
            // The buffer doubles only while within the limit, so a file that keeps growing stops
            // at under twice maxBytes.
            if (file.bytes.size() > maxBytes) // grew while being read
                return failure("file too large");
            file.bytes.resize(file.bytes.size() * 2);
        }
        const ssize_t got = ::read(fd.get(), file.bytes.data() + filled, file.bytes.size() - filled);
        if (got < 0) {
            // A read interrupted by a signal is tried again.
            if (errno == EINTR)
                continue;
            return failure(std::strerror(errno));
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    // A file that grew past the limit within the last doubling is refused here.
    if (filled > maxBytes)
        return failure("file too large");
    file.bytes.resize(filled);
    return file;
}

} // namespace quorbel
