// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One roll's dice made by every participant of a game together, so that
// nobody can choose or foresee them (commit and reveal).
//
// Each participant draws a fresh secret contribution (32 random bytes) and
// first sends only its commitment: H(roll, participant, contribution). Once
// every participant's commitment is in, each reveals its contribution, and
// every participant checks each one against its commitment. The roll's seed
// is H(roll, every contribution in participant order); the dice follow from
// the seed by a fixed generator (SeedDice), the same on every side.
//
// Why one honest participant is enough. The honest contribution is random
// and stays secret until every commitment is in. Before that moment nobody
// else knows it, so nobody can foresee the seed; after it, everyone else is
// bound to the contribution they committed to, because finding another
// contribution with the same commitment would mean breaking SHA-256. A
// cheat can therefore only pick its own contribution blind, and the hash of
// a secret uniformly random value joined with anything chosen without
// knowing it is as random as the secret itself: no choice moves the dice.
// The commitment names the roll and the participant, so it cannot be
// copied from another participant or carried over from another roll (a
// cheat echoing the honest commitment would have to reveal the honest
// contribution before knowing it). What is left to a cheat is to refuse to
// reveal once it has seen the others' contributions; that is seen by
// everyone (the roll does not complete and who is missing is known) and
// must be dealt with as someone who has left, never by making the roll
// again, so walking away cannot buy a better roll. Every mismatch or duplicate is
// refused with its reason, so a try to cheat never goes unnoticed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Digest.h"

namespace quorbel::net {

// What became of a message: taken; not yet (it waits for what must come
// before it); or refused, with the reason in plain words.
struct Verdict {
    enum class Kind { Taken, NotYet, Refused };
    Kind kind = Kind::Taken;
    std::string why;
    bool seen = false; // refused as a message counted or waiting already: a resend, not worth telling
    static Verdict taken() { return {}; }
    static Verdict notYet(std::string why) { return {Kind::NotYet, std::move(why), false}; }
    static Verdict refused(std::string why) { return {Kind::Refused, std::move(why), false}; }
    static Verdict seenBefore(std::string why) { return {Kind::Refused, std::move(why), true}; }
    bool ok() const { return kind == Kind::Taken; }
};

class FairRoll {
public:
    // `participants` in the game's order, each once.
    FairRoll(std::uint64_t roll, std::vector<std::string> participants);

    static Bytes32 commitment(std::uint64_t roll, std::string_view participant, const Bytes32& contribution);

    std::uint64_t roll() const { return roll_; }
    Verdict commit(const std::string& from, const Bytes32& commitment);
    // Not yet while a commitment is missing: nobody reveals before all are in.
    Verdict reveal(const std::string& from, const Bytes32& contribution);
    bool allCommitted() const;
    // `who` takes no part in this roll after all (its seats are played by
    // another now): only before it has committed, so that nobody who has
    // seen a contribution can take its own back.
    Verdict withdraw(const std::string& who);
    bool takesPart(const std::string& who) const { return seatOf(who).has_value(); }
    // The roll's seed once every contribution is revealed and checked.
    std::optional<Bytes32> seed() const;
    // Who has yet to commit, or (all committed) yet to reveal.
    std::vector<std::string> waitingFor() const;

private:
    std::optional<std::size_t> seatOf(const std::string& who) const;
    std::uint64_t roll_;
    std::vector<std::string> participants_;
    std::vector<std::optional<Bytes32>> commitments_;
    std::vector<std::optional<Bytes32>> contributions_;
};

} // namespace quorbel::net
