// SPDX-License-Identifier: GPL-3.0-or-later
// The history as CSV, as RFC 4180 writes it: fields separated by commas,
// records ended by CRLF, and a field that holds a comma, a double quote, a CR
// or an LF enclosed in double quotes with each quote inside doubled. Names
// are written as stored (UTF-8), but a name a spreadsheet would take for a
// formula (one beginning with =, +, -, @, a tab or a CR) is written with an
// apostrophe before it and quoted, so that the spreadsheet shows it as text.

#include <charconv>
#include <ostream>
#include <string>
#include <string_view>

#include "Columns.h"
#include "History.h"

namespace quorbel {

namespace {

std::string field(const std::string& text, bool guarded = false) {
    if (!guarded && text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = guarded ? "\"'" : "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// The shortest text that reads back as the same number.
std::string number(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// A text a spreadsheet would run as a formula, or as the start of one.
bool looksLikeFormula(const std::string& text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::string csvName(const std::string& name) { return field(name, looksLikeFormula(name)); }

} // namespace

void History::exportCsv(std::ostream& out) {
    out << "game,finished_at,players,seat,name,kind";
    for (std::string_view c : history::categoryColumns) out << ',' << c;
    out << ",bonus,final_score,five_of_a_kinds,place,given_away,luck,state\r\n";
    forEachGame([&out](const RecordedGame& g) {
        int seat = 0;
        for (const SeatResult& r : g.game.seats) {
            out << g.id << ',' << utcIsoTime(g.game.finishedAt) << ',' << g.game.seats.size() << ',' << ++seat << ','
                << csvName(r.name) << ',' << kindWord(r.kind);
            for (std::int16_t score : r.card) {
                out << ',';
                if (score >= 0) out << score;
            }
            out << ',' << r.bonus << ',' << r.finalScore << ',' << r.fives << ',' << r.place << ',';
            if (r.givenAway) out << *r.givenAway;
            out << ',';
            if (r.luck) out << number(*r.luck);
            out << ',' << (g.game.abandoned ? "abandoned" : "finished") << "\r\n";
        }
    }, false, std::nullopt, Games::All);
}

} // namespace quorbel
