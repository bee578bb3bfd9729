// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

#include "Characters.h"

namespace quorbel {

namespace {

// Must match the context of every QT_TRANSLATE_NOOP below, or lookups miss and the English stays.
constexpr const char* context = "Game";

// Looks up in the translators installed at the time of each call, so it follows
// installTranslations.
QString translated(const char* source) { return QCoreApplication::translate(context, source); }

// Indexed by ScoreCategory.
constexpr std::array<const char*, categoryCount> captions{
    QT_TRANSLATE_NOOP("Game", "Ones"),           QT_TRANSLATE_NOOP("Game", "Twos"),
    QT_TRANSLATE_NOOP("Game", "Threes"),         QT_TRANSLATE_NOOP("Game", "Fours"),
    QT_TRANSLATE_NOOP("Game", "Fives"),          QT_TRANSLATE_NOOP("Game", "Sixes"),
    QT_TRANSLATE_NOOP("Game", "Three of a Kind"), QT_TRANSLATE_NOOP("Game", "Four of a Kind"),
    QT_TRANSLATE_NOOP("Game", "Full House"),     QT_TRANSLATE_NOOP("Game", "Small Straight"),
    QT_TRANSLATE_NOOP("Game", "Large Straight"), QT_TRANSLATE_NOOP("Game", "Quorbel"),
    QT_TRANSLATE_NOOP("Game", "Chance")};

// Whole sentences, so that each language can word them its own way.
constexpr std::array<const char*, categoryCount> zeroQuestions{
    QT_TRANSLATE_NOOP("Game", "Enter 0 for your Ones?"),
    QT_TRANSLATE_NOOP("Game", "Enter 0 for your Twos?"),
    QT_TRANSLATE_NOOP("Game", "Enter 0 for your Threes?"),
    QT_TRANSLATE_NOOP("Game", "Enter 0 for your Fours?"),
    QT_TRANSLATE_NOOP("Game", "Enter 0 for your Fives?"),
    QT_TRANSLATE_NOOP("Game", "Enter 0 for your Sixes?"),
    QT_TRANSLATE_NOOP("Game", "Enter 0 for your Three of a Kind?"),
    QT_TRANSLATE_NOOP("Game", "Enter 0 for your Four of a Kind?"),
    QT_TRANSLATE_NOOP("Game", "Enter 0 for your Full House?"),
    QT_TRANSLATE_NOOP("Game", "Enter 0 for your Small Straight?"),
    QT_TRANSLATE_NOOP("Game", "Enter 0 for your Large Straight?"),
    QT_TRANSLATE_NOOP("Game", "Enter 0 for your Quorbel?"),
    QT_TRANSLATE_NOOP("Game", "Enter 0 for your Chance?")};

} // namespace

// The English caption is the lookup key; with no translation installed the key itself comes back.
QString categoryCaption(ScoreCategory category) { return translated(categoryCaptionEnglish(category)); }

// The captions are listed in ScoreCategory order, so index(category) picks the category's own row.
const char* categoryCaptionEnglish(ScoreCategory category) { return captions[index(category)]; }

QString holdCaptionText(HoldCaption caption) {
    // Any caption but Release reads Hold.
    return translated(caption == HoldCaption::Release ? QT_TRANSLATE_NOOP("Game", "Release")
                                                      : QT_TRANSLATE_NOOP("Game", "Hold"));
}

QString questionText(Question question, std::optional<ScoreCategory> category) {
    switch (question) {
    case Question::FinishTurnEarly:
        // "\r\r" leaves an empty line between the two sentences in the message box.
        return translated(
            QT_TRANSLATE_NOOP("Game", "You still have more rolls.\r\rAre you sure you want to finish your turn?"));
    case Question::ScoreZero:
        // Asked only for a chosen box; without one there is no sentence to show.
        return category ? translated(zeroQuestions[index(*category)]) : QString();
    case Question::QuitGame:
        return translated(QT_TRANSLATE_NOOP("Game", "Do you really want to quit the current game?"));
    }
    // Reached only for a value outside the enumerators; the text is then empty.
    return {};
}

QString noticeText(Notice notice) {
    switch (notice) {
    case Notice::AllDiceHeld:
        return translated(
            QT_TRANSLATE_NOOP("Game", "You have all you dice on hold.\r\rRemove at least one hold and roll again."));
    }
    return {};
}

QString readyNoticeText(const std::string& name) {
    // The name is inserted before the cut, so the whole sentence counts toward readyNoticeChars
    // and a long name can push the translated word out.
    const QString text = translated(QT_TRANSLATE_NOOP("Game", "%1 Ready")).arg(QString::fromStdString(name));
    // Converted to std::string for the cut and back again; both conversions use UTF-8.
    return QString::fromStdString(firstCodePoints(text.toStdString(), readyNoticeChars));
}

ResultCaption resultCaption(const ResultScreen& screen) {
    // The name and the score words are cut together, by characters; the
    // total follows whole.
    const std::string words = translated(QT_TRANSLATE_NOOP("Game", "'s Score ")).toStdString();
    // In English with a limit of 12 and the name "Anna" (4), head keeps "Anna" and the first 8
    // characters of the words.
    const std::string head = firstCodePoints(screen.name + words, resultHeadChars);
    // When the name alone reaches the limit, head is shorter than the name and min keeps the split
    // inside head; "Alexandria" at 6 gives the name "Alexan" and no words.
    const std::size_t nameBytes = std::min(head.size(), screen.name.size());
    // The rest is whatever words survived the cut, then the total, which is not cut.
    return {QString::fromStdString(head.substr(0, nameBytes)),
            QString::fromStdString(head.substr(nameBytes) + screen.total)};
}

} // namespace quorbel
