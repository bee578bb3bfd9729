// SPDX-License-Identifier: GPL-3.0-or-later
#include "Message.h"

#include <array>
#include <charconv>
#include <vector>

#include "ScoreCategory.h"

namespace quorbel::net {

namespace {

using Kind = Message::Kind;

constexpr std::array<std::pair<Kind, std::string_view>, 8> kindNames{{{Kind::Join, "join"},
                                                                     {Kind::Leave, "leave"},
                                                                     {Kind::Roll, "roll"},
                                                                     {Kind::Commit, "commit"},
                                                                     {Kind::Reveal, "reveal"},
                                                                     {Kind::Hold, "hold"},
                                                                     {Kind::Choose, "choose"},
                                                                     {Kind::Answer, "answer"}}};

std::string_view nameOf(Kind kind) {
    for (const auto& [k, name] : kindNames)
        if (k == kind) return name;
    return "?";
}

// A decimal number without sign or leading zero.
std::optional<std::uint64_t> number(std::string_view text) {
    if (text.empty() || text.size() > 20 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

bool goodSender(std::string_view s) {
    if (s.empty() || s.size() > maxParticipantBytes) return false;
    for (const char c : s)
        if (c <= ' ' || c > '~') return false;
    return true;
}

Decoded refuse(std::string why) { return Decoded{std::nullopt, std::move(why), std::nullopt}; }

} // namespace

std::string encode(const Message& m) {
    std::string out = "quorbel " + std::to_string(protocolVersion) + ' ' + std::string(nameOf(m.kind)) + ' ' + m.sender +
                      ' ' + std::to_string(m.seq) + ' ' + std::to_string(m.step);
    switch (m.kind) {
    case Kind::Join:
    case Kind::Leave:
    case Kind::Roll: break;
    case Kind::Commit:
    case Kind::Reveal: out += ' ' + toHex(m.bytes); break;
    case Kind::Hold:
    case Kind::Choose:
    case Kind::Answer: out += ' ' + std::to_string(m.value); break;
    }
    return out;
}

Decoded decode(std::string_view text) {
    if (text.size() > maxMessageBytes) return refuse("a message too long");
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t space = text.find(' ', at);
        fields.push_back(text.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at));
        if (space == std::string_view::npos) break;
        at = space + 1;
    }
    if (fields.size() < 2 || fields[0] != "quorbel") return refuse("no game action");
    const auto version = number(fields[1]);
    if (!version) return refuse("no game action");
    if (*version != protocolVersion) {
        Decoded d = refuse("a game action of version " + std::to_string(*version) + ", not " +
                           std::to_string(protocolVersion));
        d.otherVersion = version;
        return d;
    }
    if (fields.size() < 6) return refuse("a game action cut short");
    Message m;
    bool known = false;
    for (const auto& [k, name] : kindNames)
        if (fields[2] == name) {
            m.kind = k;
            known = true;
        }
    if (!known) return refuse("an unknown game action");
    if (!goodSender(fields[3])) return refuse("a game action from no valid participant");
    m.sender = std::string(fields[3]);
    const auto seq = number(fields[4]);
    const auto step = number(fields[5]);
    if (!seq || *seq == 0 || !step) return refuse("a game action with a bad number");
    m.seq = *seq;
    m.step = *step;
    const bool joining = m.kind == Kind::Join || m.kind == Kind::Leave;
    if (joining != (m.step == 0)) return refuse("a game action with a bad number");
    const bool hasArgument = !(joining || m.kind == Kind::Roll);
    if (fields.size() != (hasArgument ? 7u : 6u)) return refuse("a game action of the wrong length");
    switch (m.kind) {
    case Kind::Join:
    case Kind::Leave:
    case Kind::Roll: break;
    case Kind::Commit:
    case Kind::Reveal:
        if (!fromHex(fields[6], m.bytes)) return refuse("a commitment or reveal that is not 32 bytes");
        break;
    case Kind::Hold:
    case Kind::Choose:
    case Kind::Answer: {
        const auto v = number(fields[6]);
        const std::uint64_t limit = m.kind == Kind::Hold ? 5 : m.kind == Kind::Choose ? categoryCount - 1 : 1;
        const std::uint64_t low = m.kind == Kind::Hold ? 1 : 0;
        if (!v || *v < low || *v > limit) return refuse("a game action with a value out of range");
        m.value = static_cast<int>(*v);
        break;
    }
    }
    return Decoded{std::move(m), std::string(), std::nullopt};
}

} // namespace quorbel::net
