// SPDX-License-Identifier: GPL-3.0-or-later
// How long a game action takes from one player's client to another's over a
// real XMPP server on the loopback address (prosody, as the tests run it):
// the median and the 99th percentile of 1000 actions, each sent when the
// one before has arrived; the size of one action's stanza as the client
// sends it; and what two connected clients cost while nothing happens.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Message.h"
#include "ProsodyServer.h"
#include "Stanzas.h"
#include "XmppClient.h"

using namespace quorbel;
using Clock = std::chrono::steady_clock;

namespace {

// Returns true as soon as done() holds, or false after 20 seconds; it runs the Qt event loop in
// between, so the client signals that set the flags done() reads can arrive.
bool waitUntil(const std::function<bool()>& done) {
    QTimer wake; // so that the deadline is seen when nothing else comes
    wake.start(50);
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Builds the same room stanza a send would build, turns it into text, and returns that text's
// length in bytes; the library lock is held for the whole time.
size_t stanzaBytes(const QString& room, const std::string& line) {
    std::lock_guard lock(xmpp::detail::libraryLock());
    xmpp::detail::Context context;
    xmpp::detail::Stanza s = xmpp::detail::roomMessage(context.ctx(), room, QByteArray::fromStdString(line));
    char* text = nullptr;
    size_t length = 0;
    xmpp_stanza_to_text(s.get(), &text, &length);
    // The text was allocated by the library, so it is freed through the same context before that
    // context goes out of scope.
    xmpp_free(context.ctx(), text);
    return length;
}

double cpuSeconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    // Adds user and system time from both the seconds and microseconds fields; for example, 1 s
    // 500000 µs of user time plus 0 s 250000 µs of system time gives 1.75.
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Returns 1 so that main can write "return fail(...)" as its exit code.
int fail(const char* what) {
    std::fprintf(stderr, "xmpp_latency: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    test::ProsodyServer server;
    if (!server.error().isEmpty())
        return fail(server.error().toUtf8().constData());
    if (!server.addAccount(QStringLiteral("alice"), QStringLiteral("pw"))
        || !server.addAccount(QStringLiteral("bob"), QStringLiteral("pw")))
        return fail("cannot make the accounts");
    const QString room = server.room(QStringLiteral("bench"));
    // a only sends and b only receives; the timing loop depends on arrivals being recorded for b
    // alone.
    xmpp::XmppClient a, b;
    bool aUp = false, bUp = false, aIn = false, bIn = false;
    std::vector<Clock::time_point> arrivals;
    QObject::connect(&a, &xmpp::XmppClient::connected, [&] { aUp = true; });
    QObject::connect(&b, &xmpp::XmppClient::connected, [&] { bUp = true; });
    for (xmpp::XmppClient* c : {&a, &b})
        QObject::connect(c, &xmpp::XmppClient::disconnected, [](xmpp::Trouble t, const QString& why) {
            std::fprintf(stderr, "xmpp_latency: disconnected (%d): %s\n", int(t), why.toUtf8().constData());
        });
    QObject::connect(&a, &xmpp::XmppClient::roomJoined, [&] { aIn = true; });
    QObject::connect(&b, &xmpp::XmppClient::roomJoined, [&] { bIn = true; });
    // Each payload b receives adds one time to arrivals, so arrivals.size() counts the actions
    // delivered so far.
    QObject::connect(&b, &xmpp::XmppClient::roomPayload, [&] { arrivals.push_back(Clock::now()); });
    a.connectTo(server.account(QStringLiteral("alice"), QStringLiteral("pw")));
    b.connectTo(server.account(QStringLiteral("bob"), QStringLiteral("pw")));
    if (!waitUntil([&] { return aUp && bUp; }))
        return fail(("not connected; the server's log:\n" + server.log()).toUtf8().constData());
    // a joins first, and the wait below holds b back until a's join has completed ("room not made"
    // otherwise).
    a.joinRoom(room, QStringLiteral("Ann"), {QStringLiteral("bob@localhost")});
    if (!waitUntil([&] { return aIn; }))
        return fail("room not made");
    b.joinRoom(room, QStringLiteral("Bo"));
    if (!waitUntil([&] { return bIn; }))
        return fail("room not joined");

    net::Message hold;
    hold.kind = net::Message::Kind::Hold;
    hold.sender = "alice@localhost";
    hold.seq = 117;
    hold.step = 58;
    hold.value = 3;
    // Copies hold's sender, seq, step and value, so the two lines differ only in kind and the
    // filled bytes.
    net::Message reveal = hold;
    reveal.kind = net::Message::Kind::Reveal;
    reveal.bytes.fill(0xa5);
    const std::string holdLine = net::encode(hold);
    const std::string revealLine = net::encode(reveal);

    constexpr int actions = 1000;
    std::vector<double> ms;
    for (int i = 0; i < actions; ++i) {
        const auto sent = Clock::now();
        // Even i sends reveal and odd i sends hold, so the run starts with reveal and each line
        // goes 500 times.
        a.sendToRoom(room, QByteArray::fromStdString(i % 2 ? holdLine : revealLine));
        // Waits for this action's own arrival, so only one action is ever in flight and the next
        // send is never queued behind it.
        if (!waitUntil([&] { return arrivals.size() == size_t(i) + 1; }))
            return fail("an action did not arrive");
        ms.push_back(std::chrono::duration<double, std::milli>(arrivals.back() - sent).count());
    }
    // Sorted, the 1000 values give the median at index 500, the 99th percentile at index 990 (1000
    // × 0.99) and the worst at index 999.
    std::sort(ms.begin(), ms.end());
    std::printf("xmpp_latency: %d actions from one client to another through prosody on 127.0.0.1\n", actions);
    std::printf("  median %.2f ms, 99th percentile %.2f ms, worst %.2f ms\n", ms[ms.size() / 2],
                ms[size_t(ms.size() * 0.99)], ms.back());
    std::printf("  one action's stanza as sent: hold %zu bytes, reveal %zu bytes (payload %zu and %zu)\n",
                stanzaBytes(room, holdLine), stanzaBytes(room, revealLine), holdLine.size(), revealLine.size());

    // Idle: both connected and in the room, nothing sent, for two seconds.
    const double cpuBefore = cpuSeconds();
    // Measures the wall time actually elapsed, not the nominal 2000 ms, so the rate below divides
    // by the true span.
    QElapsedTimer idle;
    idle.start();
    QEventLoop loop;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    // This is CPU milliseconds per wall second; for example, 0.004 s of CPU over 2000 ms elapsed
    // gives 4 / 2 = 2.0.
    std::printf("  idle, two connected clients: %.1f ms of CPU a second\n",
                (cpuSeconds() - cpuBefore) * 1000.0 / (double(idle.elapsed()) / 1000.0));
    return 0;
}
