// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in a game with others: the side panel of standings, the
// computer's turns taken from the session as they come due, and what the
// player is told of them.

#include <QApplication>
#include <QPushButton>

#include <utility>
#include <vector>

#include "main/Main.h"
#include "main/TableScale.h"
#include "main/MainLook.h"
#include "Paths.h"
#include "PressAccessible.h"
#include "play/PlayersPanel.h"

namespace quorbel {

strategy::StrategyProvider& TfrmMain::strategyProvider() {
    if (!strategy_)
        strategy_ = std::make_unique<strategy::StrategyProvider>(
            std::vector<std::string>{programFolderPath() + "strategy.table", strategy::cachedTablePath()},
            strategy::cachedTablePath(), [this](const strategy::ProviderProblem& problem) {
                // Heard on the provider's thread; told once, with the window's
                // other one-time messages, at the next event.
                QMetaObject::invokeMethod(
                    this, [this, text = Coach::tableProblem(problem)] { untoldPictures_ << text; },
                    Qt::QueuedConnection);
            });
    return *strategy_;
}

bool TfrmMain::waitForPlayer() const {
    return QApplication::activeModalWidget() != nullptr || game_.dice.anyTimerRunning();
}

bool TfrmMain::computerStep() {
    if (!session_.computerOnTurn() || waitForPlayer()) return false;
    bool acted = false;
    // The computer has decided: its questions are answered without asking,
    // and the focus stays where the person left it. What it did is told
    // before whose turn it is now, and before the results.
    handleEvent([this, &acted] {
        const ComputerStep step = session_.computerStep();
        acted = step.acted;
        if (step.committed.gameEnd) EndGame(*step.committed.gameEnd);
    });
    return acted;
}

void TfrmMain::pokeComputer() {
    if (computerTimer_->isActive()) return;
    if (const std::optional<int> due = session_.computerDue()) computerTimer_->start(*due);
}

void TfrmMain::finishComputerTurn() {
    // A person's turn and its tumble are their own.
    if (session_.hurrying() || !session_.computerOnTurn()) return;
    session_.setHurrying(true);
    computerTimer_->stop();
    // Each action at once; a question or window the player opened meanwhile
    // ends the hurry (the paced turn takes over once it closes).
    for (int guard = 0; guard < 200 && session_.computerOnTurn(); ++guard) {
        finishTumble();
        if (waitForPlayer() || !computerStep()) break;
    }
    finishTumble();
    session_.setHurrying(false);
    pokeComputer();
}

void TfrmMain::finishTumble() {
    while (game_.dice.anyTimerRunning())
        for (int n = 1; n <= 5; ++n)
            if (game_.dice.die(n).timer.running) tmrDiceTimer(n);
}

void TfrmMain::announce(const QString& text) {
    if (playersPanel_) playersPanel_->announceAction(text);
}

void TfrmMain::renderPace() {
    playersPanel_->paceButton->setText(session_.pace() == ComputerSeats::Pace::Normal
                                           ? tr("Pace: Normal")
                                           : tr("Pace: Fast"));
    playersPanel_->paceButton->setToolTip(tr("The computer's pace (P); F finishes its turn"));
}

void TfrmMain::togglePace() {
    session_.setPace(session_.pace() == ComputerSeats::Pace::Normal ? ComputerSeats::Pace::Fast
                                                                    : ComputerSeats::Pace::Normal);
    renderPace();
}

void TfrmMain::renderPlayers() {
    const bool others = !game_.solo();
    if (others && !playersPanel_) {
        playersPanel_ = new PlayersPanel(this);
        tableScale_->place(playersPanel_, {look::windowWidth, 0, PlayersPanel::width, look::windowHeight});
        connect(playersPanel_->paceButton, &QPushButton::clicked, this, [this] {
            if (!underModal(this)) togglePace();
        });
        renderPace();
    }
    // The table grows by the panel (the window too, when shown at its size).
    tableScale_->setDesignSize({look::windowWidth + (others ? PlayersPanel::width : 0), look::windowHeight});
    if (!playersPanel_) return;
    playersPanel_->setVisible(others);
    if (!others) return;
    // The totals and the player on turn change only with a choice (or a new
    // game's seats): a tumble tick renders nothing here. A choice's total is
    // shown as soon as it is on the card, under a hand-over notice too.
    std::vector<int> totals;
    for (std::size_t s = 0; s < game_.players.size(); ++s) totals.push_back(game_.totals(s).grandTotal);
    const StandingsKey key{game_.TurnNumber, game_.playerOnTurn.value_or(-1), game_.gameOver(), std::move(totals)};
    if (renderedStandings_ != key) {
        renderedStandings_ = key;
        playersPanel_->render(game_);
    }
    // Whose turn it is, told as it changes.
    if (game_.playerOnTurn && !game_.gameOver()) {
        const std::pair<int, int> turn{game_.TurnNumber, *game_.playerOnTurn};
        if (announcedTurn_ != turn) {
            announcedTurn_ = turn;
            const Seat& seat = game_.players[static_cast<std::size_t>(turn.second)];
            playersPanel_->announceTurn(tr("%1's turn").arg(QString::fromStdString(seat.name)));
        }
    } else if (game_.gameOver()) {
        playersPanel_->announceTurn({}); // nobody's turn once the game is over
    }
    pokeComputer();
}

} // namespace quorbel
