// SPDX-License-Identifier: GPL-3.0-or-later
#include "FairRoll.h"

#include <algorithm>

namespace quorbel::net {

FairRoll::FairRoll(std::uint64_t roll, std::vector<std::string> participants)
    : roll_(roll), participants_(std::move(participants)), commitments_(participants_.size()),
      contributions_(participants_.size()) {}

Bytes32 FairRoll::commitment(std::uint64_t roll, std::string_view participant, const Bytes32& contribution) {
    return Hashing("quorbel roll commitment").add(roll).add(participant).add(contribution).digest();
}

std::optional<std::size_t> FairRoll::seatOf(const std::string& who) const {
    const auto it = std::find(participants_.begin(), participants_.end(), who);
    if (it == participants_.end()) return std::nullopt;
    return static_cast<std::size_t>(it - participants_.begin());
}

Verdict FairRoll::commit(const std::string& from, const Bytes32& commitment) {
    const auto at = seatOf(from);
    if (!at) return Verdict::refused(from + " takes no part in this roll");
    if (commitments_[*at]) return Verdict::refused(from + " has already committed to this roll");
    commitments_[*at] = commitment;
    return Verdict::taken();
}

Verdict FairRoll::reveal(const std::string& from, const Bytes32& contribution) {
    const auto at = seatOf(from);
    if (!at) return Verdict::refused(from + " takes no part in this roll");
    if (contributions_[*at]) return Verdict::refused(from + " has already revealed for this roll");
    if (!allCommitted()) return Verdict::notYet("a reveal before every commitment is in");
    if (commitment(roll_, from, contribution) != *commitments_[*at])
        return Verdict::refused(from + " revealed what it had not committed to");
    contributions_[*at] = contribution;
    return Verdict::taken();
}

Verdict FairRoll::withdraw(const std::string& who) {
    const auto at = seatOf(who);
    if (!at) return Verdict::taken();
    if (commitments_[*at]) return Verdict::refused(who + " has committed to the roll under way: its reveal is awaited");
    const auto i = static_cast<std::ptrdiff_t>(*at);
    participants_.erase(participants_.begin() + i);
    commitments_.erase(commitments_.begin() + i);
    contributions_.erase(contributions_.begin() + i);
    return Verdict::taken();
}

bool FairRoll::allCommitted() const {
    return std::all_of(commitments_.begin(), commitments_.end(), [](const auto& c) { return c.has_value(); });
}

std::optional<Bytes32> FairRoll::seed() const {
    Hashing h("quorbel roll seed");
    h.add(roll_);
    for (const auto& c : contributions_) {
        if (!c) return std::nullopt;
        h.add(*c);
    }
    return h.digest();
}

std::vector<std::string> FairRoll::waitingFor() const {
    const bool revealing = allCommitted();
    std::vector<std::string> out;
    for (std::size_t i = 0; i < participants_.size(); ++i)
        if (!(revealing ? contributions_[i] : commitments_[i])) out.push_back(participants_[i]);
    return out;
}

} // namespace quorbel::net
