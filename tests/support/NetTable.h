// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Network games in memory: a bus that carries every participant's lines to
// every participant present (the sender included), each sender's in order
// but shuffled between senders, and drops what is sent to one who is away;
// places, each a session and a network game of one participant, its log
// kept in memory so that a place can be killed and carried on.

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <random>

#include "NetworkGame.h"
#include "ScriptedGame.h"

namespace quorbel::net::testing {

class Bus;

class Endpoint final : public Carrier {
public:
    Endpoint(Bus& bus, std::string who) : bus_(bus), who_(std::move(who)) {}
    void send(const std::vector<std::string>& lines) override;
    const std::string& who() const { return who_; }
    std::size_t sentLines = 0, sentBytes = 0, payloads = 0;
    bool offline = false; // the connection is lost: what is sent goes nowhere

private:
    Bus& bus_;
    std::string who_;
};

class Bus {
public:
    explicit Bus(std::uint64_t seed) : shuffle_(seed) {}
    void attach(Endpoint& e) {
        for (auto& [name, other] : present_) {
            if (other->presence) other->presence(e.who(), true);
            if (e.presence) e.presence(name, true);
        }
        present_[e.who()] = &e;
    }
    void detach(const std::string& who) {
        present_.erase(who);
        queues_.erase(std::remove_if(queues_.begin(), queues_.end(), [&](const Queue& q) { return q.to == who; }),
                      queues_.end());
        for (auto& [name, other] : present_)
            if (other->presence) other->presence(who, false);
    }
    void post(const std::string& from, const std::vector<std::string>& lines) {
        for (auto& [to, e] : present_) {
            Queue& q = queueOf(from, to);
            for (const std::string& l : lines) q.lines.push_back(l);
        }
    }
    // Delivers one line (from a sender drawn at random); false when none is in flight.
    bool deliverOne() {
        std::vector<Queue*> ready;
        for (Queue& q : queues_)
            if (!q.lines.empty()) ready.push_back(&q);
        if (ready.empty()) return false;
        Queue& q = *ready[shuffle_() % ready.size()];
        const std::string line = q.lines.front();
        q.lines.pop_front();
        if (holdBack && holdBack(q.from, q.to, line)) {
            heldBack.push_back({q.from, q.to, line});
            return true;
        }
        const auto it = present_.find(q.to);
        if (it != present_.end() && it->second->arrived) it->second->arrived(q.from, line);
        return true;
    }
    void pump() {
        for (int guard = 0; guard < 1'000'000 && deliverOne(); ++guard) {
        }
    }
    // Lines held back go on their way again (to those still present).
    void release() {
        holdBack = nullptr;
        for (const Parcel& p : std::exchange(heldBack, {}))
            if (present_.contains(p.to)) queueOf(p.from, p.to).lines.push_back(p.line);
    }
    struct Parcel {
        std::string from, to, line;
    };
    std::function<bool(const std::string& from, const std::string& to, const std::string& line)> holdBack;
    std::vector<Parcel> heldBack;

private:
    struct Queue {
        std::string from, to;
        std::deque<std::string> lines;
    };
    Queue& queueOf(const std::string& from, const std::string& to) {
        for (Queue& q : queues_)
            if (q.from == from && q.to == to) return q;
        queues_.push_back({from, to, {}});
        return queues_.back();
    }
    std::map<std::string, Endpoint*> present_;
    std::deque<Queue> queues_;
    std::mt19937_64 shuffle_;
};

inline void Endpoint::send(const std::vector<std::string>& lines) {
    if (offline) return;
    ++payloads;
    for (const std::string& l : lines) sentBytes += l.size() + 1;
    sentLines += lines.size();
    bus_.post(who_, lines);
}

// A log in memory: what a file would keep.
struct MemoryLog final : NetworkLog {
    NetworkJournal kept;
    bool done = false;
    void began(const TableSetup& setup, const std::string& self, const Bytes32& secret) override {
        kept = NetworkJournal{setup, self, secret, {}, {}};
    }
    void sent(const std::string& line) override { kept.sent.push_back(line); }
    void counted(const std::string& from, const std::string& line) override { kept.counted.emplace_back(from, line); }
    void finished() override { done = true; }
};

// Three people and a computer the host plays.
inline TableSetup fourSeats() {
    TableSetup t;
    t.version = protocolVersion;
    t.room = "game-1@rooms.example.org";
    t.host = "ann@example.org";
    t.seats = {{"Ann", PlayerKind::Person, "ann@example.org"},
               {"Bo", PlayerKind::Person, "bo@example.net"},
               {"Robo", PlayerKind::Strong, "ann@example.org"},
               {"Cy Zoë", PlayerKind::Person, "cy@example.com"}};
    return t;
}

struct Place {
    Place(Bus& bus, const TableSetup& setup, const std::string& self, std::uint64_t seed, MemoryLog* carriedOn = nullptr)
        : endpoint(bus, self), session(front, seed, scripted::solved), log(carriedOn ? *carriedOn : ownLog),
          game(setup, self, session, endpoint, &log) {
        game.refused = [this](const std::string& from, const std::string& why) { refusals.push_back(from + ": " + why); };
        game.changed = [this](const Committed& c) {
            if (c.gameEnd) end = c.gameEnd;
        };
        game.said = [this](const ComputerNews&) { ++news; };
        game.rolled = [this] { ++rolls; };
        game.endedEarly = [this](const std::string& by) { endedBy = by; };
        session.abandonedGame = [this](const FinishedGame& g) { abandoned.push_back(g); };
    }
    scripted::Front front;
    Endpoint endpoint;
    Session session;
    MemoryLog ownLog;
    MemoryLog& log;
    NetworkGame game;
    std::vector<std::string> refusals;
    std::optional<GameEnd> end;
    std::optional<std::string> endedBy;
    std::vector<FinishedGame> abandoned;
    int news = 0, rolls = 0;
};

// A person's next command, drawn from `script`: holds, dice, Clear All
// Holds, rolls and boxes at random, the questions answered Yes or No.
template <class P> void personActs(P& p, std::mt19937_64& script) {
    NetworkGame& g = p.game;
    const Game& game = p.session.game();
    const std::uint64_t r = script();
    if (game.rollPhase == RollPhase::BeforeFirstRoll) return g.roll();
    if (game.rollPhase != RollPhase::Roll3 && r % 3 != 0) {
        const int n = static_cast<int>((r >> 8) % 6);
        if (n == 0) return game.dice.allHeld() ? g.clearHolds() : g.roll();
        if (r >> 12 & 1) return g.clickDie(n);
        if (r >> 13 & 1) return g.hold(n);
        return g.roll();
    }
    g.choose(categories[(r >> 16) % categoryCount].category,
             [&script](Question, std::optional<ScoreCategory>) { return script() % 4 != 0; });
}

struct Keepers final : GameKeepers {
    std::vector<FinishedGame> kept;
    std::vector<std::string> offered;
    void keepInHistory(const FinishedGame& g) override { kept.push_back(g); }
    HighScoreResult offerTopTen(const std::string& name, std::uint16_t) override {
        offered.push_back(name);
        return {};
    }
};

struct Table {
    explicit Table(std::uint64_t seed, TableSetup s = fourSeats()) : setup(std::move(s)), bus(seed), script(seed) {
        for (std::size_t i = 0; i < setup.participants().size(); ++i) open(i, nullptr);
        bus.pump();
    }
    void open(std::size_t i, MemoryLog* carriedOn) {
        const std::string who = setup.participants()[i];
        if (places.size() <= i) places.resize(i + 1);
        places[i] = std::make_unique<Place>(bus, setup, who, 40 + i + (carriedOn ? 7 : 0), carriedOn);
        bus.attach(places[i]->endpoint);
        if (!carriedOn) places[i]->game.start();
    }
    // One command of whoever is due, then everything in flight delivered.
    void step() {
        for (auto& p : places) {
            if (!p) continue;
            if (p->game.myTurn()) personActs(*p, script);
            if (p->game.computerDue()) p->game.computerStep();
        }
        bus.pump();
    }
    void play(int steps) {
        for (int i = 0; i < steps && !allOver(); ++i) step();
    }
    bool allOver() const {
        for (const auto& p : places)
            if (p && !p->game.over()) return false;
        return true;
    }
    TableSetup setup;
    Bus bus;
    std::mt19937_64 script;
    std::vector<std::unique_ptr<Place>> places;
};

} // namespace quorbel::net::testing
