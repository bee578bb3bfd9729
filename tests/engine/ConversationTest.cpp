// SPDX-License-Identifier: GPL-3.0-or-later
// Whole seeded games compared, line by line, with their recorded
// conversations in conversations/*.txt (see Conversation.h for the notation).
// A difference fails with the first line that differs. To record the files
// anew after a deliberate change of behaviour, run with
// QUORBEL_RECORD_CONVERSATIONS=1 and review the diff.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Conversation.h"
#include "StoreFixture.h"

namespace quorbel::test {
namespace {

struct Case {
    const char* name;
    ConversationScript script;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

ConversationScript script(std::uint64_t seed, Answers answers = Answers::Random,
                            AfterEnd afterEnd = AfterEnd::NewGame) {
    ConversationScript s;
    s.seed = seed;
    s.answers = answers;
    s.afterEnd = afterEnd;
    return s;
}

ConversationScript withScores(ConversationScript s, std::vector<std::int32_t> scores) {
    s.storedScores = std::move(scores);
    return s;
}

ConversationScript withFives(ConversationScript s, std::vector<int> turns, int face) {
    s.loadedTurns = std::move(turns);
    s.loadedFace = face;
    return s;
}

ConversationScript withSecondPlayer(ConversationScript s) {
    s.secondPlayer = true;
    return s;
}

const Case cases[] = {
    // Solo: questions answered at random; enters an empty table; New Game.
    {"solo-random-new-game", script(1)},
    // Solo: every question answered Yes; enters a half-full table; Close.
    {"solo-yes-close", withScores(script(2, Answers::Yes, AfterEnd::Close), {400, 300, 200, 100, 50})},
    // Solo: mostly No, so early finishes and zeros are refused many times.
    {"solo-mostly-no", script(3, Answers::MostlyNo)},
    // Solo: a five of a kind, then more in later turns.
    {"solo-fives", withFives(script(4), {2, 6, 11}, 5)},
    // Solo: a full table of higher scores, so the game takes no place.
    {"solo-no-place", withScores(script(5), std::vector<std::int32_t>(10, 1000))},
    // Second player: whole 26-turn games with the " Ready" notice.
    {"two-players-new-game", withSecondPlayer(script(6))},
    {"two-players-yes-close", withFives(withSecondPlayer(script(7, Answers::Yes, AfterEnd::Close)), {2}, 3)},
};

class Conversations : public ::testing::TestWithParam<Case> {};

std::string read(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_P(Conversations, MatchTheRecordedGame) {
    const Case& c = GetParam();
    const std::string file = std::string(QUORBEL_CONVERSATIONS_DIR) + "/" + c.name + ".txt";
    TempDir scratch;
    const std::string actual = playConversation(c.script, scratch.path());
    if (std::getenv("QUORBEL_RECORD_CONVERSATIONS")) {
        std::ofstream(file) << actual;
        GTEST_SKIP() << "recorded " << file;
    }
    const std::string expected = read(file);
    ASSERT_FALSE(expected.empty()) << "no recorded conversation in " << file;

    std::istringstream a(actual), e(expected);
    std::string al, el;
    for (int line = 1;; ++line) {
        const bool ha = static_cast<bool>(std::getline(a, al));
        const bool he = static_cast<bool>(std::getline(e, el));
        if (!ha && !he) break;
        ASSERT_EQ(ha ? al : "<end>", he ? el : "<end>") << c.name << ".txt line " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, Conversations, ::testing::ValuesIn(cases),
                         [](const auto& param) {
                             std::string n = param.param.name;
                             for (char& ch : n) if (ch == '-') ch = '_';
                             return n;
                         });

} // namespace
} // namespace quorbel::test
