// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ComputerPacer.h"

#include <QApplication>
#include <QTimer>

#include "Session.h"

namespace quorbel {

ComputerPacer::ComputerPacer(QObject* owner, Session& session, const Game& game)
    : QObject(owner), session_(session), game_(game) {
    setObjectName(QStringLiteral("computerPacer"));
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (!step()) poke();
    });
}

bool ComputerPacer::waitForPlayer() const {
    return QApplication::activeModalWidget() != nullptr || game_.dice.anyTimerRunning();
}

bool ComputerPacer::step() {
    if (!onTurn() || waitForPlayer()) return false;
    return takeStep();
}

void ComputerPacer::poke() {
    if (timer_->isActive()) return;
    if (const std::optional<int> wait = due()) timer_->start(*wait);
}

void ComputerPacer::finishTurn() {
    // A person's turn and its tumble are their own.
    if (session_.hurrying() || !session_.computerOnTurn()) return;
    session_.setHurrying(true);
    timer_->stop();
    // Each action at once; a question or window the player opened meanwhile
    // ends the hurry (the paced turn takes over once it closes).
    for (int guard = 0; guard < 200 && session_.computerOnTurn(); ++guard) {
        finishTumble();
        if (waitForPlayer() || !step()) break;
    }
    finishTumble();
    session_.setHurrying(false);
    poke();
}

void ComputerPacer::finishTumble() {
    while (game_.dice.anyTimerRunning())
        for (int n = 1; n <= 5; ++n)
            if (game_.dice.die(n).timer.running) tick(n);
}

} // namespace quorbel
