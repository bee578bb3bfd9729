// SPDX-License-Identifier: GPL-3.0-or-later
#include "Participant.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ChoiceProbe.h"
#include "SeedDice.h"

namespace quorbel::net {

namespace {

using K = Message::Kind;

// How far ahead of the game a message may be and still wait: an honest
// participant is never more than a roll and the holds before it ahead.
constexpr std::uint64_t horizon = 64;

// True for Roll, Hold, Die, Clear, Choose and any kind not listed here. Join, Leave, Reveal, Seat
// and End take no game step, so receive and resumed leave lastAsked_ alone for them.
bool takesStep(K kind) {
    return kind != K::Join && kind != K::Leave && kind != K::Reveal && kind != K::Seat && kind != K::End;
}

} // namespace

Participant::Participant(std::string self, std::vector<std::string> participants, std::vector<std::string> seatOwners,
                         Session& session, HashChain chain)
    : self_(std::move(self)), participants_(std::move(participants)), seatOwners_(std::move(seatOwners)),
      session_(session), chain_(std::move(chain)) {}

void Participant::send(Message m) {
    // While a log is replayed nothing is numbered or queued; resumed restores sent_ and sentLines_
    // from the log afterwards.
    if (replaying_) return; // sent before: the log has it
    m.sender = self_;
    // Sequence numbers start at 1 because sent_ starts at 0, so a counted_ entry of 0 means
    // nothing of that sender has counted yet.
    m.seq = ++sent_;
    std::string line = encode(m);
    // Every line is kept with its first sequence number so that a join by another participant, or
    // backAgain, can send it again unchanged.
    sentLines_.push_back(line);
    outbox_.push_back(std::move(line));
}

void Participant::join() { send(Message{K::Join, {}, 0, 0, 0, chain_.head(), {}, 0}); }
void Participant::leave() { send(Message{K::Leave, {}, 0, 0, 0, {}, {}, 0}); }

void Participant::backAgain() {
    for (const std::string& line : sentLines_)
        if (const Decoded d = decode(line); d.message && d.message->seq > counted_[self_]) outbox_.push_back(line);
    join();
}

// A command takes the step after the last one this participant knows of or
// has itself asked for, so several in a row need not wait for each other.
std::uint64_t Participant::nextStep() { return lastAsked_ = std::max(steps_, lastAsked_) + 1; }

// The roll carries this participant's link of it: the number of the next
// roll after the last made or asked for here.
void Participant::askRoll() {
    // With rolls_ = 3 and no ask pending this gives 4, and the Roll carries link 4 of this
    // participant's chain.
    rollAsked_ = std::max(rolls_, rollAsked_) + 1;
    if (rollAsked_ > chainLinks) return; // not reached: the chain outlasts any game
    // A roll also takes a game step, taken through nextStep like the other commands.
    send(Message{K::Roll, {}, 0, nextStep(), 0, chain_.link(rollAsked_), {}, 0});
}
void Participant::hold(int n) { send(Message{K::Hold, {}, 0, nextStep(), n, {}, {}, 0}); }
void Participant::clickDie(int n) { send(Message{K::Die, {}, 0, nextStep(), n, {}, {}, 0}); }
void Participant::clearHolds() { send(Message{K::Clear, {}, 0, nextStep(), 0, {}, {}, 0}); }
void Participant::choose(ScoreCategory category, std::vector<bool> answers) {
    // The category travels as an int in the value field, and the answers travel beside it.
    send(Message{K::Choose, {}, 0, nextStep(), static_cast<int>(category), {}, std::move(answers), 0});
}
// These take no step: they name the step after the last this participant
// has seen, so that they count nowhere before it.
void Participant::letComputerPlay(std::size_t seat, PlayerKind strength) {
    // The seat travels in the value field and the strength in the last one. The step steps_ + 1
    // makes apply keep the message waiting until the receiver has reached this participant's view.
    send(Message{K::Seat, {}, 0, steps_ + 1, static_cast<int>(seat), {}, {}, static_cast<int>(strength)});
}
void Participant::endGame() { send(Message{K::End, {}, 0, steps_ + 1, 0, {}, {}, 0}); }

// Leaves outbox_ empty, so each line is handed out once per queuing.
std::vector<std::string> Participant::take() { return std::exchange(outbox_, {}); }

std::string Participant::onTurn() const {
    const auto slot = static_cast<std::size_t>(session_.game().playerSlot());
    // A slot outside seatOwners_ gives an empty name, which matches no sender, so apply refuses
    // every action as out of turn.
    return slot < seatOwners_.size() ? seatOwners_[slot] : std::string();
}

bool Participant::headsIn() const {
    const std::vector<std::string> all = contributors();
    // Holds trivially when nobody plays a seat.
    return std::all_of(all.begin(), all.end(), [this](const std::string& p) { return heads_.contains(p); });
}

// Lists participants in participants_ order, each once even if it plays several seats. An owner
// missing from participants_ is not listed.
std::vector<std::string> Participant::contributors() const {
    std::vector<std::string> out;
    for (const std::string& p : participants_)
        if (std::find(seatOwners_.begin(), seatOwners_.end(), p) != seatOwners_.end()) out.push_back(p);
    return out;
}

Verdict Participant::receive(const std::string& from, std::string_view text) {
    Decoded d = decode(text);
    if (!d.message) return Verdict::refused(d.why);
    const Message& m = *d.message;
    // from is the carrier's word for the sender. A message signed with another name is refused
    // before any state is touched.
    if (m.sender != from) return Verdict::refused("a message from " + from + " in the name of " + m.sender);
    if (std::find(participants_.begin(), participants_.end(), m.sender) == participants_.end())
        return Verdict::refused(m.sender + " takes no part in this game");
    // operator[] creates a 0 entry for a sender never counted, so its first message must carry seq
    // 1.
    const std::uint64_t last = counted_[m.sender];
    // A copy already counted, or one with the same seq already waiting, is reported as seen.
    // Resends after a join therefore do no harm.
    const bool seen = m.seq <= last || std::any_of(waiting_.begin(), waiting_.end(), [&m](const Message& w) {
                          return w.sender == m.sender && w.seq == m.seq;
                      });
    if (seen) return Verdict::seenBefore("a message of " + m.sender + " seen before");
    // With last = 5, sequence numbers up to 133 may wait and 134 is refused.
    if (m.seq > last + maxWaitingPerSender) return Verdict::refused("a message too far ahead of its sender's last");
    // Only the sender's next message is applied. A later one waits even if it would be valid on
    // its own.
    Verdict v = m.seq == last + 1 ? apply(m) : Verdict::notYet("a message before an earlier one of its sender");
    if (v.kind == Verdict::Kind::NotYet) {
        const auto mine = std::count_if(waiting_.begin(), waiting_.end(),
                                        [&m](const Message& w) { return w.sender == m.sender; });
        // Caps one sender's waiting messages at maxWaitingPerSender, so its flood cannot grow
        // waiting_ without bound.
        if (static_cast<std::size_t>(mine) >= maxWaitingPerSender)
            return Verdict::refused("too many messages of " + m.sender + " ahead of the game");
        waiting_.push_back(m);
    } else if (v.ok()) {
        countedNow(m);
        // A counted message may be what a waiting one needed, so the waiting list is retried at
        // once.
        drain();
    } else if (m.sender == self_ && takesStep(m.kind)) {
        // For example, steps_ = 7 with a refused command for step 8 sets lastAsked_ back to 7, so
        // the next command asks for step 8 again.
        lastAsked_ = steps_; // this participant's command did not count: the next takes its step
        rollAsked_ = rolls_;
    }
    return v;
}

void Participant::countedNow(const Message& m) {
    // Advancing the sender's seq here is what lets drain and receive accept its next message.
    counted_[m.sender] = m.seq;
    // Someone (back) at the table gets again what it may have missed.
    if (m.kind == K::Join && m.sender != self_ && !replaying_)
        outbox_.insert(outbox_.end(), sentLines_.begin(), sentLines_.end());
    // The line is encoded again from the message, and the hook stays silent during replay.
    if (counted && !replaying_) counted(m, encode(m));
}

void Participant::drain() {
    // Passes repeat until one changes nothing. Each change restarts from the front, because erase
    // invalidates the iterator and a counted message may unblock one queued earlier.
    for (bool progress = true; progress;) {
        progress = false;
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            // Only a sender's next message is tried. Any other message stays in place.
            if (it->seq != counted_[it->sender] + 1) continue;
            const Verdict v = apply(*it);
            if (v.kind == Verdict::Kind::NotYet) continue;
            // Copied before erase, which would leave it dangling.
            const Message m = *it;
            waiting_.erase(it);
            if (v.ok())
                countedNow(m);
            else if (refused)
                refused(m.sender, v.why);
            progress = true;
            break;
        }
    }
}

Verdict Participant::apply(const Message& m) {
    switch (m.kind) {
    // Joins, leaves and reveals are handled whatever the game's state or step.
    case K::Join: return applyJoin(m);
    case K::Leave: return Verdict::taken();
    case K::Reveal: return applyReveal(m);
    default: break;
    }
    if (endedBy_) return Verdict::refused("an action after the game was ended");
    // With steps_ = 10, step 75 is refused, steps 12 to 74 wait and step 11 goes on.
    if (m.step > steps_ + horizon) return Verdict::refused("an action too far ahead of the game");
    if (m.step > steps_ + 1) return Verdict::notYet("an action ahead of the game");
    const Game& g = session_.game();
    // Letting the computer play and ending the game take no step of their
    // own: they count where they come, once the sender's view of the game
    // has been reached, a roll under way or not.
    const bool anyTime = m.kind == K::Seat || m.kind == K::End;
    if (!anyTime) {
        // Seat and End with any step up to steps_ + 1 pass this point.
        if (m.step <= steps_) return Verdict::refused("an action for a step already taken");
        // Between applyRoll and roll no step-taking action counts, because the roll's links are
        // still awaited.
        if (round_) return Verdict::refused("an action while a roll is under way");
    }
    if (!g.hasGame() || g.gameOver()) return Verdict::refused("an action with no game under way");
    if (m.kind == K::End) {
        // From here apply refuses every action, and applyReveal treats late links as seen.
        endedBy_ = m.sender;
        round_.reset();
        return Verdict::taken();
    }
    if (m.kind == K::Seat) return applySeat(m);
    // Every remaining action must come from the owner of the seat on turn.
    if (m.sender != onTurn()) return Verdict::refused(m.sender + " acted out of turn");
    return m.kind == K::Roll ? applyRoll(m) : applyAction(m);
}

Verdict Participant::applySeat(const Message& m) {
    const auto seat = static_cast<std::size_t>(m.value);
    // A negative value becomes a huge size_t and is refused by this bound too.
    if (seat >= seatOwners_.size()) return Verdict::refused("no such seat at this table");
    const std::string before = seatOwners_[seat];
    if (before == m.sender) return Verdict::refused(m.sender + " already plays that seat");
    // Whoever plays a seat takes part in its rolls: not without a chain.
    if (!heads_.contains(m.sender)) return Verdict::refused(m.sender + " has not joined with a chain");
    std::vector<std::string> owners = seatOwners_;
    owners[seat] = m.sender;
    // Tells whether the replaced owner still plays another seat after the change.
    const bool stillPlays = std::find(owners.begin(), owners.end(), before) != owners.end();
    // Its link of the roll under way is bound by its chain, and the others'
    // are out: taking it out now would let the dice be chosen.
    if (round_ && !stillPlays && round_->takesPart(before))
        return Verdict::refused(before + " is bound to the roll under way: its link is awaited");
    seatOwners_ = std::move(owners);
    Game& g = session_.game();
    g.players[seat].kind = static_cast<PlayerKind>(m.strength);
    // The flag is true when the seat is now played from another place.
    session_.playFromElsewhere(seat, m.sender != self_);
    return Verdict::taken();
}

Verdict Participant::applyJoin(const Message& m) {
    const auto known = heads_.find(m.sender);
    // A first join fixes the participant's head and sets its mark at link 0. A later join with the
    // same head is taken and leaves the mark where it stands.
    if (known == heads_.end()) {
        heads_[m.sender] = m.bytes;
        marks_[m.sender] = ChainMark{0, m.bytes};
    } else if (known->second != m.bytes) {
        return Verdict::refused(m.sender + " came back with another chain than it joined with");
    }
    return Verdict::taken();
}

Verdict Participant::applyRoll(const Message& m) {
    if (!rollTaken(session_.game())) return Verdict::refused("a roll the rules do not allow now");
    // The roll's number comes from the rolls made, not from the sender, so all sides use the same
    // link index.
    const std::uint64_t k = rolls_ + 1;
    if (k > chainLinks) return Verdict::refused("a roll past the end of the chains");
    std::vector<std::string> who = contributors();
    std::vector<ChainMark> marks;
    for (const std::string& p : who) {
        const auto mark = marks_.find(p);
        // Waits until that participant's join counts; drain then tries the roll again.
        if (mark == marks_.end()) return Verdict::notYet("a roll before the head of " + p + "'s chain");
        marks.push_back(mark->second);
    }
    FairRoll round(k, m.step, std::move(who), std::move(marks));
    // The roller's own link is checked first. If it fails, the roll is refused and neither round_
    // nor revealed_ changes.
    if (const Verdict v = round.reveal(m.sender, m.bytes); !v.ok()) return v;
    round_ = std::move(round);
    revealed_ = m.sender == self_;
    // This participant's link goes out first. If nobody else takes part, the roll is made at once.
    revealIfDue();
    rollIfComplete();
    return Verdict::taken();
}

void Participant::revealIfDue() {
    // Sends at most one link per roll, and only for a roll this participant takes part in.
    if (!round_ || revealed_ || round_->revealed(self_) || !round_->takesPart(self_)) return;
    revealed_ = true;
    send(Message{K::Reveal, {}, 0, round_->step(), 0, chain_.link(round_->roll()), {}, 0});
}

void Participant::rollIfComplete() {
    if (!round_) return;
    const auto seed = round_->seed();
    // The seed exists only once every contributor's link is in.
    if (!seed) return;
    // Each chain's mark moves to this roll's link, so the next roll's links are checked against
    // it.
    for (const std::string& p : round_->participants()) marks_[p] = ChainMark{round_->roll(), *round_->linkOf(p)};
    rolls_ = round_->roll();
    // Uses round_ before roll resets it.
    roll(*seed);
}

Verdict Participant::applyReveal(const Message& m) {
    if (endedBy_) return Verdict::seenBefore("a link revealed after the game was ended"); // late, not hostile
    if (m.step <= steps_) return Verdict::refused("a link for a roll already made");
    if (m.step > steps_ + horizon) return Verdict::refused("a link for a roll too far ahead of the game");
    if (!round_ || m.step != round_->step()) return Verdict::notYet("a link for a roll not yet asked for");
    const Verdict v = round_->reveal(m.sender, m.bytes);
    if (v.ok()) rollIfComplete();
    return v;
}

void Participant::roll(const Bytes32& seed) {
    session_.nextRollFrom(std::make_unique<SeedDice>(seed));
    session_.roll();
    Game& g = session_.game();
    // Ticks every running die timer until none runs, so the dice come to rest at once on every
    // side. Any tick that ends the game is kept in committed_.
    while (g.dice.anyTimerRunning())
        for (int n = 1; n <= 5; ++n)
            if (g.dice.die(n).timer.running)
                if (const Committed c = session_.tick(n); c.gameEnd) committed_ = c;
    // The roll's step counts only now, so actions asked after the roll stay waiting until it is
    // made.
    steps_ = round_->step();
    round_.reset();
    revealed_ = false;
}

Verdict Participant::applyAction(const Message& m) {
    const Game& g = session_.game();
    if (m.kind == K::Hold || m.kind == K::Die || m.kind == K::Clear) {
        DiceArea copy = g.dice;
        // Tried first on a copy, so an action the rules ignore leaves the session untouched.
        if (m.kind == K::Hold) copy.holdButtonClick(m.value, unseen(), true);
        else if (m.kind == K::Die) copy.imgDiceClick(m.value, unseen(), true);
        else copy.btnClearHoldsClick(unseen(), true);
        // An unchanged copy means the rules did nothing with this action.
        if (copy == g.dice) return Verdict::refused("a hold the rules do not take now");
        if (m.kind == K::Hold) session_.hold(m.value);
        else if (m.kind == K::Die) session_.clickDie(m.value);
        else session_.clearHolds();
        steps_ = m.step;
        return Verdict::taken();
    }
    const auto category = static_cast<ScoreCategory>(m.value);
    if (!answersFit(g, category, m.answers)) return Verdict::refused("a choice the rules do not take with those answers");
    const Committed c = session_.chooseAnswered(category, m.answers);
    if (!c.turnEnded) return Verdict::refused("a choice the rules did not take"); // not reached: tried first
    // Kept for lastCommitted, so the front end can see a game end.
    committed_ = c;
    steps_ = m.step;
    return Verdict::taken();
}

void Participant::resumed(const std::vector<std::string>& sentBefore) {
    replaying_ = false;
    sentLines_ = sentBefore;
    // Recomputed below as the highest seq in the log, so new messages go on after it.
    sent_ = 0;
    bool revealedHere = false;
    for (const std::string& line : sentBefore) {
        const Decoded d = decode(line);
        if (!d.message) continue;
        const Message& m = *d.message;
        sent_ = std::max(sent_, m.seq);
        // Rebuilds lastAsked_ from the logged step-taking commands, so commandPending reflects
        // what is still on its way.
        if (takesStep(m.kind)) lastAsked_ = std::max(lastAsked_, m.step);
        // For example, rolls_ = 2 and a logged Roll whose step is past steps_ gives rollAsked_ =
        // 3.
        if (m.kind == K::Roll && m.step > steps_) rollAsked_ = rolls_ + 1; // asked for, not yet counted
        // This participant's Roll or Reveal at the round's step means its link is already out.
        if (round_ && m.step == round_->step() && (m.kind == K::Reveal || m.kind == K::Roll)) revealedHere = true;
        // Only lines this participant has not seen come back are queued again.
        if (m.seq > counted_[self_]) outbox_.push_back(line);
    }
    revealed_ = revealedHere || (round_ && round_->revealed(self_));
    revealIfDue();
}

} // namespace quorbel::net
