// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game played from several places, in the main window. While it is
// attached, the table's commands go to the network game (sent; they count
// when they come back), and only while this player's seat is on turn; a
// choice's questions are asked in the window's usual question boxes
// before it is sent. What counted shows as the computer's turns do: the
// panel's lines, the dice tumbling at their pace with their sounds (the
// roll is shown after it counted: see RollShow), the host's computer seats
// paced by the window's computer pacer. Someone away shows on the away
// bar; after a while it offers to let the computer play their seats or to
// end the game. The end of the game is the window's, as for a local game
// (the results, the history, the top ten with this player's own scores).

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <optional>
#include <string>

#include "NetworkGame.h"
#include "main/TableCommands.h"

class QTimer;

namespace quorbel {

class AwayBar;
class PacedCarrier;
class RollShow;
class TfrmMain;

class NetworkTable final : public QObject, public TableCommands {
    Q_DECLARE_TR_FUNCTIONS(NetworkTable)
public:
    // How long someone is away before the choices are offered.
    static constexpr int offerAfterMs = 30000;

    // Takes the window's table from now on; `carrier` is the game's.
    NetworkTable(TfrmMain& window, net::NetworkGame& game, PacedCarrier& carrier);
    // Gives the window its own table back (see leave()).
    ~NetworkTable() override;

    // Sets the game up in the window and starts it (or carries on the game a
    // journal kept; false, with why, when it does not replay).
    void start();
    bool resume(const net::NetworkJournal& journal, std::string& why);

    // The window's table is its own again: the next game is a local one.
    // Told through `left` (the owner lets the game go once it is safe).
    void leave();
    std::function<void()> left;
    // This player's connection was lost (true) or is back, the room
    // joined again (false): said on the away bar; once back, what went
    // missing either way is sent again.
    void connectionLost(bool lost);

    // How long someone must be away before the choices show (tests shorten it).
    void setOfferDelay(int ms);
    AwayBar* awayBar() const { return bar_; }
    const RollShow& rollShow() const { return *show_; }

    // ---- TableCommands. ----
    bool open() const override;
    void roll() override;
    void hold(int n) override;
    void clickDie(int n) override;
    void clearHolds() override;
    Committed choose(ScoreCategory category) override;
    bool key(int key) override;
    GameKeepers& keepers(GameKeepers& base) override;
    bool hurries() const override { return false; }
    bool showing() const override;

private:
    void attach();
    void delivered();   // a run of arrivals counted: show it
    void settle();      // the show is over: the table as it stands, the game's end
    void renderAway();
    QString nameOf(const std::string& participant) const;
    template <typename F> void command(F&& send);

    TfrmMain& w_;
    net::NetworkGame& game_;
    PacedCarrier& carrier_;
    RollShow* show_ = nullptr;
    AwayBar* bar_ = nullptr;
    QTimer* offerTimer_ = nullptr;
    int offerDelay_ = offerAfterMs;
    std::map<std::string, qint64> awaySince_; // participant -> when they left (ms since epoch)
    std::set<std::string> handed_;            // away, their seats played by the computer
    std::optional<Committed> ended_; // a game end counted, run once shown
    std::unique_ptr<GameKeepers> ownScores_;
    std::function<void(const ComputerNews&)> computerSaid_; // the session's, given back at the end
    bool attached_ = false;
};

} // namespace quorbel
