// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One roll's dice made by every participant of a game together, so that
// nobody can choose or foresee them: each participant's part in every roll
// is committed once, when it joins, by the head of a hash chain.
//
// A participant draws a secret (32 random bytes) and derives from it a
// chain of links: link[chainLinks] comes from the secret, and each link
// before it is the hash of the one after it (framed with the participant's
// name): link[i-1] = H("link", participant, link[i]). Its `join` carries
// the head, link[0]. Roll number k of the game (the rolls that counted,
// 1, 2, 3...) takes every participant's link[k]: the roll line carries the
// roller's, and every other participant reveals its own as soon as the
// roll counts. Every side checks each link against the last one it saw
// from the same participant (the head at first): hashing it as many times
// as the rolls between them must give that one back. The roll's seed is
// H(k, every participant's link[k] in the game's order); the dice follow
// from the seed by a fixed generator (SeedDice), the same on every side.
//
// Why one honest participant is enough. Every link of every chain was
// fixed by its head before anyone saw another's link: an honest roller
// sends no roll before it has every participant's head, and an honest
// participant reveals only once the roll counted, which waits for every
// head as well. Nobody can foresee another's next link, because that would
// mean turning SHA-256 back from the last one revealed; and nobody can
// change its own once it has seen the others', because another value that
// hashes to its last link would mean breaking SHA-256 too. A cheat's own
// link is thus as blind as if it were drawn after the honest one, and the
// hash of an honest secret link joined with anything chosen without
// knowing it is as random as that link: no choice moves the dice. The
// chain hashes the participant's name in every link, so nobody can adopt
// another's chain. What is left to a cheat is to withhold its link once it
// has seen the others'; everyone sees that (the roll does not complete and
// who is missing is known), and nobody can be taken out of a roll under
// way, so walking away cannot buy another roll: the roll waits for the one
// missing (a participant that comes back reveals the same link, from the
// same secret), or the game is ended with the scores so far. Every link
// that does not hash to its predecessor, and every second head, is
// refused with its reason, so a try to cheat never goes unnoticed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Digest.h"
#include "Seats.h"

namespace quorbel::net {

// Links in a chain: enough for every seat of the largest table taking
// thirteen turns of three rolls, twice over.
inline constexpr std::uint64_t chainLinks = 2 * maxPlayers * 13 * 3;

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

// One participant's chain, made from the secret value at its end.
class HashChain {
public:
    HashChain(std::string_view participant, const Bytes32& end);
    const Bytes32& head() const { return links_.front(); }
    // Link number `k`, 1..chainLinks.
    const Bytes32& link(std::uint64_t k) const { return links_.at(k); }
    // The link before `link` in the chain of `participant`.
    static Bytes32 previous(std::string_view participant, const Bytes32& link);

private:
    std::vector<Bytes32> links_;
};

// Where a participant's chain stands as everyone knows it: the last link it
// revealed and its number (0: the head).
struct ChainMark {
    std::uint64_t index = 0;
    Bytes32 link{};
    bool operator==(const ChainMark&) const = default;
};

// Whether `link` is link number `k` of the chain of `participant` that
// stands at `mark`: k after the mark and not past the chain's end.
bool follows(std::string_view participant, const ChainMark& mark, std::uint64_t k, const Bytes32& link);

class FairRoll {
public:
    // Roll number `roll` of the game, asked at game step `step`, made by
    // `participants` (in the game's order, each once) whose chains stand at
    // `marks` (in the same order).
    FairRoll(std::uint64_t roll, std::uint64_t step, std::vector<std::string> participants, std::vector<ChainMark> marks);

    std::uint64_t roll() const { return roll_; }
    std::uint64_t step() const { return step_; }
    // `link` must be link number roll() of the sender's chain.
    Verdict reveal(const std::string& from, const Bytes32& link);
    bool takesPart(const std::string& who) const { return seatOf(who).has_value(); }
    bool revealed(const std::string& who) const { return linkOf(who).has_value(); }
    std::optional<Bytes32> linkOf(const std::string& who) const;
    // The roll's seed once every link is in and checked.
    std::optional<Bytes32> seed() const;
    // Who has yet to reveal.
    std::vector<std::string> waitingFor() const;
    const std::vector<std::string>& participants() const { return participants_; }

private:
    std::optional<std::size_t> seatOf(const std::string& who) const;
    std::uint64_t roll_;
    std::uint64_t step_;
    std::vector<std::string> participants_;
    std::vector<ChainMark> marks_;
    std::vector<std::optional<Bytes32>> links_;
};

} // namespace quorbel::net
