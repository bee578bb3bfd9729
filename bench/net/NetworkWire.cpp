// SPDX-License-Identifier: GPL-3.0-or-later
// What whole network games of four (three people, each at a Quorbel of
// their own, and a computer the host plays) cost on the wire through a real
// XMPP server on the loopback address: the bytes the server read from its
// clients and wrote to them (TLS included), from the server process's own
// I/O counters less what it wrote to its log, and the game lines sent. From
// these, what one server carries for 10,000 games at once.
//
//   network_wire [games]

#include <QCoreApplication>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "ServerTable.h"

using namespace quorbel;
using namespace quorbel::test;

namespace {

struct Io {
    double read = 0, written = 0;
    double cpu = 0; // seconds of processor time, user and system
};

// The server's reads and writes through system calls (its sockets and files).
Io ioOf(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/io").arg(pid));
    Io io;
    if (!f.open(QIODevice::ReadOnly)) return io;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("rchar: ")) io.read = line.mid(7).toDouble();
        if (line.startsWith("wchar: ")) io.written = line.mid(7).toDouble();
    }
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12) io.cpu = (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
    }
    return io;
}

double logBytes(const ProsodyServer& server) { return double(server.log().toUtf8().size()); }

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 3;
    double in = 0, out = 0, lines = 0, seconds = 0, cpu = 0;
    for (int n = 0; n < games; ++n) {
        ProsodyServer server;
        ServerTable t(server, 100 + static_cast<std::uint64_t>(n));
        if (!t.error.empty()) {
            std::fprintf(stderr, "network_wire: %s\n", t.error.c_str());
            return 1;
        }
        for (std::size_t i = 0; i < 3; ++i)
            if (const std::string e = t.open(i); !e.empty()) {
                std::fprintf(stderr, "network_wire: %s\n", e.c_str());
                return 1;
            }
        if (!waitUntil([&] { return t.quiet(); })) return 1;
        // Counted from here: the game itself, not logging in and the room.
        const Io before = ioOf(server.processId());
        const double logBefore = logBytes(server);
        const auto start = std::chrono::steady_clock::now();
        if (t.play(20000) || !t.allOver()) {
            std::fprintf(stderr, "network_wire: the game stalled\n");
            return 1;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const Io after = ioOf(server.processId());
        in += after.read - before.read;
        out += after.written - before.written - (logBytes(server) - logBefore);
        cpu += after.cpu - before.cpu;
        for (const auto& p : t.places) lines += double(p->carrier.bytes);
    }
    const double g = games;
    std::printf("network_wire: %d whole games of four (3 people at their own Quorbel, the host's computer) "
                "through prosody on 127.0.0.1\n", games);
    std::printf("  per game: game lines sent %.1f kB; the server read %.1f kB and wrote %.1f kB (TLS included)\n",
                lines / g / 1000, in / g / 1000, out / g / 1000);
    std::printf("  per game and participant: sent %.1f kB, received %.1f kB\n", in / g / 3000, out / g / 3000);
    std::printf("  a game took %.1f s at full speed\n", seconds / g);
    std::printf("  the server's processor time per game: %.2f s\n", cpu / g);
    const double perGame = (in + out) / g;
    std::printf("  10,000 games at once, each lasting 15 minutes of play: %.1f GB per game round, %.2f MB/s "
                "(%.1f Mbit/s) through one server\n",
                perGame * 10000 / 1e9, perGame * 10000 / (15 * 60) / 1e6, perGame * 10000 / (15 * 60) * 8 / 1e6);
    std::printf("  and %.1f processor cores of this machine for the server\n", cpu / g * 10000 / (15 * 60));
    return 0;
}
