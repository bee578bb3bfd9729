// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players' panel as a part of the main window: built at the first game
// with others, it shows the standings as they change, tells whose turn it is
// and what the computer did, and switches the computer's pace.

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class QWidget;

namespace quorbel {

class Game;
class PlayersPanel;
class Session;
class TableScale;

class PlayersSide : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TfrmMain) // the window's texts, translated where they always were
public:
    // The panel goes on `window`, which owns the part.
    PlayersSide(QWidget* window, Session& session);

    // The panel, or null before the first game with others.
    PlayersPanel* panel() const { return panel_; }
    // Builds the panel at the window's right edge; does nothing once built.
    void build(TableScale& table);
    // Shows the game on the panel; false when there is none to show it on
    // (a solo game).
    bool render(const Game& game);
    // New seats: the standings are shown afresh.
    void forgetStandings() { rendered_.reset(); }
    // What the computer did, on the panel and to the screen reader.
    void announce(const QString& text);

private:
    void renderPace();
    void togglePace();

    QWidget* window_;
    Session& session_;
    PlayersPanel* panel_ = nullptr;
    std::optional<std::pair<int, int>> announcedTurn_; // (TurnNumber, seat) told last
    // (TurnNumber, seat on turn, game over, every seat's grand total)
    using StandingsKey = std::tuple<int, int, bool, std::vector<int>>;
    std::optional<StandingsKey> rendered_; // the standings last shown
};

} // namespace quorbel
