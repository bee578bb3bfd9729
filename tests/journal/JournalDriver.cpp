// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one scripted game of people and computers (coach on) through the
// session, kept in a journal in the folder given, as the program would:
// `journal_driver <folder> <seed>`. The journal tests kill it at random
// moments and resume what it kept.

#include <cstdlib>
#include <string>

#include "GameJournal.h"
#include "ScriptedGame.h"

int main(int argc, char** argv) {
    using namespace quorbel;
    if (argc != 3) return 2;
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    strategy::StrategyProvider provider({QUORBEL_STRATEGY_TABLE}, "");
    provider.wait();
    scripted::Front front;
    std::mt19937_64 script(scripted::scriptSeed(seed));
    front.answer = [&script] { return script() % 4 != 0; };
    Session session(front, seed, [&provider]() -> strategy::StrategyProvider& { return provider; });
    journal::GameJournal journal(argv[1]);
    session.keepIn(&journal);
    session.setSeats(scripted::seats);
    session.setCoach(true);
    session.startNewGame();
    const GameEnd end = scripted::playToTheEnd(session, script);
    scripted::Keepers keepers;
    session.finish(end, scripted::playedAt, keepers);
    return journal.takeFault() ? 1 : 0;
}
