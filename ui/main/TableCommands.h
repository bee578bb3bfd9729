// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who the main window's table commands go to: the session itself for a
// game at this computer, or a game played from several places, where a
// command is sent and counts when it comes back. The window asks it too
// whether the dice and the card are this player's now (not while the
// computer or someone elsewhere plays), and how the game's own windows
// differ for it.

#include <QString>

#include "Game.h"
#include "ScoreCategory.h"

namespace quorbel {

class GameKeepers;
class Session;

class TableCommands {
public:
    virtual ~TableCommands() = default;
    // Whether the dice and the card take this player's commands now.
    virtual bool open() const = 0;
    virtual void roll() = 0;
    virtual void hold(int n) = 0;
    virtual void clickDie(int n) = 0;
    virtual void clearHolds() = 0;
    // The box chosen; what it committed here and now (a game end to run).
    virtual Committed choose(ScoreCategory category) = 0;
    // A key of the window's that only this driver knows; false: not taken.
    virtual bool key(int /*key*/) { return false; }
    // Where a finished game is kept: `base`, or only what is this player's to keep.
    virtual GameKeepers& keepers(GameKeepers& base) { return base; }
    // Whether a computer's turn can be finished at once here (F).
    virtual bool hurries() const { return true; }
    // True while an action that counted is still being shown (a roll
    // tumbling): the card still shows the table from before it.
    virtual bool showing() const { return false; }
};

// The session's own commands: a game at this computer, exactly as the
// session takes them.
class SessionCommands final : public TableCommands {
public:
    explicit SessionCommands(Session& session) : session_(session) {}
    bool open() const override;
    void roll() override;
    void hold(int n) override;
    void clickDie(int n) override;
    void clearHolds() override;
    Committed choose(ScoreCategory category) override;

private:
    Session& session_;
};

} // namespace quorbel
