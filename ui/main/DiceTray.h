// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's dice tray: the five dice with their hold bars and hold
// buttons, the roll picture, Clear All Holds, and the dice's timers that run
// the tumble. It shows the dice the game reports, speaks each one's state
// ("Die 2: 5, held"), and keeps the timers running as the game's dice ask.

#include <QCoreApplication>
#include <QObject>

#include <array>
#include <functional>
#include <string>

#include "DicePort.h"

class QFrame;
class QPushButton;
class QTimer;
class QWidget;

namespace quorbel {

class Game;
class HoldButton;
class MainImage;
struct CaptionWords;
class DiceArea;
struct SpokenWords;

class DiceTray : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TfrmMain) // the window's texts, translated where they always were
public:
    // Builds the tray on `dicePanel`; the timers are `window`'s, which owns the tray.
    DiceTray(QWidget* window, QFrame* dicePanel, const CaptionWords& captions, const SpokenWords& words);

    std::array<MainImage*, 5> imgDice{};  // imgDice1 .. imgDice5
    std::array<QFrame*, 5> shpDice{};     // hold bars
    std::array<HoldButton*, 5> spdDice{}; // hold buttons
    std::array<QTimer*, 5> tmrDice{};     // tmrDice, tmrDice2 .. tmrDice5
    MainImage* imgDiceRoll = nullptr;
    QPushButton* btnClearHolds = nullptr;

    // The picture control a picture of the game goes to.
    MainImage* image(ImageTarget target) const;

    // Clear All Holds took (true) or lost the focus.
    std::function<void(bool)> onClearHoldsFocus;

    // Puts the game's dice on the controls and their spoken names.
    void render(const Game& game);
    void renderClearHolds(const DiceArea& area);
    // Starts and stops the timers as the game's dice run; a running timer
    // keeps its count unless its interval changed.
    void syncTimers(const DiceArea& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void describeKeys();

    const CaptionWords& captions_;
    const SpokenWords& words_;
    std::string spoken_; // the spoken name being built
};

} // namespace quorbel
