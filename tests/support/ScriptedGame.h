// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seeded game of people and computers at one table, played through the
// session by a script: the same seed gives the same commands, questions and
// answers, in the test and in the driver program the journal tests kill.
// The people click at random (holds, dice, Clear All Holds, boxes, Yes and
// No), switch the coach and the pace now and then; the computers play their
// own turns.

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Session.h"

namespace quorbel::scripted {

const std::vector<Seat> seats = {Seat{"Ann"}, Seat{"Robo", PlayerKind::Casual}, Seat{"Zoë"},
                                 Seat{"Max", PlayerKind::Strong}};

// The front end's part: answers from the script, nothing shown.
class Front : public GameWindow {
public:
    std::function<bool()> answer;
    bool askYesNo(Question, std::optional<ScoreCategory>) override {
        ++asked;
        return answer ? answer() : true;
    }
    void showReadyNotice(const std::string&) override {}
    void showCelebration() override {}
    void showNewGameDialog() override {}
    void playSound(Sound) override {}
    void repaint(Control) override {}
    void loadPicture(ImageTarget, const std::string&) override {}
    void showNotice(Notice) override {}
    int asked = 0;
};

// Keeps what the session tells, in memory.
struct MemoryLog : SessionLog {
    GameStart start;
    std::vector<Action> actions;
    bool done = false;
    std::function<void()> beforeKept; // told before each action is kept
    void began(const GameStart& s) override {
        start = s;
        actions.clear();
    }
    void kept(const Action& a) override {
        if (beforeKept) beforeKept();
        actions.push_back(a);
    }
    void finished() override { done = true; }
};

struct Keepers : GameKeepers {
    std::vector<FinishedGame> kept;
    void keepInHistory(const FinishedGame& g) override { kept.push_back(g); }
    HighScoreResult offerTopTen(const std::string&, std::uint16_t) override { return {}; }
};

inline const std::chrono::sys_seconds playedAt{std::chrono::seconds{1'800'000'000}};

// Everything a player sees of the table and the records so far, as text.
inline std::string tableState(const Session& s) {
    const Game& g = s.game();
    std::ostringstream out;
    out << "turn " << int(g.TurnNumber) << " seat " << g.playerSlot() << " phase " << int(g.rollPhase) << " coach "
        << s.coachOn() << " pace " << int(s.pace()) << " over " << g.gameOver() << "\ndice";
    for (int n = 1; n <= 5; ++n)
        out << ' ' << g.dice.die(n).face << (g.dice.die(n).held ? "h" : "") << (g.dice.die(n).holdEnabled ? "e" : "");
    out << " roll " << g.dice.rollImageVisible << g.dice.rollImageEnabled << "\n";
    for (std::size_t seat = 0; seat < g.players.size(); ++seat) {
        out << g.players[seat].name;
        for (const CategoryInfo& c : categories) out << ' ' << g.storedScore(c.category, seat);
        out << '\n';
    }
    for (const ScoreBox& b : g.boxes) out << b.number.value_or(-1) << (b.committed ? "*" : "") << (b.open ? "" : "x") << '|';
    for (const strategy::GameRecord& r : s.records()) out << '\n' << r.decisions.size() << ' ' << r.finalScore;
    return out.str();
}

inline Committed restAll(Session& s) {
    Committed last;
    while (s.game().dice.anyTimerRunning())
        for (int n = 1; n <= 5; ++n)
            if (s.game().dice.die(n).timer.running)
                if (const Committed c = s.tick(n); c.turnEnded || c.gameEnd) last = c;
    return last;
}

// Plays the game under way to its end by the script drawn from `seed`;
// `front.answer` must draw from the same script. Returns the game's end.
inline GameEnd playToTheEnd(Session& s, std::mt19937_64& script) {
    Game& g = s.game();
    std::optional<GameEnd> end;
    const auto note = [&end](const Committed& c) {
        if (c.gameEnd) end = c.gameEnd;
    };
    for (int guard = 0; !g.gameOver() && guard < 20000; ++guard) {
        if (s.computerOnTurn()) {
            note(s.computerStep().committed);
            note(restAll(s));
            continue;
        }
        const std::uint64_t r = script();
        if (r % 97 == 0) s.setCoach(!s.coachOn());
        if (r % 89 == 1) s.setPace(s.pace() == ComputerSeats::Pace::Fast ? ComputerSeats::Pace::Normal : ComputerSeats::Pace::Fast);
        if (g.rollPhase == RollPhase::BeforeFirstRoll) {
            s.roll();
        } else if (g.dice.rollImageVisible && r % 3 != 0) {
            for (int n = 1; n <= 5; ++n)
                if ((r >> (8 + n)) & 1) ((r >> 20) & 1) ? s.clickDie(n) : s.hold(n);
            if (g.dice.allHeld() || (r >> 24) % 9 == 0) s.clearHolds();
            s.roll();
        } else {
            note(s.choose(categories[(r >> 30) % categoryCount].category));
        }
        note(restAll(s));
    }
    return end.value_or(GameEnd{});
}

// Carries on with `actions` from `from` as the people's and computers'
// commands, the kept answers given as they are asked; returns the game's end.
inline std::optional<GameEnd> carryOn(Session& s, Front& front, const std::vector<Action>& actions, std::size_t from) {
    auto answers = std::make_shared<std::deque<bool>>();
    for (std::size_t i = from; i < actions.size(); ++i)
        if (actions[i].kind == Action::Kind::Answer) answers->push_back(actions[i].value == 1);
    front.answer = [answers] {
        const bool yes = !answers->empty() && answers->front();
        if (!answers->empty()) answers->pop_front();
        return yes;
    };
    std::optional<GameEnd> end;
    const auto note = [&end](const Committed& c) {
        if (c.gameEnd) end = c.gameEnd;
    };
    using K = Action::Kind;
    for (std::size_t i = from; i < actions.size(); ++i) {
        const Action& a = actions[i];
        switch (a.kind) {
        case K::Roll: s.roll(); break;
        case K::Hold: s.hold(a.value); break;
        case K::ClickDie: s.clickDie(a.value); break;
        case K::ClearHolds: s.clearHolds(); break;
        case K::Choose: note(s.choose(static_cast<ScoreCategory>(a.value))); break;
        case K::Answer: break;
        case K::Computer: note(s.computerStep().committed); break;
        case K::Coach: s.setCoach(a.value == 1); break;
        case K::Pace: s.setPace(a.value == 1 ? ComputerSeats::Pace::Fast : ComputerSeats::Pace::Normal); break;
        }
        note(restAll(s));
    }
    return end;
}

// The session's dice seed and the script's, from one number.
inline std::uint64_t scriptSeed(std::uint64_t seed) { return seed * 0x9E3779B97F4A7C15ull + 1; }

#ifdef QUORBEL_STRATEGY_TABLE

// The solved game, read once for every table.
inline strategy::StrategyProvider& solved() {
    static strategy::StrategyProvider provider({QUORBEL_STRATEGY_TABLE}, "");
    provider.wait();
    return provider;
}

struct Table {
    explicit Table(std::uint64_t seed) : session(front, seed, solved) {}
    Front front;
    Session session;
};

// A game played straight through, with the table as it stood before each
// action was kept.
struct Played {
    MemoryLog log;
    std::vector<std::string> before; // before[k]: with k actions kept
    std::string atEnd;
    std::vector<strategy::GameRecord> records;
};

inline Played playThrough(std::uint64_t seed) {
    Played p;
    Table t(seed);
    std::mt19937_64 script(scriptSeed(seed));
    t.front.answer = [&script] { return script() % 4 != 0; };
    t.session.keepIn(&p.log);
    p.log.beforeKept = [&] { p.before.push_back(tableState(t.session)); };
    t.session.setSeats(seats);
    t.session.setCoach(true);
    t.session.startNewGame();
    const GameEnd end = playToTheEnd(t.session, script);
    p.atEnd = tableState(t.session);
    p.records = t.session.records();
    Keepers keepers;
    t.session.finish(end, playedAt, keepers);
    p.log.beforeKept = nullptr;
    return p;
}

// A game resumed after its first `k` kept actions: the question open at the
// cut is asked again and answered as it was (with any that follows its
// answer), so the actions kept then and the table as it stood are these.
struct Cut {
    std::size_t kept = 0;
    std::shared_ptr<std::deque<bool>> answers = std::make_shared<std::deque<bool>>();
};
inline Cut cutAt(const std::vector<Action>& all, std::size_t k) {
    Cut c;
    for (c.kept = k; c.kept < all.size() && all[c.kept].kind == Action::Kind::Answer; ++c.kept)
        c.answers->push_back(all[c.kept].value == 1);
    return c;
}
inline void answerFrom(Front& front, const Cut& cut) {
    front.answer = [answers = cut.answers] {
        const bool yes = !answers->empty() && answers->front();
        if (!answers->empty()) answers->pop_front();
        return yes;
    };
}
inline const std::string& stateAt(const Played& p, std::size_t kept) {
    return kept < p.before.size() ? p.before[kept] : p.atEnd;
}

#endif

} // namespace quorbel::scripted
