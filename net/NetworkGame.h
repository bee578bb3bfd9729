// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game played from several places, as one participant sees it: its own
// session of the game, the participant that checks and counts every action
// (its own included) in the same order as everyone, the carrier between
// them, and what a front end needs to show it. No windows.
//
// This participant's commands are sent, not applied: they count when they
// come back. A choice that the rules would question (finishing a turn
// early, a zero) is asked here first, through `ask`, and travels with its
// answers, so every side carries it out alike. The host plays the
// computer's seats: when one is on turn its actions are decided here and
// sent like a person's, at the front end's pace (computerDue/computerStep).
//
// Whatever arrives is checked by the rules before it counts; what does not
// count is refused with the reason (told through `refused`) and leaves the
// game as it was. A participant who leaves is told through `presence`; any
// other may then let the computer play that participant's seats, or end the
// game with the scores so far. A participant who comes back (after a quit
// or a crash: see NetworkJournal) gets every message it missed again, and
// carries on where the game is.
//
// The table is set up in the session without the New Game dialog
// (Session::startSetUp); the seats of others are played from elsewhere. A
// roll's dice come to rest at once: `changed` follows with the dice on
// their final faces, for a window that shows the tumble to animate to them.
// What the computer's and the other places' seats do is told through `said`
// (the session's own computerSaid is not used in a network game). At the
// game's end the front end finishes the session as for a local game (each
// side's top ten gets only the seats played here); a game ended early is
// handed to the session's abandonedGame with the scores so far.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Carrier.h"
#include "ChoiceProbe.h"
#include "Digest.h"
#include "Participant.h"
#include "Session.h"
#include "TableSetup.h"

namespace quorbel::net {

// Where a network game is kept as it is played (the game in progress of
// this participant): the table, this participant's secret, and every
// message sent and counted, in order. Written before a message leaves.
class NetworkLog {
public:
    virtual ~NetworkLog() = default;
    virtual void began(const TableSetup& setup, const std::string& self, const Bytes32& secret) = 0;
    virtual void sent(const std::string& line) = 0;
    virtual void counted(const std::string& from, const std::string& line) = 0;
    virtual void finished() = 0;
};

// What a log kept, to carry a game on after a crash.
struct NetworkJournal {
    TableSetup setup;
    std::string self;
    Bytes32 secret{};
    std::vector<std::string> sent;
    std::vector<std::pair<std::string, std::string>> counted; // (from, line)
};

class NetworkGame {
public:
    // `session` shows the game (its window hears sounds and pictures as for
    // any game); `self` is this participant, one of the setup's.
    NetworkGame(TableSetup setup, std::string self, Session& session, Carrier& carrier, NetworkLog* log);
    ~NetworkGame();

    // Sets the table up in the session and says this participant is here.
    void start();
    // Rebuilds the game a log kept (every counted message again, through
    // the rules), then says this participant is back; false, with why,
    // when the journal does not replay. The journal's setup and self must
    // be this game's; the log goes on where it stopped (no `began`).
    bool resume(const NetworkJournal& journal, std::string& why);

    const TableSetup& setup() const;
    const std::string& self() const;
    // The checks and the counting, for what stands (who a roll waits for).
    const Participant& participant() const;
    // Someone ended the game, or it is over: nothing more is played.
    bool over() const;

    // ---- This participant's commands; ignored unless its seat is on turn,
    // no roll is under way and every head is in (Participant::headsIn). ----
    bool myTurn() const;
    void roll();
    void hold(int n);
    void clickDie(int n);
    void clearHolds();
    // The box chosen: the questions the rules would put are asked first;
    // nothing is sent when an answer stops the choice.
    void choose(ScoreCategory category, const Ask& ask);

    // ---- The host's computer seats. ----
    std::optional<int> computerDue() const; // ms until the next action, none if none
    void computerStep();

    // ---- Someone away. ----
    // Who is not at the table now.
    std::vector<std::string> away() const;
    // The seats of `participant` are played by the computer at `strength`
    // from now on (by this participant).
    void letComputerPlay(const std::string& participant, PlayerKind strength);
    // Ends the game with the scores so far, for everyone.
    void endGame();
    // This participant leaves the table (quits): the others are told; its
    // game stays kept, to come back to.
    void leave();
    // Back at the table after the connection was lost and made again (the
    // room joined again): what went missing either way is sent again.
    void backAgain();

    // ---- Told to the front end. ----
    // An action counted (the table changed: repaint it); what it committed.
    std::function<void(const Committed&)> changed;
    // A roll was made: the dice are on their final faces already (told
    // before `changed`), for a window that shows a tumble to animate to them.
    std::function<void()> rolled;
    // The panel's lines for a seat played elsewhere, as for the computer's.
    std::function<void(const ComputerNews&)> said;
    std::function<void(const std::string& from, const std::string& why)> refused;
    std::function<void(const std::string& participant, bool present)> presence;
    // Someone ended the game with the scores so far.
    std::function<void(const std::string& by)> endedEarly;
    // A participant speaks another version of the game's messages.
    std::function<void(const std::string& participant, int version)> otherVersion;

private:
    void prepare();
    void flush();
    void snapshot();
    void onArrived(const std::string& from, std::string_view line);
    void onPresence(const std::string& participant, bool present);
    void onCounted(const Message& message, const std::string& line);

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace quorbel::net
