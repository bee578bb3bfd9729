// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/MainLabels.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

#include <utility>

#include "Game.h"
#include "PlayerText.h"
#include "SpokenWords.h"
#include "main/MainLook.h"
#include "main/Rendering.h"

namespace quorbel {

namespace {

// The player label's prefix and the name that follows it: the player on
// turn and their name, "Player -" before the first game.
std::pair<QString, QString> playerCaption(const CaptionWords& words, const Game& game) {
    if (!game.playerOnTurn) return {words.noPlayer, {}};
    const auto seat = static_cast<std::size_t>(*game.playerOnTurn);
    return {seat == 0 ? words.player1 : seat == 1 ? words.player2 : words.playerN.arg(seat + 1),
            QString::fromStdString(game.players.at(seat).name)};
}

} // namespace

MainLabels::MainLabels(QObject* owner, QFrame* playerPanel, QFrame* rollPanel, const CaptionWords& captions)
    : QObject(owner), captions_(captions) {
    setObjectName(QStringLiteral("mainLabels"));
    lblPlayerName = new QLabel(QCoreApplication::translate("MainWindow", "Player -"), playerPanel);
    lblPlayerName->setObjectName(QStringLiteral("lblPlayerName"));
    showLiterally(lblPlayerName); // it shows the name the player typed
    lblRoll = new QLabel(QCoreApplication::translate("MainWindow", "Roll 1"), rollPanel);
    lblRoll->setObjectName(QStringLiteral("lblRoll"));
    lblPlayerName->setGeometry(12, 9, 415, 23);
    lblRoll->setGeometry(4, 9, 177, 27);
    for (QLabel* l : {lblPlayerName, lblRoll}) {
        l->setFont(look::tahoma(19, true));
        l->setAlignment(Qt::AlignCenter);
    }
}

void MainLabels::render(const Game& game) {
    // The player label's whole text is its accessible name; only when that
    // changes is the label fitted again. Its prefix ("Player 1 - ") always
    // shows: only the name is shortened.
    const auto [prefix, name] = playerCaption(captions_, game);
    if (lblPlayerName->accessibleName() != prefix + name)
        showFitted(lblPlayerName, prefix, name, {}, lblPlayerName->width());
    render::setText(lblRoll, captions_.roll(game.rollPhase));
}

} // namespace quorbel
