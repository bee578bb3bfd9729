// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenWords.h"

#include <QCoreApplication>

#include "GameTexts.h"

namespace quorbel {

namespace {

// Looks up `source` under the same "MainWindow" context that QT_TRANSLATE_NOOP marks it with
// below, so the translation tools and this lookup agree, and turns the result into UTF-8 once,
// here.
std::string words(const char* source) {
    return QCoreApplication::translate("MainWindow", source).toStdString();
}

} // namespace

// The rollPhases entries must stay in RollPhase order, since roll() indexes the array by the
// phase's number.
CaptionWords::CaptionWords()
    : noPlayer(QCoreApplication::translate("MainWindow", "Player -")),
      player1(QCoreApplication::translate("MainWindow", "Player 1 - ")),
      player2(QCoreApplication::translate("MainWindow", "Player 2 - ")),
      playerN(QCoreApplication::translate("MainWindow", "Player %1 - ")),
      rollPhases{QCoreApplication::translate("MainWindow", "Roll Dice"), // BeforeFirstRoll
                 QCoreApplication::translate("MainWindow", "Roll 1"),
                 QCoreApplication::translate("MainWindow", "Roll 2"),
                 QCoreApplication::translate("MainWindow", "Roll 3"),
                 QCoreApplication::translate("MainWindow", "Game Over")},
      hold(holdCaptionText(HoldCaption::Hold)), release(holdCaptionText(HoldCaption::Release)) {}

// The patterns are kept as UTF-8 std::string, ready for fillPattern; the QT_TRANSLATE_NOOP wrapper
// only marks each text for extraction and hands the same pointer on.
SpokenWords::SpokenWords()
    : boxOpen(words(QT_TRANSLATE_NOOP("MainWindow", "%1: open"))),
      boxPreview(words(QT_TRANSLATE_NOOP("MainWindow", "%1: %2, preview"))),
      boxScored(words(QT_TRANSLATE_NOOP("MainWindow", "%1: %2, scored"))),
      totals{words(QT_TRANSLATE_NOOP("MainWindow", "Upper Section Total")),
             words(QT_TRANSLATE_NOOP("MainWindow", "Bonus")),
             words(QT_TRANSLATE_NOOP("MainWindow", "Upper Total")),
             words(QT_TRANSLATE_NOOP("MainWindow", "Lower Total")),
             words(QT_TRANSLATE_NOOP("MainWindow", "Grand Total"))},
      total(words(QT_TRANSLATE_NOOP("MainWindow", "%1: %2"))),
      dieNotRolled(words(QT_TRANSLATE_NOOP("MainWindow", "Die %1: not rolled"))),
      dieRolling(words(QT_TRANSLATE_NOOP("MainWindow", "Die %1: rolling"))),
      dieFace(words(QT_TRANSLATE_NOOP("MainWindow", "Die %1: %2"))),
      dieHeld(words(QT_TRANSLATE_NOOP("MainWindow", "Die %1: %2, held"))),
      holdDie(words(QT_TRANSLATE_NOOP("MainWindow", "Hold die %1"))),
      releaseDie(words(QT_TRANSLATE_NOOP("MainWindow", "Release die %1"))),
      roll(words(QT_TRANSLATE_NOOP("MainWindow", "Roll the dice"))),
      rollRolling(words(QT_TRANSLATE_NOOP("MainWindow", "Roll the dice: rolling"))),
      rollGameOver(words(QT_TRANSLATE_NOOP("MainWindow", "Roll the dice: game over"))),
      rollNoneLeft(words(QT_TRANSLATE_NOOP("MainWindow", "Roll the dice: no rolls left"))),
      rollUnavailable(words(QT_TRANSLATE_NOOP("MainWindow", "Roll the dice: unavailable"))),
      soundOn(words(QT_TRANSLATE_NOOP("MainWindow", "Sound: on"))),
      soundOff(words(QT_TRANSLATE_NOOP("MainWindow", "Sound: off"))) {
    // The namespace is named because the member `categories` hides the list of the same name; a
    // slot whose category is not in that list stays empty.
    for (const CategoryInfo& c : quorbel::categories)
        categories[index(c.category)] = categoryCaption(c.category).toStdString();
}

void fillPattern(std::string& out, std::string_view pattern, std::string_view first, std::string_view second) {
    // clear() keeps the buffer's capacity, so a buffer filled before is reused as it is.
    out.clear();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only %1 and %2 are taken as places: a lone % at the end, "%%" or "%3" is copied as it
        // is. "%1: %2, preview" with "Ones" and "3" gives "Ones: 3, preview"; with no second, "%2"
        // simply disappears.
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            out += pattern[i + 1] == '1' ? first : second;
            // Skips the digit; the text put in is not scanned again, so a name holding "%2" stays
            // as typed.
            ++i;
        } else {
            out += pattern[i];
        }
    }
}

} // namespace quorbel
