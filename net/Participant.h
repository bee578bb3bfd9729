// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One participant of a game played from several places: its own session of
// the game, checking and applying every action that arrives, its own
// included, and taking its part in every roll's fair dice.
//
// The commands of this participant's seats are sent, not applied: they
// count when they come back like everyone else's, so every side applies the
// same actions in the same order. An action counts when it is the game's
// next step, from the participant whose seat is on turn, and the rules take
// it. A roll counts once every participant who plays a seat has told the
// head of its hash chain (in its `join`), and is made once each of them has
// revealed its link of the roll (the roller's comes with the roll itself;
// see FairRoll); its dice come from the roll's seed through the session, by
// the same rules as any roll, and come to rest at once (a front end that
// shows the tumble animates the dice to the faces they show after
// `counted`).
//
// Any participant may let the computer play another's seats (a seat
// message: the sender plays them from then on, and the one replaced takes
// no part in the rolls once it plays no seat) or end the game with the
// scores so far. Both are for someone who has left: they take no step of
// their own and count where they arrive (never before the step their
// sender had seen), a roll under way or not; but a seat message that would
// take someone out of a roll under way is refused, because everyone is
// bound to every roll by its chain and the others' links are out: nobody
// can walk away from a roll once the dice are known to it. (Sent while the
// one replaced still acts, or by two at once, they may count at different
// points on different sides.)
//
// Messages may arrive in any order across senders: one that belongs to a
// later step, or comes before an earlier message of its sender, waits (no
// further ahead of its sender's last counted than maxWaitingPerSender, so
// one sender's flood holds up nobody else) until what must come before it
// has counted. Everything else
// that does not count is refused with the reason, and leaves the game and
// this participant as they were. When another participant (re)joins, this
// one sends all its messages again, for what that one missed; the copies
// others have seen are refused as seen (Verdict::seen).

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FairRoll.h"
#include "Message.h"
#include "Session.h"

namespace quorbel::net {

inline constexpr std::size_t maxWaitingPerSender = 128;

class Participant {
public:
    // `participants` in the game's order, each once; `seatOwners` the
    // participant who plays each seat of the session's game, in seat order;
    // `chain` this participant's hash chain (the same after a restart, so a
    // restarted participant reveals the links it would have revealed).
    Participant(std::string self, std::vector<std::string> participants, std::vector<std::string> seatOwners,
                Session& session, HashChain chain);

    const std::string& self() const { return self_; }

    // ---- This participant's commands (sent to all, itself included). ----
    void join();
    void leave();
    // Back at the table after the carrier lost it for a while: this
    // participant's messages it has not seen come back go again (those
    // that did arrive are refused as seen), then a join, so that the others
    // send again what it missed.
    void backAgain();
    void askRoll();
    void hold(int n);
    void clickDie(int n);
    void clearHolds();
    // With the answers to the questions the choice puts (see ChoiceProbe).
    void choose(ScoreCategory category, std::vector<bool> answers = {});
    void letComputerPlay(std::size_t seat, PlayerKind strength);
    void endGame();

    // The messages to send now, oldest first; taking them empties the list.
    // Messages sent again carry their first sequence number.
    std::vector<std::string> take();

    // A message as it arrived, with the participant the carrier says sent it.
    Verdict receive(const std::string& from, std::string_view text);
    // Told for each message refused after it waited (the verdict of the one
    // just received is returned).
    std::function<void(const std::string& from, const std::string& why)> refused;
    // Told for each message as it counts, with its text (this participant's
    // own as they come back included).
    std::function<void(const Message& message, const std::string& line)> counted;

    // ---- Carrying a game on from what a log kept. ----
    // Every counted message again, in the order counted: nothing is sent.
    // Then `resumed` with every message this participant had sent: its
    // sequence goes on after them, what was sent but not yet counted goes
    // again, and its link of the roll under way is sent if it was not.
    void replaying(bool on) { replaying_ = on; }
    void resumed(const std::vector<std::string>& sentBefore);

    // ---- What stands. ----
    std::uint64_t steps() const { return steps_; }  // the game actions counted
    std::uint64_t rolls() const { return rolls_; }  // the rolls made
    // Every participant who plays a seat has told its chain's head: a roll
    // may be asked (an honest roller shows its link to nobody before).
    bool headsIn() const;
    std::size_t waiting() const { return waiting_.size(); }
    std::size_t sent() const { return sent_; }      // this participant's last sequence number
    bool rolling() const { return round_.has_value(); }
    // Who the roll under way waits for.
    std::vector<std::string> rollWaitsFor() const { return round_ ? round_->waitingFor() : std::vector<std::string>{}; }
    // A command of this participant's is on its way and has not counted yet.
    bool commandPending() const { return lastAsked_ > steps_; }
    // What the last counted choice committed: a game end for the front end.
    const Committed& lastCommitted() const { return committed_; }
    // Whose seat is on turn.
    std::string onTurn() const;
    const std::vector<std::string>& seatOwners() const { return seatOwners_; }
    // Who plays a seat now, in the game's order: who takes part in a roll.
    std::vector<std::string> contributors() const;
    // Someone ended the game with the scores so far (who).
    const std::optional<std::string>& endedBy() const { return endedBy_; }

private:
    void send(Message m);
    std::uint64_t nextStep();
    Verdict apply(const Message& m);
    Verdict applyRoll(const Message& m);
    Verdict applyJoin(const Message& m);
    Verdict applyReveal(const Message& m);
    Verdict applyAction(const Message& m);
    Verdict applySeat(const Message& m);
    void revealIfDue();
    void rollIfComplete();
    void roll(const Bytes32& seed);
    void countedNow(const Message& m);
    void drain();

    std::string self_;
    std::vector<std::string> participants_;
    std::vector<std::string> seatOwners_;
    Session& session_;
    HashChain chain_;

    std::uint64_t sent_ = 0;  // this participant's last seq
    std::vector<std::string> sentLines_; // every message this participant sent, in order
    std::map<std::string, std::uint64_t> counted_; // each sender's last seq counted
    std::uint64_t steps_ = 0;
    std::uint64_t lastAsked_ = 0; // the step of this participant's last command
    std::uint64_t rolls_ = 0;
    std::uint64_t rollAsked_ = 0; // the number of this participant's last roll asked for
    std::map<std::string, Bytes32> heads_;    // each participant's chain's head, as it joined
    std::map<std::string, ChainMark> marks_;  // where each chain stands
    std::optional<FairRoll> round_; // the roll under way
    bool revealed_ = false;         // this participant's link of it is out
    std::deque<Message> waiting_;
    std::vector<std::string> outbox_;
    Committed committed_;
    std::optional<std::string> endedBy_;
    bool replaying_ = false;
};

} // namespace quorbel::net
