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
// it. A roll counts once every participant has committed and revealed its
// contribution; its dice come from the roll's seed through the session, by
// the same rules as any roll.
//
// Messages may arrive in any order across senders: one that belongs to a
// later step, or comes before an earlier message of its sender, waits (a
// bounded number of them) until what must come before it has counted.
// Everything else that does not count is refused with the reason, and
// leaves the game and this participant as they were.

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

inline constexpr std::size_t maxWaiting = 256;

class Participant {
public:
    // `participants` in the game's order, each once; `seatOwners` the
    // participant who plays each seat of the session's game, in seat order.
    Participant(std::string self, std::vector<std::string> participants, std::vector<std::string> seatOwners,
                Session& session, std::function<Bytes32()> entropy);

    const std::string& self() const { return self_; }

    // ---- This participant's commands (sent to all, itself included). ----
    void join();
    void askRoll();
    void hold(int n);
    void choose(ScoreCategory category);

    // The messages to send now, oldest first; taking them empties the list.
    std::vector<std::string> take();

    // A message as it arrived, with the participant the carrier says sent it.
    Verdict receive(const std::string& from, std::string_view text);
    // Told for each message refused after it waited (the verdict of the one
    // just received is returned).
    std::function<void(const std::string& from, const std::string& why)> refused;

    // ---- What stands. ----
    std::uint64_t steps() const { return steps_; }  // the game actions counted
    std::size_t waiting() const { return waiting_.size(); }
    bool rolling() const { return round_.has_value(); }
    // What the last counted choice committed: a game end for the front end.
    const Committed& lastCommitted() const { return committed_; }
    // Whose seat is on turn.
    std::string onTurn() const;

private:
    void send(Message m);
    Verdict apply(const Message& m);
    Verdict applyRoll(const Message& m);
    Verdict applyFair(const Message& m);
    Verdict applyAction(const Message& m);
    void roll(const Bytes32& seed);
    void drain();

    std::string self_;
    std::vector<std::string> participants_;
    std::vector<std::string> seatOwners_;
    Session& session_;
    std::function<Bytes32()> entropy_;

    std::uint64_t sent_ = 0;  // this participant's last seq
    std::map<std::string, std::uint64_t> counted_; // each sender's last seq counted
    std::uint64_t steps_ = 0;
    std::uint64_t lastAsked_ = 0; // the step of this participant's last command
    std::optional<FairRoll> round_; // the roll under way
    std::optional<Bytes32> mine_;   // this participant's contribution to it
    std::deque<Message> waiting_;
    std::vector<std::string> outbox_;
    Committed committed_;
};

} // namespace quorbel::net
