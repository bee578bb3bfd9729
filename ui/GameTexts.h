// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words for what the game's rules ask and tell: the scorecard's row
// captions, the Yes/No questions, the notices and the result caption, in the
// player's language. The rules name these by value; only here are they texts.
// A "\r" in a question or notice is a line break, as the message boxes show it.

#include <QString>

#include <optional>
#include <string>

#include "DiceArea.h"
#include "EndGame.h"
#include "GameWindow.h"

namespace quorbel {

// The category's row caption on the scorecard ("Three of a Kind").
QString categoryCaption(ScoreCategory category);
// The same caption untranslated: the source text the translations key on.
const char* categoryCaptionEnglish(ScoreCategory category);

// A hold button's caption ("Hold", "Release").
QString holdCaptionText(HoldCaption caption);

// The question's text; ScoreZero names its category ("Enter 0 for your Ones?").
QString questionText(Question question, std::optional<ScoreCategory> category);

QString noticeText(Notice notice);

// The second player's notice that `name` is next ("Anna Ready"), cut to
// readyNoticeChars characters.
QString readyNoticeText(const std::string& name);

// The result screen's caption in two parts: the player's name, which the
// window may shorten to fit, and what follows it ("'s Score 187"), shown whole.
struct ResultCaption {
    QString name;
    QString rest;
};
ResultCaption resultCaption(const ResultScreen& screen);

} // namespace quorbel
