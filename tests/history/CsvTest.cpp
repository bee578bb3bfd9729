// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export read back by a parser written from RFC 4180: every hostile
// name comes back as it was (a name a spreadsheet would run as a formula
// with the apostrophe that guards it), every row has the header's fields.

#include <gtest/gtest.h>

#include <sstream>

#include "HistoryFixture.h"
#include "StoreFixture.h"

namespace quorbel {
namespace {

using Records = std::vector<std::vector<std::string>>;

// RFC 4180: records end with CRLF; a field is either plain (no comma, quote,
// CR or LF) or enclosed in quotes with each quote inside doubled. Anything
// else fails the test.
Records parseCsv(const std::string& text) {
    Records records;
    std::vector<std::string> record;
    std::string field;
    std::size_t i = 0;
    const auto endField = [&] { record.push_back(std::exchange(field, {})); };
    while (i < text.size()) {
        if (text[i] == '"') {
            for (++i;; ++i) {
                if (i >= text.size()) ADD_FAILURE() << "a quoted field is not closed";
                if (i >= text.size()) return records;
                if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') field += text[i++];
                else if (text[i] == '"') break;
                else field += text[i];
            }
            ++i;
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\r') {
                EXPECT_NE(text[i], '"') << "a quote in a plain field at " << i;
                EXPECT_NE(text[i], '\n') << "a bare LF at " << i;
                field += text[i++];
            }
        }
        if (i < text.size() && text[i] == ',') {
            endField();
            ++i;
        } else if (text.compare(i, 2, "\r\n") == 0) {
            endField();
            records.push_back(std::exchange(record, {}));
            i += 2;
        } else {
            ADD_FAILURE() << "a field ends in neither a comma nor CRLF at " << i;
            return records;
        }
    }
    EXPECT_TRUE(record.empty() && field.empty()) << "the last record has no CRLF";
    return records;
}

TEST(HistoryCsv, HostileNamesSurviveTheRoundTrip) {
    const std::vector<std::string> names = {
        "Smith, Jane",
        "\"Doc\" O'Neil",
        "two\nlines",
        "cr\rlf\r\n",
        "<b>b</b>&<script>x()</script>",
        "🎲 Würfel 🎉",
        "مريم",                 // right-to-left
        "\u202Eevil\u202C",     // a right-to-left override
        ",\"",
        "",
        " padded ",
        "'quoted",              // an apostrophe of its own is no guard
        // Taken for a formula by a spreadsheet: written guarded.
        "=1+2",
        "+SUM(A1:A9)",
        "-2+3",
        "@cmd",
        "\tIndented",
        "\rReturn",
        "=HYPERLINK(\"http://x\",\"y\")",
    };
    const auto guarded = [](const std::string& name) {
        return !name.empty() && std::string("=+-@\t\r").find(name[0]) != std::string::npos;
    };
    test::TempDir dir;
    History history(dir.path() / "history.db");
    for (const std::string& name : names) {
        FinishedGame game = test::threeSeatGame();
        game.seats[1].name = name;
        history.record(game);
    }
    // An abandoned game, recorded last of all, comes after the finished ones, marked.
    FinishedGame left = test::soloGame();
    left.abandoned = true;
    history.record(left);
    std::ostringstream out;
    history.exportCsv(out);
    const Records records = parseCsv(out.str());
    // A guarded name is quoted with the apostrophe inside the quotes.
    EXPECT_NE(out.str().find(",\"'=1+2\","), std::string::npos);
    EXPECT_NE(out.str().find(",\"'@cmd\","), std::string::npos);

    ASSERT_EQ(records.size(), 1 + 3 * names.size() + 1);
    const std::vector<std::string>& header = records[0];
    ASSERT_EQ(header.size(), 6u + categoryCount + 7u);
    EXPECT_EQ(header[0], "game");
    EXPECT_EQ(header[4], "name");
    EXPECT_EQ(header[6], "ones");
    EXPECT_EQ(header[header.size() - 2], "luck");
    EXPECT_EQ(header.back(), "state");
    for (std::size_t r = 1; r < records.size(); ++r) ASSERT_EQ(records[r].size(), header.size()) << "row " << r;
    for (std::size_t g = 0; g < names.size(); ++g) {
        const auto& ben = records[1 + 3 * g + 1];
        const std::string& read = ben[4];
        if (guarded(names[g])) {
            // The guard read back and stripped: the name as it was typed.
            ASSERT_EQ(read.substr(0, 1), "'") << "game " << g + 1;
            EXPECT_EQ(read.substr(1), names[g]) << "game " << g + 1;
        } else {
            EXPECT_EQ(read, names[g]) << "game " << g + 1;
        }
        EXPECT_EQ(ben[3], "2");
    }
    // The first row in full: Ana's, Chance left open, nothing given away known.
    const std::vector<std::string> ana = {"1", "2026-12-31T23:59:59Z", "3", "1", "Ana", "person",
                                          "1", "2", "3", "4", "5", "6", "0", "0", "0", "0", "0", "50", "",
                                          "0", "71", "1", "1", "", "", "finished"};
    EXPECT_EQ(records[1], ana);
    EXPECT_EQ(records[3][5], "perfect");
    EXPECT_EQ(records[3][records[3].size() - 2], "-1.5");
    EXPECT_EQ(records[2][records[2].size() - 3], "12");
    EXPECT_EQ(records.back()[4], "Mira");
    EXPECT_EQ(records.back().back(), "abandoned");
}

} // namespace
} // namespace quorbel
