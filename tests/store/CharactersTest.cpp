// SPDX-License-Identifier: GPL-3.0-or-later
// Characters as a player sees them: the name limit's measure and the cuts
// of stored texts and of the game's own captions.

#include <gtest/gtest.h>

#include <string>

#include "Characters.h"

namespace quorbel {
namespace {

TEST(Characters, CountAndCutWhatAPlayerSeesAsOneCharacter) {
    // firstTwoPoints: the stored dates' measure, which counts code points.
    struct Case {
        const char* what;
        std::string text;
        std::size_t count;
        std::string firstTwo;
        std::string firstTwoPoints;
    };
    const Case cases[] = {
        {"ASCII", "abc", 3, "ab", "ab"},
        {"an emoji outside the basic plane", "\U0001F600\U0001F600x", 3, "\U0001F600\U0001F600",
         "\U0001F600\U0001F600"},
        {"a letter with a combining accent", "e\u0301e\u0301e", 3, "e\u0301e\u0301", "e\u0301"},
        {"a flag of two regional indicators", "\U0001F1F8\U0001F1EA!a", 3, "\U0001F1F8\U0001F1EA!",
         "\U0001F1F8\U0001F1EA"},
        {"an emoji with a skin tone", "\U0001F44B\U0001F3FD\U0001F44B", 2, "\U0001F44B\U0001F3FD\U0001F44B",
         "\U0001F44B\U0001F3FD"},
        {"a joined family", "\U0001F468\u200D\U0001F469\u200D\U0001F467ab", 3,
         "\U0001F468\u200D\U0001F469\u200D\U0001F467a", "\U0001F468\u200D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(characterCount(c.text), c.count) << c.what;
        EXPECT_EQ(firstCharacters(c.text, 2), c.firstTwo) << c.what;
        EXPECT_EQ(firstCodePoints(c.text, 2), c.firstTwoPoints) << c.what;
    }
}

} // namespace
} // namespace quorbel
