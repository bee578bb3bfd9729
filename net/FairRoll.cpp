// SPDX-License-Identifier: GPL-3.0-or-later
#include "FairRoll.h"

#include <algorithm>

namespace quorbel::net {

// Builds the chain backwards from `end`. links_[chainLinks] is `end`, and each earlier link is the
// hash of the participant and the link after it. So revealing a later link lets anyone hash back
// to an earlier one.
HashChain::HashChain(std::string_view participant, const Bytes32& end) : links_(chainLinks + 1) {
    links_.back() = end;
    for (std::size_t i = chainLinks; i > 0; --i) links_[i - 1] = previous(participant, links_[i]);
}

Bytes32 HashChain::previous(std::string_view participant, const Bytes32& link) {
    // The participant's name enters every hash, so a chain built for one participant does not
    // verify for another.
    return Hashing("quorbel chain link").add(participant).add(link).digest();
}

bool follows(std::string_view participant, const ChainMark& mark, std::uint64_t k, const Bytes32& link) {
    // `k` must lie past the mark and within the chain. With a mark at 3 and k = 5, the link is
    // hashed twice and must then equal the mark's link.
    if (k <= mark.index || k > chainLinks) return false;
    Bytes32 at = link;
    for (std::uint64_t i = k; i > mark.index; --i) at = HashChain::previous(participant, at);
    return at == mark.link;
}

// One empty link per participant, filled as each one reveals.
FairRoll::FairRoll(std::uint64_t roll, std::uint64_t step, std::vector<std::string> participants,
                   std::vector<ChainMark> marks)
    : roll_(roll), step_(step), participants_(std::move(participants)), marks_(std::move(marks)),
      links_(participants_.size()) {}

std::optional<std::size_t> FairRoll::seatOf(const std::string& who) const {
    const auto it = std::find(participants_.begin(), participants_.end(), who);
    if (it == participants_.end()) return std::nullopt;
    return static_cast<std::size_t>(it - participants_.begin());
}

Verdict FairRoll::reveal(const std::string& from, const Bytes32& link) {
    const auto at = seatOf(from);
    if (!at) return Verdict::refused(from + " takes no part in this roll");
    if (links_[*at]) return Verdict::refused(from + " has already revealed its link for this roll");
    // The roll number is the chain index: roll r needs link r, checked against the participant's
    // mark.
    if (*at >= marks_.size() || !follows(from, marks_[*at], roll_, link))
        return Verdict::refused(from + " revealed a link that does not follow its last one");
    links_[*at] = link;
    return Verdict::taken();
}

std::optional<Bytes32> FairRoll::linkOf(const std::string& who) const {
    const auto at = seatOf(who);
    return at ? links_[*at] : std::nullopt;
}

std::optional<Bytes32> FairRoll::seed() const {
    Hashing h("quorbel roll seed");
    h.add(roll_);
    for (const auto& c : links_) {
        // There is no seed until every participant has revealed.
        if (!c) return std::nullopt;
        // The links enter in seat order after the roll number, so the same links in another seat
        // order give another seed.
        h.add(*c);
    }
    return h.digest();
}

// The participants yet to reveal, in seat order.
std::vector<std::string> FairRoll::waitingFor() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < participants_.size(); ++i)
        if (!links_[i]) out.push_back(participants_[i]);
    return out;
}

} // namespace quorbel::net
