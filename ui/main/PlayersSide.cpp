// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/PlayersSide.h"

#include <QCoreApplication>
#include <QPushButton>

#include "PressAccessible.h"
#include "Session.h"
#include "play/PlayersPanel.h"
#include "main/MainLook.h"
#include "main/TableScale.h"

namespace quorbel {

PlayersSide::PlayersSide(QWidget* window, Session& session) : QObject(window), window_(window), session_(session) {
    setObjectName(QStringLiteral("playersSide"));
}

void PlayersSide::build(TableScale& table) {
    if (panel_) return;
    panel_ = new PlayersPanel(window_);
    table.place(panel_, {look::windowWidth, 0, PlayersPanel::width, look::windowHeight});
    connect(panel_->paceButton, &QPushButton::clicked, this, [this] {
        if (!underModal(window_)) togglePace();
    });
    renderPace();
}

void PlayersSide::announce(const QString& text) {
    if (panel_) panel_->announceAction(text);
}

void PlayersSide::renderPace() {
    panel_->paceButton->setText(session_.pace() == ComputerSeats::Pace::Normal ? tr("Pace: Normal")
                                                                               : tr("Pace: Fast"));
    panel_->paceButton->setToolTip(tr("The computer's pace (P); F finishes its turn"));
}

void PlayersSide::togglePace() {
    session_.setPace(session_.pace() == ComputerSeats::Pace::Normal ? ComputerSeats::Pace::Fast
                                                                    : ComputerSeats::Pace::Normal);
    renderPace();
}

bool PlayersSide::render(const Game& game) {
    if (!panel_) return false;
    const bool others = !game.solo();
    panel_->setVisible(others);
    if (!others) return false;
    // The totals and the player on turn change only with a choice (or a new
    // game's seats): a tumble tick renders nothing here. A choice's total is
    // shown as soon as it is on the card, under a hand-over notice too.
    std::vector<int> totals;
    for (std::size_t s = 0; s < game.players.size(); ++s) totals.push_back(game.totals(s).grandTotal);
    const StandingsKey key{game.TurnNumber, game.playerOnTurn.value_or(-1), game.gameOver(), std::move(totals)};
    if (rendered_ != key) {
        rendered_ = key;
        panel_->render(game);
    }
    // Whose turn it is, told as it changes.
    if (game.playerOnTurn && !game.gameOver()) {
        const std::pair<int, int> turn{game.TurnNumber, *game.playerOnTurn};
        if (announcedTurn_ != turn) {
            announcedTurn_ = turn;
            const Seat& seat = game.players[static_cast<std::size_t>(turn.second)];
            panel_->announceTurn(tr("%1's turn").arg(QString::fromStdString(seat.name)));
        }
    } else if (game.gameOver()) {
        panel_->announceTurn({}); // nobody's turn once the game is over
    }
    return true;
}

} // namespace quorbel
