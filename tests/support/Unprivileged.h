// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running a check as an account without privileges, where file permissions
// bind: the tests run as root on some machines, which writes whatever the
// permissions say.

#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

namespace quorbel::test {

// Runs `check` in a child process as an account without privileges (nobody
// when the test runs as root, which writes whatever the permissions say) and
// returns what it printed.
inline std::string asUnprivileged(const std::function<std::string()>& check) {
    int out[2];
    if (::pipe(out) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        std::string result;
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            result = "cannot drop privileges";
        } else {
            try {
                result = check();
            } catch (const std::exception& e) {
                result = std::string("threw: ") + e.what();
            }
        }
        const ssize_t ignored = ::write(out[1], result.data(), result.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(out[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

} // namespace quorbel::test
