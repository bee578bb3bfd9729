// SPDX-License-Identifier: GPL-3.0-or-later
#include "Entropy.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace quorbel::net {

Bytes32 freshContribution() {
    Bytes32 out{};
    std::size_t filled = 0;
    while (filled < out.size()) {
        // Blocks until the kernel's generator is seeded; never returns bytes before.
        const ssize_t got = getrandom(out.data() + filled, out.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("no random bytes from the kernel");
        }
        filled += static_cast<std::size_t>(got);
    }
    return out;
}

} // namespace quorbel::net
