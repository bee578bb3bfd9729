// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the journal of the game in progress: how long keeping one
// action takes (each its own transaction, synced to disk) at the 50th and
// 99th percentile, over whole scripted games of four seats (two people, two
// computers, coach on); and resuming such a game of 13 turns: claiming its
// journal and playing it again to where it stood.
//
// `journal_bench [folder]`: the journals are kept in `folder` (default: a
// new folder under the temporary folder, on the disk the game would use).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "GameJournal.h"
#include "ScriptedGame.h"

namespace {

using namespace quorbel;
using Clock = std::chrono::steady_clock;

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// Times each action kept.
struct TimedJournal : SessionLog {
    journal::GameJournal& inner;
    std::vector<double>& ms;
    TimedJournal(journal::GameJournal& j, std::vector<double>& out) : inner(j), ms(out) {}
    void began(const GameStart& s) override { inner.began(s); }
    void kept(const Action& a) override {
        const auto t = Clock::now();
        inner.kept(a);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
    }
    void finished() override { inner.finished(); }
};

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path folder = argc > 1 ? fs::path(argv[1])
                                     : fs::temp_directory_path() / ("quorbel-journal-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    scripted::solved();

    // Keeping one action.
    std::vector<double> keep;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        scripted::Table t(seed);
        std::mt19937_64 script(scripted::scriptSeed(seed));
        t.front.answer = [&script] { return script() % 4 != 0; };
        journal::GameJournal j(folder);
        TimedJournal timed(j, keep);
        t.session.keepIn(&timed);
        t.session.setSeats(scripted::seats);
        t.session.setCoach(true);
        t.session.startNewGame();
        const GameEnd end = scripted::playToTheEnd(t.session, script);
        scripted::Keepers keepers;
        t.session.finish(end, scripted::playedAt, keepers);
    }
    std::printf("keeping one action (%zu actions, in %s): p50 %.3f ms, p99 %.3f ms, max %.3f ms\n", keep.size(),
                folder.c_str(), percentile(keep, 0.5), percentile(keep, 0.99), percentile(keep, 1.0));

    // Resuming a game of 13 turns and four seats, left before its last action.
    const scripted::Played p = scripted::playThrough(7);
    {
        journal::GameJournal j(folder);
        j.began(p.log.start);
        for (std::size_t i = 0; i + 1 < p.log.actions.size(); ++i) j.kept(p.log.actions[i]);
    } // left unfinished
    std::vector<double> claim, replay;
    for (int run = 0; run < 21; ++run) {
        journal::GameJournal j(folder);
        std::vector<journal::JournalFault> faults;
        const auto t0 = Clock::now();
        const std::optional<journal::Unfinished> u = j.claim(faults);
        const auto t1 = Clock::now();
        if (!u) return 1;
        scripted::Table t(99);
        t.session.keepIn(&j);
        j.adopt(*u);
        const Replayed r = t.session.replay(u->start, u->actions);
        const auto t2 = Clock::now();
        if (!r.ok) return 1;
        claim.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        replay.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    std::printf("resuming a 13-turn four-seat game (%zu actions, 21 runs): reading the journal %.2f ms, "
                "playing it again %.2f ms (medians; slowest %.2f + %.2f ms)\n",
                p.log.actions.size() - 1, percentile(claim, 0.5), percentile(replay, 0.5), percentile(claim, 1.0),
                percentile(replay, 1.0));
    fs::remove_all(folder);
    return 0;
}
