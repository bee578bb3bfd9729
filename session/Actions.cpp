// SPDX-License-Identifier: GPL-3.0-or-later
#include "Actions.h"

#include <charconv>

#include "ScoreCategory.h"

namespace quorbel {

namespace {

// The dice state text that readStart accepts must be no longer than this; a longer one is refused
// as a broken beginning.
constexpr std::size_t longestName = 120; // bytes: 30 characters of up to four each
constexpr std::size_t longestState = 20000;

// Digits without a leading zero (one text per number).
bool allDigits(std::string_view s) {
    // Twenty digits is as long as a 64-bit value can be written. A leading zero is refused, so
    // "007" fails while "0" and "7" pass.
    if (s.empty() || s.size() > 20 || (s.size() > 1 && s[0] == '0')) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Gives none for anything allDigits refuses. It also gives none for a 20-digit text above the
// largest 64-bit value, because from_chars then reports the number out of range.
std::optional<std::uint64_t> number(std::string_view s) {
    if (!allDigits(s)) return std::nullopt;
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// The next line of `text` (without its end), advancing past it; none at the end.
std::optional<std::string_view> nextLine(std::string_view& text) {
    if (text.empty()) return std::nullopt;
    const std::size_t end = text.find('\n');
    // A last line without its '\n' is never handed out and stays in `text`, which lets readStart
    // report it.
    if (end == std::string_view::npos) return std::nullopt; // every line ends
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

// The rest of `line` after "key " is returned, and it may be empty. With key "dice", "dice abc"
// gives "abc" and "dice " gives "", while "dice" and "dicex" give none.
std::optional<std::string_view> after(std::string_view line, std::string_view key) {
    if (line.size() < key.size() + 1 || line.substr(0, key.size()) != key || line[key.size()] != ' ')
        return std::nullopt;
    return line.substr(key.size() + 1);
}

// Only bytes below 0x20 and 0x7f are refused. Bytes of 0x80 and above pass, so the limit counts
// bytes, not characters.
bool validName(std::string_view name) {
    if (name.empty() || name.size() > longestName) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

} // namespace

// Seats are compared by name and kind only, so their cards play no part in equality.
bool GameStart::operator==(const GameStart& o) const {
    if (seats.size() != o.seats.size()) return false;
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (seats[i].name != o.seats[i].name || seats[i].kind != o.seats[i].kind) return false;
    return dice == o.dice && computerSeed == o.computerSeed && coach == o.coach && pace == o.pace;
}

// The lines are written in the order readStart reads them, each ended by '\n', with a seat's kind
// as its integer value.
std::string toText(const GameStart& s) {
    std::string t = "game " + std::to_string(actionsLayout) + "\n";
    t += "coach " + std::string(s.coach ? "1" : "0") + "\n";
    t += "pace " + std::string(s.pace == ComputerSeats::Pace::Fast ? "1" : "0") + "\n";
    t += "computer " + std::to_string(s.computerSeed) + "\n";
    t += "dice " + s.dice + "\n";
    for (const Seat& seat : s.seats)
        t += "seat " + std::to_string(static_cast<int>(seat.kind)) + " " + seat.name + "\n";
    return t;
}

ReadStart readStart(std::string_view text) {
    ReadStart r;
    GameStart s;
    // A missing line reads as the one-byte line "\x01". It is shorter than any "key " prefix, so
    // `after` refuses it, and a short text fails the next check instead of needing its own test.
    const auto line = [&text] { return nextLine(text).value_or(std::string_view("\x01")); };
    const auto flag = [](std::optional<std::string_view> v) -> std::optional<bool> {
        if (v == "0") return false;
        if (v == "1") return true;
        return std::nullopt;
    };
    const auto version = after(line(), "game");
    if (!version || !number(*version)) return {std::nullopt, "no game's beginning"};
    // A well-formed start of another layout gets its own reason, apart from one that is not a
    // game's beginning at all.
    if (*number(*version) != actionsLayout) return {std::nullopt, "another layout"};
    const auto coach = flag(after(line(), "coach"));
    const auto pace = flag(after(line(), "pace"));
    const auto seed = after(line(), "computer");
    const auto dice = after(line(), "dice");
    // The dice text may be empty here; only its length is bounded. Its content is tested when the
    // generator's state is restored.
    if (!coach || !pace || !seed || !number(*seed) || !dice || dice->size() > longestState)
        return {std::nullopt, "a broken beginning"};
    s.coach = *coach;
    s.pace = *pace ? ComputerSeats::Pace::Fast : ComputerSeats::Pace::Normal;
    s.computerSeed = *number(*seed);
    s.dice = std::string(*dice);
    // Every complete line left is taken as a seat, so any other line in that place refuses the
    // whole text.
    while (const auto l = nextLine(text)) {
        const auto seat = after(*l, "seat");
        // A seat needs one digit from 0 to 3, a space and a valid name. "seat 2 Ann" gives kind 2
        // and name "Ann".
        if (!seat || seat->size() < 3 || (*seat)[1] != ' ' || (*seat)[0] < '0' || (*seat)[0] > '3' ||
            !validName(seat->substr(2)))
            return {std::nullopt, "a broken seat"};
        s.seats.push_back(Seat{std::string(seat->substr(2)), static_cast<PlayerKind>((*seat)[0] - '0')});
    }
    // A non-empty rest here means the last line had no '\n', since nextLine leaves such a line in
    // place.
    if (!text.empty()) return {std::nullopt, "a line without its end"};
    if (s.seats.empty() || s.seats.size() > maxPlayers) return {std::nullopt, "no seats or too many"};
    r.start = std::move(s);
    return r;
}

// "<kind> <value> <mute> <faces>": the value as two digits, the faces as five.
std::string toText(const Action& a) {
    // The form is always 12 characters: kind letter, space, two digits, space, mute flag, space,
    // five faces. Value 3 is written "03" and value 12 is written "12".
    std::string t;
    t += static_cast<char>(a.kind);
    t += ' ';
    t += static_cast<char>('0' + a.value / 10 % 10);
    t += static_cast<char>('0' + a.value % 10);
    t += a.mute ? " 1 " : " 0 ";
    for (std::int16_t f : a.faces) t += static_cast<char>('0' + f);
    return t;
}

ReadAction readAction(std::string_view t) {
    // The fixed length and space positions match toText's layout, as in "r 00 0 35126".
    if (t.size() != 12 || t[1] != ' ' || t[4] != ' ' || t[6] != ' ') return {std::nullopt, "a broken action"};
    Action a;
    const char k = t[0];
    const std::string_view kinds = "rhdcbapks";
    // The accepted letters are exactly the characters of Action::Kind's nine values.
    if (kinds.find(k) == std::string_view::npos) return {std::nullopt, "an unknown action"};
    a.kind = static_cast<Action::Kind>(k);
    if (t[2] < '0' || t[2] > '9' || t[3] < '0' || t[3] > '9' || (t[5] != '0' && t[5] != '1'))
        return {std::nullopt, "a broken action"};
    a.value = (t[2] - '0') * 10 + (t[3] - '0');
    a.mute = t[5] == '1';
    bool rolled = false;
    for (std::size_t i = 0; i < 5; ++i) {
        const char f = t[7 + i];
        if (f < '0' || f > '6') return {std::nullopt, "a broken action"};
        a.faces[i] = static_cast<std::int16_t>(f - '0');
        // Any face other than 0 marks the action as carrying a roll.
        rolled = rolled || f != '0';
    }
    using K = Action::Kind;
    const bool die = a.kind == K::Hold || a.kind == K::ClickDie;
    const bool yesNo = a.kind == K::Answer || a.kind == K::Coach || a.kind == K::Pace;
    // Hold and ClickDie need a die from 1 to 5, and Answer, Coach and Pace need 0 or 1. Choose
    // needs a category below categoryCount, and Roll, ClearHolds and Computer need 0. "h 06 0
    // 00000" is refused.
    if ((die && (a.value < 1 || a.value > 5)) || (yesNo && a.value > 1) ||
        (a.kind == K::Choose && a.value >= static_cast<int>(categoryCount)) ||
        (!die && !yesNo && a.kind != K::Choose && a.value != 0))
        return {std::nullopt, "an action out of range"};
    // Only Roll and Computer may carry faces. A Roll with all-zero faces still passes here.
    if (rolled && a.kind != K::Roll && a.kind != K::Computer) return {std::nullopt, "faces on no roll"};
    return {a, {}};
}

} // namespace quorbel
