// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableSetup.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "Characters.h"
#include "Message.h"
#include "TopTen.h"

namespace quorbel::net {

namespace {

// One table serves both ways: nameOf writes the word for encode, and readSetup matches it when
// reading.
constexpr std::array<std::pair<PlayerKind, std::string_view>, 4> kindNames{
    {{PlayerKind::Person, "person"}, {PlayerKind::Casual, "casual"}, {PlayerKind::Strong, "strong"}, {PlayerKind::Perfect, "perfect"}}};

std::string_view nameOf(PlayerKind kind) {
    for (const auto& [k, name] : kindNames)
        if (k == kind) return name;
    // "?" matches no entry in kindNames, so readSetup refuses a seat written with it.
    return "?";
}

ReadSetup refuse(std::string why) { return ReadSetup{std::nullopt, std::move(why), std::nullopt}; }

// Well-formed UTF-8 (shortest forms, no surrogates, nothing past U+10FFFF)
// with no control character.
bool printableUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) return false;
            ++i;
            continue;
        }
        std::size_t n = 0;
        std::uint32_t cp = 0;
        // C0, C1 and 80–BF cannot start a character: they would be overlong or continuation bytes.
        // F5 and above would lie past U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF) n = 1, cp = c & 0x1Fu;
        else if (c >= 0xE0 && c <= 0xEF) n = 2, cp = c & 0x0Fu;
        else if (c >= 0xF0 && c <= 0xF4) n = 3, cp = c & 0x07u;
        else return false;
        // The n continuation bytes need indices up to i + n below the size. For size 2, i = 0 and
        // n = 2, the text is cut short.
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3Fu);
        }
        // Refuses overlong three- and four-byte forms, values past U+10FFFF and surrogates.
        // Two-byte overlongs are already excluded by the C2 lower bound.
        if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        if (cp >= 0x80 && cp < 0xA0) return false; // C1 controls
        if (cp == 0x2028 || cp == 0x2029) return false; // line breaks of their own
        i += n + 1;
    }
    return true;
}

// Gives at most `most` parts, and the last keeps the rest, separators included. For example,
// split("a b c d", ' ', 3) gives "a", "b" and "c d". Adjacent separators give empty parts.
std::vector<std::string_view> split(std::string_view text, char by, std::size_t most) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        if (parts.size() + 1 == most) {
            parts.push_back(text.substr(at));
            break;
        }
        const std::size_t next = text.find(by, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) break;
        at = next + 1;
    }
    return parts;
}

} // namespace

bool isBareAddress(std::string_view address, std::size_t most) {
    // The length is checked first, so a long string is refused before it is scanned.
    if (address.empty() || address.size() > most) return false;
    for (const char c : address)
        if (c <= ' ' || c > '~' || c == '/') return false;
    const std::size_t at = address.find('@');
    // Exactly one '@', neither first nor last.
    return at != std::string_view::npos && at > 0 && at + 1 < address.size() &&
           address.find('@', at + 1) == std::string_view::npos;
}

bool isSeatName(std::string_view name) {
    // No more bytes than 30 characters of four bytes can take, looked at
    // before anything else (a hostile name may be megabytes long).
    return !name.empty() && name.size() <= nameLimit * maxSeatNameBytesPerCharacter && printableUtf8(name) &&
           name.front() != ' ' && name.back() != ' ' && characterCount(name) <= nameLimit;
}

// The host comes first even if it plays no seat, then each seat owner in seat order, once.
std::vector<std::string> TableSetup::participants() const {
    std::vector<std::string> out{host};
    for (const SeatPlan& s : seats)
        if (std::find(out.begin(), out.end(), s.owner) == out.end()) out.push_back(s.owner);
    return out;
}

std::string encode(const TableSetup& setup) {
    // Written without a trailing newline, the line layout readSetup expects.
    std::string out = "quorbel-table " + std::to_string(setup.version) + "\nroom " + setup.room + "\nhost " + setup.host;
    for (const TableSetup::SeatPlan& s : setup.seats)
        out += "\nseat " + std::string(nameOf(s.kind)) + ' ' + s.owner + ' ' + s.name;
    return out;
}

ReadSetup readSetup(std::string_view text) {
    // The size is checked before any splitting.
    if (text.size() > maxSetupBytes) return refuse("a table too long");
    // Allows the header, room, host, up to maxPlayers seats and one more part holding the rest, so
    // a table with too many seats shows up as a size past maxPlayers + 3.
    const std::vector<std::string_view> lines = split(text, '\n', maxPlayers + 4);
    // Three parts at most, so anything after the version makes head.size() 3 and is refused.
    const std::vector<std::string_view> head = split(lines[0], ' ', 3);
    if (head.size() != 2 || head[0] != "quorbel-table") return refuse("no table of a game");
    int version = 0;
    const auto [end, ec] = std::from_chars(head[1].data(), head[1].data() + head[1].size(), version);
    // Digits only and the whole field: no sign, no leading zero, at least 1.
    if (ec != std::errc() || end != head[1].data() + head[1].size() || version < 1 || head[1][0] == '0')
        return refuse("no table of a game");
    if (version != protocolVersion) {
        ReadSetup r = refuse("a table of version " + std::to_string(version) + ", not " + std::to_string(protocolVersion));
        // Still refused, but the other side's version is passed on.
        r.otherVersion = version;
        return r;
    }
    // At least one seat line after the header, room and host.
    if (lines.size() < 4) return refuse("a table cut short");
    if (lines.size() > maxPlayers + 3) return refuse("a table of too many seats");
    TableSetup setup;
    setup.version = version;
    const auto field = [](std::string_view line, std::string_view key) -> std::optional<std::string_view> {
        // The key must be followed by a space. A bare key, or a value that is empty, is later
        // refused by the address or name checks.
        if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ') return std::nullopt;
        return line.substr(key.size() + 1);
    };
    const auto room = field(lines[1], "room");
    if (!room || !isBareAddress(*room, maxRoomBytes)) return refuse("a table with no valid room");
    setup.room = std::string(*room);
    const auto host = field(lines[2], "host");
    if (!host || !isBareAddress(*host, maxParticipantBytes)) return refuse("a table with no valid host");
    setup.host = std::string(*host);
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const auto seat = field(lines[i], "seat");
        if (!seat) return refuse("a table with a line that is no seat");
        // The name is the rest of the line and may contain spaces.
        const std::vector<std::string_view> parts = split(*seat, ' ', 3);
        if (parts.size() != 3) return refuse("a seat cut short");
        TableSetup::SeatPlan plan;
        bool known = false;
        for (const auto& [k, name] : kindNames)
            if (parts[0] == name) {
                plan.kind = k;
                known = true;
            }
        if (!known) return refuse("a seat of an unknown kind");
        if (!isBareAddress(parts[1], maxParticipantBytes)) return refuse("a seat with no valid player address");
        plan.owner = std::string(parts[1]);
        // A computer seat must be played by the host.
        if (isComputer(plan.kind) && plan.owner != setup.host) return refuse("a computer seat not played by the host");
        if (!isSeatName(parts[2])) return refuse("a seat with no valid name");
        plan.name = std::string(parts[2]);
        setup.seats.push_back(std::move(plan));
    }
    // Needs at least two distinct participants; the host counts even without a seat.
    if (setup.participants().size() < 2) return refuse("a table with nobody to play with");
    return ReadSetup{std::move(setup), std::string(), std::nullopt};
}

} // namespace quorbel::net
