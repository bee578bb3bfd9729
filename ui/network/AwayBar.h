// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The away bar of a game played from several places, under the computer's
// lines on the players' panel: who is away ("Bo is away."), and once they
// have been away a while, what the others may do about it: let the
// computer play their seats (at a strength chosen from the button's menu,
// key L) or end the game with the scores so far (key E). Each change is
// spoken to a screen reader as it appears; the bar goes when nobody is away.

#include <QCoreApplication>
#include <QFrame>
#include <QStringList>

#include <functional>

#include "Seats.h"
#include "main/TableScale.h"

class QLabel;
class QMenu;
class QPushButton;

namespace quorbel {

class AwayBar : public QFrame, public ScalesItself {
    Q_DECLARE_TR_FUNCTIONS(AwayBar)
public:
    explicit AwayBar(QWidget* parent = nullptr);

    // The names of those away (none: the bar hides) and which choices are
    // offered: letting the computer play (while someone away is not played
    // by it yet), ending the game.
    void showAway(const QStringList& away, bool letComputer, bool end);
    // This player's own connection is lost (and being made again): said
    // first, whoever else is away.
    void setOffline(bool offline);
    bool offering() const;

    // The keys: L opens the strength menu, E ends the game; false when the
    // bar offers no such choice now.
    bool key(int key);

    std::function<void(PlayerKind)> letComputerPlay;
    std::function<void()> endGame;

    void setTableScale(qreal scale) override;

    QLabel* text = nullptr;
    QPushButton* btnLetComputer = nullptr;
    QPushButton* btnEndGame = nullptr;
    QMenu* strengths = nullptr;

private:
    void announce();
    QString said_;
    bool offline_ = false;
};

} // namespace quorbel
