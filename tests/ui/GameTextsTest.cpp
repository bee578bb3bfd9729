// SPDX-License-Identifier: GPL-3.0-or-later
// The words the window gives what the rules ask and tell: in English they are
// exactly the texts the engine's conversations are recorded in, so what those
// recordings state is what a player reads.

#include <gtest/gtest.h>

#include "EnglishTexts.h"
#include "GameTexts.h"

namespace {

using namespace quorbel;

std::string text(const QString& s) { return s.toStdString(); }

TEST(GameTexts, EnglishWordsAreTheConversationsTexts) {
    for (const CategoryInfo& c : categories) {
        SCOPED_TRACE(std::string(c.boxName));
        EXPECT_EQ(text(categoryCaption(c.category)), test::caption(c.category));
        EXPECT_EQ(categoryCaptionEnglish(c.category), test::caption(c.category));
        EXPECT_EQ(text(questionText(Question::ScoreZero, c.category)),
                  test::text(Question::ScoreZero, c.category));
    }
    for (Question q : {Question::FinishTurnEarly, Question::QuitGame})
        EXPECT_EQ(text(questionText(q, std::nullopt)), test::text(q, std::nullopt));
    EXPECT_EQ(text(noticeText(Notice::AllDiceHeld)), test::text(Notice::AllDiceHeld));
    for (const std::string& name : {std::string("Anna"), std::string(30, 'n'), std::string(33, 'n')})
        EXPECT_EQ(text(readyNoticeText(name)), test::readyNotice(name)) << name;
}

TEST(GameTexts, ReadyNoticeIsCutTo36CharactersAndNeverInsideOne) {
    // A name shows as it is, markers like "%2" included.
    EXPECT_EQ(text(readyNoticeText("Bea %2")), "Bea %2 Ready");
    EXPECT_EQ(text(readyNoticeText(std::string(33, 'n'))), std::string(33, 'n') + " Re");
    std::string wide; // 33 two-byte characters
    for (int i = 0; i < 33; ++i) wide += "\xC3\xA9";
    EXPECT_EQ(text(readyNoticeText(wide)), wide + " Re");
}

TEST(GameTexts, ResultCaptionCutsNameAndScoreWordsTo39CharactersBeforeTheTotal) {
    std::string wide; // 36 two-byte characters: the cut never splits one
    for (int i = 0; i < 36; ++i) wide += "\xC3\xA9";
    struct Case { std::string name, total, shownName, rest; };
    const Case cases[] = {
        {"Ada", "187", "Ada", "'s Score 187"},
        {std::string(32, 'n'), "250", std::string(32, 'n'), "'s Scor250"}, // cut in the score words
        {std::string(45, 'n'), "7", std::string(39, 'n'), "7"},            // cut inside the name
        {wide, "5", wide, "'s 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultScreen screen;
        screen.name = c.name;
        screen.total = c.total;
        const ResultCaption caption = resultCaption(screen);
        EXPECT_EQ(text(caption.name), c.shownName);
        EXPECT_EQ(text(caption.rest), c.rest);
        EXPECT_EQ(text(caption.name + caption.rest), test::resultCaption(screen));
    }
}

} // namespace
