// SPDX-License-Identifier: GPL-3.0-or-later
#include "Message.h"

#include <array>
#include <charconv>

#include "ScoreCategory.h"
#include "Seats.h"

namespace quorbel::net {

namespace {

using Kind = Message::Kind;

// Each kind's word on the wire: encode finds names here through nameOf and decode matches the
// third field against them, so a kind left out of this table is written as "?" and refused on
// reading.
constexpr std::array<std::pair<Kind, std::string_view>, 10> kindNames{{{Kind::Join, "join"},
                                                                      {Kind::Leave, "leave"},
                                                                      {Kind::Roll, "roll"},
                                                                      {Kind::Reveal, "reveal"},
                                                                      {Kind::Hold, "hold"},
                                                                      {Kind::Die, "die"},
                                                                      {Kind::Clear, "clear"},
                                                                      {Kind::Choose, "choose"},
                                                                      {Kind::Seat, "seat"},
                                                                      {Kind::End, "end"}}};

std::string_view nameOf(Kind kind) {
    for (const auto& [k, name] : kindNames)
        if (k == kind) return name;
    return "?";
}

// The fields after the step each kind carries.
std::size_t argumentsOf(Kind kind) {
    // decode requires exactly six fixed fields plus this many, so this case list, encode's switch
    // and decode's switch must agree; the return after the switch is reached only by a value
    // outside the enum.
    switch (kind) {
    case Kind::Leave:
    case Kind::Clear:
    case Kind::End: return 0;
    case Kind::Join:
    case Kind::Roll:
    case Kind::Reveal:
    case Kind::Hold:
    case Kind::Die: return 1;
    case Kind::Choose:
    case Kind::Seat: return 2;
    }
    return 0;
}

// A decimal number without sign or leading zero.
std::optional<std::uint64_t> number(std::string_view text) {
    // At most 20 digits, the length of the largest uint64; a leading zero is refused so each value
    // has one spelling ("7", never "007"), and from_chars on an unsigned type takes no sign.
    if (text.empty() || text.size() > 20 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first non-digit, so "12a" leaves end short and is refused;
    // "18446744073709551616" passes the length test but overflows and fails here.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Bounds are inclusive: with 1 and 5, "5" gives 5, while "6" or "05" gives nothing.
std::optional<int> inRange(std::string_view text, std::uint64_t low, std::uint64_t high) {
    const auto v = number(text);
    if (!v || *v < low || *v > high) return std::nullopt;
    return static_cast<int>(*v);
}

bool goodSender(std::string_view s) {
    // Printable ASCII without space, since a space would split the line into another field; bytes
    // above '~' are refused whether char is signed (they are then below ' ') or unsigned.
    if (s.empty() || s.size() > maxParticipantBytes) return false;
    for (const char c : s)
        if (c <= ' ' || c > '~') return false;
    return true;
}

Decoded refuse(std::string why) { return Decoded{std::nullopt, std::move(why), std::nullopt}; }

} // namespace

// Fields go in the order decode reads them; nothing is checked here, so a message that decode
// would refuse still encodes.
std::string encode(const Message& m) {
    std::string out = "quorbel " + std::to_string(protocolVersion) + ' ' + std::string(nameOf(m.kind)) + ' ' + m.sender +
                      ' ' + std::to_string(m.seq) + ' ' + std::to_string(m.step);
    switch (m.kind) {
    case Kind::Leave:
    case Kind::Clear:
    case Kind::End: break;
    case Kind::Join:
    case Kind::Roll:
    case Kind::Reveal: out += ' ' + toBase64(m.bytes); break;
    case Kind::Hold:
    case Kind::Die: out += ' ' + std::to_string(m.value); break;
    case Kind::Choose:
        out += ' ' + std::to_string(m.value) + ' ';
        // No answers is written "-" so the field is never empty: category 3 with answers Yes, No
        // gives "3 10", and with none "3 -".
        if (m.answers.empty()) out += '-';
        for (const bool yes : m.answers) out += yes ? '1' : '0';
        break;
    case Kind::Seat: out += ' ' + std::to_string(m.value) + ' ' + std::to_string(m.strength); break;
    }
    return out;
}

Decoded decode(std::string_view text) {
    if (text.size() > maxMessageBytes) return refuse("a message too long");
    std::vector<std::string_view> fields;
    // Every single space ends a field, so two spaces in a row, or one at either end, yield an
    // empty field that the number, sender and argument checks below refuse.
    for (std::size_t at = 0;;) {
        const std::size_t space = text.find(' ', at);
        fields.push_back(text.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at));
        if (space == std::string_view::npos) break;
        at = space + 1;
    }
    // The version is read before anything else about the layout is checked, so a line of another
    // version is still told apart and reported with its number.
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
    // Join and Leave must carry step 0 and every other kind a nonzero step: "join ... 5" and "roll
    // ... 0" are both refused.
    if (joining != (m.step == 0)) return refuse("a game action with a bad number");
    // Checked once the kind is known, so fields[6] and fields[7] exist wherever the cases below
    // read them.
    if (fields.size() != 6 + argumentsOf(m.kind)) return refuse("a game action of the wrong length");
    const auto outOfRange = [] { return refuse("a game action with a value out of range"); };
    switch (m.kind) {
    case Kind::Leave:
    case Kind::Clear:
    case Kind::End: break;
    case Kind::Join:
    case Kind::Roll:
    case Kind::Reveal:
        if (!fromBase64(fields[6], m.bytes)) return refuse("a head or link that is not 32 bytes");
        break;
    case Kind::Hold:
    case Kind::Die: {
        const auto die = inRange(fields[6], 1, 5);
        if (!die) return outOfRange();
        m.value = *die;
        break;
    }
    case Kind::Choose: {
        const auto category = inRange(fields[6], 0, categoryCount - 1);
        if (!category) return outOfRange();
        m.value = *category;
        const std::string_view answers = fields[7];
        // "-" stands for no answers; any other text must be 1 to maxAnswers characters of 0 and 1,
        // "10" becoming Yes then No.
        if (answers != "-") {
            if (answers.empty() || answers.size() > maxAnswers) return outOfRange();
            for (const char c : answers) {
                if (c != '0' && c != '1') return outOfRange();
                m.answers.push_back(c == '1');
            }
        }
        break;
    }
    case Kind::Seat: {
        const auto seat = inRange(fields[6], 0, maxPlayers - 1);
        const auto strength = inRange(fields[7], static_cast<std::uint64_t>(PlayerKind::Casual),
                                      static_cast<std::uint64_t>(PlayerKind::Perfect));
        if (!seat || !strength) return outOfRange();
        m.value = *seat;
        m.strength = *strength;
        break;
    }
    }
    return Decoded{std::move(m), std::string(), std::nullopt};
}

} // namespace quorbel::net
