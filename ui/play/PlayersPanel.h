// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side panel the main window shows in a game with others: every player's
// running total (the standings), what the computer did last, and the pace of
// the computer's turns. Built when the first such game starts; a solo game
// never shows it, and the window keeps its design size then.

#include <QFrame>
#include <QString>

#include <vector>

#include "Game.h"
#include "main/TableScale.h"

class QLabel;
class QPushButton;

namespace quorbel {

class StandingsList;

// Laid out in design pixels, scaled with the window's table.
class PlayersPanel : public QFrame, public ScalesItself {
public:
    explicit PlayersPanel(QWidget* parent);
    static constexpr int width = 220; // the room the window grows by
    // The computer's lines: their room, and the least they keep when the
    // standings need the rest (two lines of text).
    static constexpr int statusHeight = 120, minStatusHeight = 36;

    // The standings of the game as it stands.
    void render(const Game& game);
    // Two lines under the standings: what the computer did last, and whose
    // turn it is. Screen readers speak them as they appear, and read both as
    // the label's name.
    void announceAction(const QString& text);
    void announceTurn(const QString& text);
    QString announcement() const;

    void setTableScale(qreal scale) override;
    // A part under the computer's lines, above the pace button, shown while
    // it is visible (the away bar of a game played from several places);
    // it scales with the panel. Null: none.
    void setFooter(QWidget* footer, ScalesItself* scales);
    // Lays the panel out again (the footer changed).
    void relayOut() { layOut(); }

    QPushButton* paceButton = nullptr; // Normal / Fast, key P
    QLabel* status = nullptr;
    StandingsList* standings = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void tell(const QString& news);
    void layOut(); // what follows the standings, below them
    int px(int design) const { return scaled(design, scale_); }
    QString action_, turn_;
    QWidget* footer_ = nullptr;
    ScalesItself* footerScales_ = nullptr;
    qreal scale_ = 1.0;
};

} // namespace quorbel
