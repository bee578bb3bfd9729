// SPDX-License-Identifier: GPL-3.0-or-later
// Black-box start-up cost: from exec to the first drawing of the first window
// on the X server (seen through the X Damage extension on the root window),
// and the process's peak resident memory (VmHWM) at that moment, for the game
// and for a floor program that shows the same New Game dialog in plain Qt,
// and the processor time its threads had used by then (which a busy machine
// disturbs far less than the time on the clock).
// The two are started alternately; after one warm-up run each (the game makes
// its store there), N runs each give the medians, the ratios and the number of
// shared libraries each process had mapped when it first drew.
//
// At the first damage the process is stopped at once (SIGSTOP), so work it
// does after its first paint does not count; then it is killed.
//
//   startup_first_paint [runs] [program] [floor]
// Defaults: 21 runs, quorbel and startup_floor beside this program. Needs
// DISPLAY (an Xvfb server without a window manager). The game runs with the
// environment given (LANGUAGE=de measures German) and a private config folder.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double ms = 0;
    long kib = 0;
    long libraries = 0;
    double cpuMs = 0;
};

// The processor time all threads of `pid` have run, in milliseconds
// (/proc/PID/task/*/schedstat, nanoseconds on the processor first).
double processorMs(pid_t pid) {
    double total = 0;
    std::error_code e;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", e)) {
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long ns = 0;
        if (schedstat >> ns) total += static_cast<double>(ns) / 1e6;
    }
    return total;
}

long peakKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

long mappedLibraries(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string file = line.substr(slash);
        if (file.find(".so") != std::string::npos) files.insert(file);
    }
    return static_cast<long>(files.size());
}

class Damage {
public:
    Damage() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) fail("no X server (DISPLAY)");
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!ext || !ext->present) fail("the X server has no Damage extension");
        firstEvent_ = ext->first_event;
        std::free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        damage_ = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage_, root_, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~Damage() { xcb_disconnect(connection_); }

    // Forgets the damage so far: the next notification is new drawing.
    void reset() {
        xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) std::free(e);
    }

    // Waits up to `limit` for drawing anywhere on the screen.
    bool wait(std::chrono::milliseconds limit) {
        const auto end = Clock::now() + limit;
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
                const bool damage = (e->response_type & 0x7f) == firstEvent_ + XCB_DAMAGE_NOTIFY;
                std::free(e);
                if (damage) return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) return false;
            ::poll(&fd, 1, static_cast<int>(left));
        }
    }

    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "startup_first_paint: %s\n", why);
        std::exit(2);
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_damage_damage_t damage_ = 0;
    std::uint8_t firstEvent_ = 0;
};

Run runOnce(Damage& damage, const std::string& program) {
    damage.reset();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) Damage::fail("cannot start the program");
    const bool drawn = damage.wait(std::chrono::seconds(20));
    const auto drawnAt = Clock::now();
    ::kill(pid, SIGSTOP);
    Run run;
    run.ms = std::chrono::duration<double, std::milli>(drawnAt - start).count();
    run.kib = peakKiB(pid);
    run.libraries = mappedLibraries(pid);
    run.cpuMs = processorMs(pid);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    if (!drawn) Damage::fail(("no drawing from " + program).c_str());
    return run;
}

template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string program = argc > 2 ? argv[2] : (here / "quorbel").string();
    const std::string floor = argc > 3 ? argv[3] : (here / "startup_floor").string();

    // A config folder of its own: the player's store is never touched.
    char configTemplate[] = "/tmp/first-paint-XXXXXX";
    const char* config = ::mkdtemp(configTemplate);
    if (!config) Damage::fail("no temporary folder");
    ::setenv("XDG_CONFIG_HOME", config, 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);

    Damage damage;
    runOnce(damage, program); // the store is made; caches are warm
    runOnce(damage, floor);
    std::vector<double> gameMs, floorMs, gameCpu, floorCpu;
    std::vector<long> gameKiB, floorKiB, gameLibs, floorLibs;
    for (int i = 0; i < runs; ++i) {
        const Run g = runOnce(damage, program);
        const Run f = runOnce(damage, floor);
        gameMs.push_back(g.ms);
        gameCpu.push_back(g.cpuMs);
        floorCpu.push_back(f.cpuMs);
        floorMs.push_back(f.ms);
        gameKiB.push_back(g.kib);
        floorKiB.push_back(f.kib);
        gameLibs.push_back(g.libraries);
        floorLibs.push_back(f.libraries);
    }
    std::filesystem::remove_all(config);

    const char* language = std::getenv("LANGUAGE");
    std::printf("exec to first drawing, X Damage, %d alternating runs each (medians), LANGUAGE=%s\n", runs,
                language ? language : "");
    const double tg = median(gameMs), tf = median(floorMs);
    const long kg = median(gameKiB), kf = median(floorKiB);
    std::printf("first paint:  game %6.1f ms   floor %6.1f ms   ratio %.2f (target <= 1.15)\n", tg, tf, tg / tf);
    std::printf("peak memory:  game %6ld KiB  floor %6ld KiB  ratio %.2f (target <= 1.10)\n", kg, kf,
                static_cast<double>(kg) / static_cast<double>(kf));
    const double cg = median(gameCpu), cf = median(floorCpu);
    std::printf("processor time: game %5.1f ms   floor %5.1f ms   ratio %.2f\n", cg, cf, cg / cf);
    std::printf("libraries mapped: game %ld   floor %ld\n", median(gameLibs), median(floorLibs));
    return 0;
}
