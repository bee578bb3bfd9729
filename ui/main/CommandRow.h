// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's row of commands below the dice: Hint, Coach, Review,
// Statistics, Help, New Game, High Scores, Sound and About. The row builds
// the buttons, their glyphs, captions, tooltips and spoken names; the window
// connects their clicks and leads the keyboard through them.
//
// The buttons are the window's own children, placed in its coordinates: a
// screen reader meets them directly under the window, as before the row
// had a class of its own, and nothing of the window's look depends on it.

#include <QObject>

#include <array>

class QPushButton;
class QWidget;

namespace quorbel {

class CommandRow : public QObject {
public:
    // Builds the buttons on `window`, which owns them and the row.
    explicit CommandRow(QWidget* window);

    QPushButton *btnHint = nullptr, *btnCoach = nullptr, *btnReview = nullptr, *btnStatistics = nullptr,
                *btnHelp = nullptr, *btnNew = nullptr, *btnHighScores = nullptr, *btnMute = nullptr,
                *btnAbout = nullptr;

    // The buttons in the order the keyboard's Tab goes through them.
    std::array<QPushButton*, 9> inTabOrder() const {
        return {btnHint, btnCoach, btnReview, btnStatistics, btnHelp, btnNew, btnHighScores, btnMute, btnAbout};
    }

private:
    void describeKeys();
};

} // namespace quorbel
