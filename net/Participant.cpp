// SPDX-License-Identifier: GPL-3.0-or-later
#include "Participant.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "SeedDice.h"

namespace quorbel::net {

namespace {

// How far ahead of the game a message may be and still wait: an honest
// participant is never more than a roll and the holds before it ahead.
constexpr std::uint64_t horizon = 64;

class NoDraws final : public RandomSource {
public:
    int below(int) override { return 0; }
};

} // namespace

Participant::Participant(std::string self, std::vector<std::string> participants, std::vector<std::string> seatOwners,
                         Session& session, std::function<Bytes32()> entropy)
    : self_(std::move(self)), participants_(std::move(participants)), seatOwners_(std::move(seatOwners)),
      session_(session), entropy_(std::move(entropy)) {}

void Participant::send(Message m) {
    m.sender = self_;
    m.seq = ++sent_;
    outbox_.push_back(encode(m));
}

void Participant::join() { send(Message{Message::Kind::Join, {}, 0, 0, 0, {}}); }

// A command takes the step after the last one this participant knows of or
// has itself asked for, so several in a row need not wait for each other.
void Participant::askRoll() {
    lastAsked_ = std::max(steps_, lastAsked_) + 1;
    send(Message{Message::Kind::Roll, {}, 0, lastAsked_, 0, {}});
}

void Participant::hold(int n) {
    lastAsked_ = std::max(steps_, lastAsked_) + 1;
    send(Message{Message::Kind::Hold, {}, 0, lastAsked_, n, {}});
}

void Participant::choose(ScoreCategory category) {
    lastAsked_ = std::max(steps_, lastAsked_) + 1;
    send(Message{Message::Kind::Choose, {}, 0, lastAsked_, static_cast<int>(category), {}});
}

std::vector<std::string> Participant::take() { return std::exchange(outbox_, {}); }

std::string Participant::onTurn() const {
    const auto slot = static_cast<std::size_t>(session_.game().playerSlot());
    return slot < seatOwners_.size() ? seatOwners_[slot] : std::string();
}

Verdict Participant::receive(const std::string& from, std::string_view text) {
    Decoded d = decode(text);
    if (!d.message) return Verdict::refused(d.why);
    const Message& m = *d.message;
    if (m.sender != from) return Verdict::refused("a message from " + from + " in the name of " + m.sender);
    if (std::find(participants_.begin(), participants_.end(), m.sender) == participants_.end())
        return Verdict::refused(m.sender + " takes no part in this game");
    const std::uint64_t counted = counted_[m.sender];
    const bool seen = m.seq <= counted || std::any_of(waiting_.begin(), waiting_.end(), [&m](const Message& w) {
                          return w.sender == m.sender && w.seq == m.seq;
                      });
    if (seen) return Verdict::refused("a message of " + m.sender + " seen before");
    Verdict v = m.seq == counted + 1 ? apply(m) : Verdict::notYet("a message before an earlier one of its sender");
    if (v.kind == Verdict::Kind::NotYet) {
        if (waiting_.size() >= maxWaiting) return Verdict::refused("too many messages ahead of the game");
        waiting_.push_back(m);
    } else if (v.ok()) {
        counted_[m.sender] = m.seq;
        drain();
    }
    return v;
}

void Participant::drain() {
    for (bool progress = true; progress;) {
        progress = false;
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            if (it->seq != counted_[it->sender] + 1) continue;
            const Verdict v = apply(*it);
            if (v.kind == Verdict::Kind::NotYet) continue;
            const Message m = *it;
            waiting_.erase(it);
            if (v.ok())
                counted_[m.sender] = m.seq;
            else if (refused)
                refused(m.sender, v.why);
            progress = true;
            break;
        }
    }
}

Verdict Participant::apply(const Message& m) {
    using K = Message::Kind;
    switch (m.kind) {
    case K::Join:
    case K::Leave: return Verdict::taken();
    case K::Answer: return Verdict::refused("an answer while no question waits for one");
    case K::Commit:
    case K::Reveal: return applyFair(m);
    case K::Roll:
    case K::Hold:
    case K::Choose: break;
    }
    if (m.step <= steps_) return Verdict::refused("an action for a step already taken");
    if (m.step > steps_ + horizon) return Verdict::refused("an action too far ahead of the game");
    if (m.step > steps_ + 1) return Verdict::notYet("an action ahead of the game");
    if (round_) return Verdict::refused("an action while a roll is under way");
    const Game& g = session_.game();
    if (!g.hasGame() || g.gameOver()) return Verdict::refused("an action with no game under way");
    if (m.sender != onTurn()) return Verdict::refused(m.sender + " acted out of turn");
    return m.kind == K::Roll ? applyRoll(m) : applyAction(m);
}

Verdict Participant::applyRoll(const Message& m) {
    const Game& g = session_.game();
    DiceArea copy = g.dice;
    RollPhase phase = g.rollPhase;
    NoDraws none;
    copy.imgDiceRollClick(unseen(), none, true, std::string(), phase);
    if (phase == g.rollPhase && !copy.anyTimerRunning()) return Verdict::refused("a roll the rules do not allow now");
    const Bytes32 mine = entropy_();
    round_.emplace(m.step, participants_);
    mine_ = mine;
    send(Message{Message::Kind::Commit, {}, 0, m.step, 0, FairRoll::commitment(m.step, self_, mine)});
    return Verdict::taken();
}

Verdict Participant::applyFair(const Message& m) {
    if (m.step <= steps_) return Verdict::refused("a commitment or reveal for a roll already made");
    if (m.step > steps_ + horizon) return Verdict::refused("a commitment or reveal too far ahead of the game");
    if (!round_ || m.step != round_->roll())
        return Verdict::notYet("a commitment or reveal for a roll not yet asked for");
    if (m.kind == Message::Kind::Commit) {
        const Verdict v = round_->commit(m.sender, m.bytes);
        if (v.ok() && round_->allCommitted()) send(Message{Message::Kind::Reveal, {}, 0, m.step, 0, *mine_});
        return v;
    }
    const Verdict v = round_->reveal(m.sender, m.bytes);
    if (v.ok())
        if (const auto seed = round_->seed()) roll(*seed);
    return v;
}

void Participant::roll(const Bytes32& seed) {
    session_.nextRollFrom(std::make_unique<SeedDice>(seed));
    session_.roll();
    Game& g = session_.game();
    while (g.dice.anyTimerRunning())
        for (int n = 1; n <= 5; ++n)
            if (g.dice.die(n).timer.running)
                if (const Committed c = session_.tick(n); c.gameEnd) committed_ = c;
    steps_ = round_->roll();
    round_.reset();
    mine_.reset();
}

Verdict Participant::applyAction(const Message& m) {
    const Game& g = session_.game();
    if (m.kind == Message::Kind::Hold) {
        DiceArea copy = g.dice;
        copy.holdButtonClick(m.value, unseen(), true);
        if (copy == g.dice) return Verdict::refused("a hold the rules do not take now");
        session_.hold(m.value);
        steps_ = m.step;
        return Verdict::taken();
    }
    const auto category = static_cast<ScoreCategory>(m.value);
    if (g.rollPhase == RollPhase::BeforeFirstRoll) return Verdict::refused("a choice before the first roll");
    if (g.storedScore(category, static_cast<std::size_t>(g.playerSlot())) != -1)
        return Verdict::refused("a choice of a box already scored");
    const Committed c = session_.choose(category);
    if (!c.turnEnded) return Verdict::refused("a choice the rules did not take");
    committed_ = c;
    steps_ = m.step;
    return Verdict::taken();
}

} // namespace quorbel::net
