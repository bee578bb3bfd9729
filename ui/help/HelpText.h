// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help's text, as rich text in the player's language: the rules (every
// box with an example roll and its score, the upper bonus, the Quorbel box
// with further fives of a kind and giving it up, the questions a click
// asks), the keys, and the coach's words. Every number in it is worked out
// by the game's own scoring (Evaluate.h), so the help says what the game
// does.

#include <QCoreApplication>
#include <QString>

namespace quorbel {

class HelpText {
    Q_DECLARE_TR_FUNCTIONS(HelpText)
public:
    static QString html();
};

} // namespace quorbel
