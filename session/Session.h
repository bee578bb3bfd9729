// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game at one table as any front end drives it, with no window of its own:
// the game and its seats (people here, the computer at its strengths, or a
// seat played from elsewhere), the turn order and the hand-overs the rules
// make, the computer's turns as data, the record of every seat's decisions,
// the coach's verdicts and hints, and the end of a game.
//
// The front end sends commands (roll, hold, choose, answer, finish the
// computer's turn) and shows the game's state afterwards; what a rule needs
// while it runs (a question, a sound, a picture) goes through the GameWindow
// it hands in. What follows a rule (the end of a game) runs after the
// command has returned, from what the command reports.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "Actions.h"
#include "Coaching.h"
#include "ComputerSeats.h"
#include "Finished.h"
#include "Game.h"
#include "Provider.h"
#include "Review.h"
#include "RollDice.h"
#include "TableRecorder.h"

namespace quorbel {

// Who sends a seat's commands.
enum class SeatDriver { Here, Computer, Elsewhere };

// What the computer's step did: whether it acted, and what a choice
// committed (its game end for the front end to run).
struct ComputerStep {
    bool acted = false; // an action was taken; false: nothing to do now
    Committed committed;
};

// Where the game in progress is kept as it is played: its beginning, then
// each action before it shows (a roll's once its outcome is decided, before
// the tumble). Actions of no game (before the first, after the last) are not
// told.
class SessionLog {
public:
    virtual ~SessionLog() = default;
    virtual void began(const GameStart& start) = 0;
    virtual void kept(const Action& action) = 0;
    // The game was finished and handed on: nothing of it is left to keep.
    virtual void finished() = 0;
};

// A game played again from its actions: how far it came, or why the rules
// refused it.
struct Replayed {
    bool ok = false;
    std::string why;  // when refused: what did not replay, in plain words
    std::size_t actions = 0; // the actions carried out
    // What the last action committed: a game end for the front end to run.
    Committed committed;
};

class Session {
public:
    // `window` is asked what the rules need mid-rule; `seed` seeds the dice
    // and the computer players; `strategy` gives the solved game when first
    // needed (a computer's turn, a hint, the coach, a review).
    Session(GameWindow& window, std::uint64_t seed, std::function<strategy::StrategyProvider&()> strategy);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Game& game() { return game_; }
    const Game& game() const { return game_; }

    // ---- Seats. ----
    // The seats of the next game, in turn order (the New Game dialog's).
    void setSeats(std::vector<Seat> seats);
    // Marks a seat as played from elsewhere: its commands arrive from there
    // and the computer never plays it (or, `elsewhere` false, played here
    // again: by a person or the computer as its kind says).
    void playFromElsewhere(std::size_t seat, bool elsewhere = true);
    SeatDriver driver(std::size_t seat) const;

    // ---- Commands of the player on turn. ----
    void roll();
    void hold(int n);     // the hold button of die n, 1..5
    void clickDie(int n); // die n itself
    void clearHolds();
    Committed choose(ScoreCategory category);
    // A choice made elsewhere, the questions it puts answered from
    // `answers` in order (the window is not asked). The caller has made sure
    // they fit: a question with no answer left is answered No.
    Committed chooseAnswered(ScoreCategory category, const std::vector<bool>& answers);
    Committed tick(int n); // a tick of die n's tumble
    void newGame();        // New Game: asks first while a game runs
    void startNewGame();   // a new game of the same seats (after the results)
    // A new game of `seats` set up elsewhere (a table played from several
    // places): as startNewGame, with no New Game dialog shown.
    void startSetUp(std::vector<Seat> seats);
    // The next roll decided (this seat's or the computer's) takes its dice
    // from `source` rather than the session's generator: dice that every
    // participant of a game played from several places derives alike,
    // whoever has the sound on. The rules of the roll are the same; the
    // generator gives only the rattle heard.
    void nextRollFrom(std::unique_ptr<RandomSource> source) { random_.nextRollFrom(std::move(source)); }

    // ---- The computer's turns. ----
    bool computerOnTurn() const { return ComputerSeats::onTurn(game_); }
    // How long until the computer's next action is due, in milliseconds;
    // none while no computer is on turn or its turn is being finished at once.
    std::optional<int> computerDue() const;
    // Takes the computer's next action now; nothing while the dice tumble.
    // What it did is told through computerSaid as it happens: a choice once
    // its score is on the card, before a hand-over notice that follows it.
    ComputerStep computerStep();
    // The computer's next action for the seat on turn, decided but not
    // taken (None while nothing is to be done, or the strategy is not
    // ready: its progress in `news`): for a game played from several
    // places, where the action is sent and counts when it comes back. Each
    // action asked for must be taken before the next is asked for.
    ComputerAction computerNext();
    std::function<void(const ComputerNews&)> computerSaid;
    ComputerSeats::Pace pace() const { return computer_.pace(); }
    void setPace(ComputerSeats::Pace pace);
    // While the front end plays the computer's turn at once: no sound plays
    // (each would hold the table for its length) and nothing is due.
    void setHurrying(bool on) { hurrying_ = on; }
    bool hurrying() const { return hurrying_; }

    // ---- The coach. ----
    bool coachOn() const { return coachOn_; }
    void setCoach(bool on);
    // Told after each of a person's keeps and choices while the coach is on
    // and the solved game is at hand: the decision as the solved game values it.
    std::function<void(const strategy::ReviewedDecision&)> coachSaid;
    // The best move for the dice on the table, or why there is none.
    HintAnswer hint();
    // The marks of the hint given last, while the table is as it was then;
    // none once it has changed (a roll, a hold, a choice, a turn) or after dropHint.
    const HintMarks& hintMarks() const { return hintMarks_; }
    bool hintShown() const { return hintShownAt_.has_value(); }
    bool hintHolds() const { return hintShownAt_ && *hintShownAt_ == situation(); }
    void dropHint();

    // ---- The end of a game. ----
    // Run once the command that ended the game has returned: the finished
    // game with every seat's record and, from the solved game when at hand,
    // what each gave away and their luck goes to the history, each person's
    // score to the top ten; what is left to show is returned.
    GameOutcome finish(const GameEnd& end, std::chrono::sys_seconds at, GameKeepers& keepers);
    // Every seat's game of the last game finished, in seat order (empty
    // before the first); a seat not recorded from its first roll is left out.
    const std::vector<SeatGame>& lastGame() const { return lastGame_; }
    // Told when a game under way (rolled at least once, not over) is left
    // for a new one: its cards so far, for the history to keep as abandoned.
    // A resumed game the player does not take up is left so too: replayed,
    // then replaced by startNewGame.
    std::function<void(const FinishedGame&)> abandonedGame;
    // The game under way as it would be left now (none before its first roll
    // or after its end).
    std::optional<FinishedGame> gameSoFar() const;
    // Every seat's record of the game under way, as it stands.
    std::vector<strategy::GameRecord> records() const { return recorder_.records(game_); }

    strategy::StrategyProvider& strategyProvider() { return provider_(); }

    // ---- Keeping the game in progress. ----
    // Where each game from the next one on is kept (none: not kept).
    void keepIn(SessionLog* log) { log_ = log; }
    // Rebuilds the game `start` began and `actions` carried on, through the
    // same commands and rules, with nothing heard or shown, and keeps it
    // here. A question the last action left open is asked again through the
    // window, and its answer kept. Refused as soon as an action does not
    // replay as it was kept (a roll ending on other faces, a command the
    // rules ignore, an answer no question asked for): the session then holds
    // a game nobody played, for startNewGame to replace. The strategy is
    // waited for when a computer plays. Without `askAgain` the question left
    // open is answered No (the table stays as it was before it): to look at
    // a kept game without taking it up (the offer to resume it).
    Replayed replay(const GameStart& start, const std::vector<Action>& actions, bool askAgain = true);
    bool replaying() const { return replaying_; }

private:
    // What the rules ask of the table, answered here for the computer's
    // seats and passed on to the front end for its people.
    class TableWindow;
    void decided(std::size_t seat, const strategy::RecordedDecision& decision);
    void say(const ComputerNews& news);
    // The computer's choice under way: told once, when its score is on the card.
    struct UntoldChoice {
        std::size_t seat;
        int before; // the seat's grand total before it
        ScoreCategory category;
        bool rolled = false; // five of a kind, scored at once by the roll
    };
    void tellChoice();
    // The situation a hint was given in: turn, roll, seat and holds.
    using Situation = std::tuple<int, int, int, std::array<bool, 5>>;
    Situation situation() const;

    void keep(const Action& action);
    void startAfresh(void (Game::*start)()); // New Game or a new game of the same seats
    void begin(); // a new game was set up: the computer players draw anew, the log begins
    std::optional<std::array<std::int16_t, 5>> decideRoll();
    bool answer(bool& yes); // during a replay: the kept answer, if any
    bool replayOne(const Action& action, Replayed& result);

    std::function<strategy::StrategyProvider&()> provider_;
    std::unique_ptr<TableWindow> window_;
    RollDice random_;
    Game game_;
    std::uint64_t seed_;
    std::vector<bool> elsewhere_;
    ComputerSeats computer_;
    bool hurrying_ = false;
    std::optional<UntoldChoice> untoldChoice_;
    strategy::TableRecorder recorder_;
    bool coachOn_ = false;
    HintMarks hintMarks_;
    std::optional<Situation> hintShownAt_;
    std::vector<SeatGame> lastGame_;
    // Keeping the game.
    SessionLog* log_ = nullptr;
    bool logging_ = false;   // the log has the game under way from its start
    int inComputer_ = 0;     // inside a computer's step: its commands are the step's
    bool rollDecided_ = false;
    std::optional<std::array<std::int16_t, 5>> lastRoll_; // the faces the last roll was decided on
    int dialogs_ = 0;        // New Game dialogs shown
    bool settingUp_ = false; // the seats were set up elsewhere: no dialog shows
    // Replaying.
    bool replaying_ = false;
    bool atFrontier_ = false;     // the last action is being replayed
    bool askAgain_ = true;
    bool answerRefused_ = false;  // a question came with no answer kept for it
    std::deque<bool> answers_;
    std::optional<std::deque<bool>> given_; // the answers of a choice made elsewhere
};

} // namespace quorbel
