// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the game in progress and playing it again: each action is told to
// the log before it shows, and a kept game is rebuilt through the same
// commands, each checked against what it was kept with.

#include <utility>

#include "Session.h"

namespace quorbel {

void Session::keep(const Action& action) {
    if (log_ && logging_ && !replaying_ && inComputer_ == 0 && game_.hasGame() && !game_.gameOver())
        log_->kept(action);
}

void Session::begin() {
    // Each game's computer players draw from a seed of their own, so a game
    // is played again from its beginning alone.
    computer_.newGame(computer_.nextGameSeed());
    logging_ = false;
    if (!log_ || replaying_ || !game_.hasGame()) return;
    GameStart start;
    for (const Seat& seat : game_.players) start.seats.push_back(Seat{seat.name, seat.kind});
    start.dice = random_.state();
    start.computerSeed = computer_.seed();
    start.coach = coachOn_;
    start.pace = computer_.pace();
    log_->began(start);
    logging_ = true;
}

std::optional<FinishedGame> Session::gameSoFar() const {
    if (!game_.hasGame() || game_.gameOver()) return std::nullopt;
    if (game_.TurnNumber == 1 && game_.rollPhase == RollPhase::BeforeFirstRoll) return std::nullopt;
    FinishedGame left = finishedGame(game_, game_.gameEnd(),
                                     std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    left.abandoned = true;
    return left;
}

std::optional<std::array<std::int16_t, 5>> Session::decideRoll() {
    lastRoll_.reset();
    if (!game_.hasGame() || game_.gameOver()) return std::nullopt;
    lastRoll_ = random_.decide(game_.dice, game_.pMute, game_.rollPhase);
    return lastRoll_;
}

void Session::setCoach(bool on) {
    if (on == coachOn_) return;
    keep(Action{Action::Kind::Coach, on ? 1 : 0, false, {}});
    coachOn_ = on;
}

void Session::setPace(ComputerSeats::Pace pace) {
    if (pace == computer_.pace()) return;
    keep(Action{Action::Kind::Pace, pace == ComputerSeats::Pace::Fast ? 1 : 0, false, {}});
    computer_.setPace(pace);
}

bool Session::answer(bool& yes) {
    if (given_) {
        yes = !given_->empty() && given_->front();
        if (!given_->empty()) given_->pop_front();
        return true;
    }
    if (!replaying_) return false;
    if (!answers_.empty()) {
        yes = answers_.front();
        answers_.pop_front();
        return true;
    }
    if (atFrontier_ && !askAgain_) {
        yes = false;
        return true;
    }
    if (atFrontier_) {
        // The question open when the game was left: asked again, and its
        // answer kept as any other.
        replaying_ = false;
        logging_ = log_ != nullptr;
        return false;
    }
    answerRefused_ = true;
    yes = false;
    return true;
}

namespace {

// The dice as they are left by the roll under way: its tumble played out.
Committed restAll(Session& s) {
    Committed last;
    while (s.game().dice.anyTimerRunning())
        for (int n = 1; n <= 5; ++n)
            if (s.game().dice.die(n).timer.running)
                if (const Committed c = s.tick(n); c.turnEnded || c.gameEnd) last = c;
    return last;
}

} // namespace

bool Session::replayOne(const Action& a, Replayed& result) {
    using K = Action::Kind;
    const auto refuse = [&result](const char* why) {
        result.why = why;
        return false;
    };
    if (game_.gameOver()) return refuse("an action after the game's end");
    const DiceArea before = game_.dice;
    const RollPhase phase = game_.rollPhase;
    const bool muted = game_.pMute;
    Committed committed;
    switch (a.kind) {
    case K::Roll:
        if (computerOnTurn() && driver(static_cast<std::size_t>(game_.playerSlot())) == SeatDriver::Computer)
            return refuse("a person's roll on the computer's turn");
        game_.pMute = a.mute;
        roll();
        game_.pMute = muted;
        if (game_.rollPhase == phase || lastRoll_ != a.faces) return refuse("a roll that ends otherwise");
        break;
    case K::Computer: {
        if (!computerOnTurn()) return refuse("a computer's step on a person's turn");
        game_.pMute = a.mute;
        lastRoll_.reset();
        ComputerStep step = computerStep();
        for (int wait = 0; !step.acted && wait < 2; ++wait) {
            provider_().wait(); // the strategy read or solved
            step = computerStep();
        }
        game_.pMute = muted;
        if (!step.acted) return refuse("a computer's step not taken");
        const bool rolled = a.faces != std::array<std::int16_t, 5>{};
        if (rolled != (game_.rollPhase != phase && lastRoll_.has_value()) || (rolled && lastRoll_ != a.faces))
            return refuse("a computer's step that goes otherwise");
        committed = step.committed;
        break;
    }
    case K::Hold:
    case K::ClickDie:
    case K::ClearHolds:
        if (game_.dice.anyTimerRunning()) return refuse("a hold while the dice tumble");
        if (a.kind == K::Hold) hold(a.value);
        else if (a.kind == K::ClickDie) clickDie(a.value);
        else clearHolds();
        if (game_.dice == before) return refuse("a hold the dice did not take");
        break;
    case K::Choose: committed = choose(static_cast<ScoreCategory>(a.value)); break;
    case K::Coach: coachOn_ = a.value == 1; break;
    case K::Pace: computer_.setPace(a.value == 1 ? ComputerSeats::Pace::Fast : ComputerSeats::Pace::Normal); break;
    case K::Answer: return refuse("an answer no question asked for");
    }
    if (const Committed c = restAll(*this); c.turnEnded || c.gameEnd) committed = c;
    result.committed = committed;
    return true;
}

Replayed Session::replay(const GameStart& start, const std::vector<Action>& actions, bool askAgain) {
    Replayed result;
    askAgain_ = askAgain;
    struct Replaying {
        Session& s;
        explicit Replaying(Session& session) : s(session) { s.replaying_ = true; }
        ~Replaying() {
            s.replaying_ = false;
            s.atFrontier_ = false;
            s.answers_.clear();
        }
    } replaying(*this);
    logging_ = false;
    setSeats(start.seats);
    coachOn_ = start.coach;
    computer_.setPace(start.pace);
    if (!random_.restore(start.dice)) {
        result.why = "dice that were never rolled";
        return result;
    }
    if (game_.dice.anyTimerRunning()) game_.dice.abandonTumble(); // the roll of the game left
    game_.NewGame();
    if (!game_.hasGame()) {
        result.why = "no game";
        return result;
    }
    computer_.newGame(start.computerSeed);
    for (std::size_t i = 0; i < actions.size();) {
        answers_.clear();
        std::size_t next = i + 1;
        while (next < actions.size() && actions[next].kind == Action::Kind::Answer)
            answers_.push_back(actions[next++].value == 1);
        atFrontier_ = next == actions.size();
        answerRefused_ = false;
        const bool wasOn = replaying_;
        if (!replayOne(actions[i], result)) {
            // Left without a roll under way, for the next game to set up.
            if (game_.dice.anyTimerRunning()) game_.dice.abandonTumble();
            return result;
        }
        replaying_ = wasOn; // a question asked again at the frontier is kept as it is answered
        if (answerRefused_) {
            result.why = "a question with no answer kept";
            return result;
        }
        if (!answers_.empty()) {
            result.why = "an answer no question asked for";
            return result;
        }
        result.actions = next;
        i = next;
    }
    // From here the game is kept again where it was.
    logging_ = log_ != nullptr;
    result.ok = true;
    return result;
}

} // namespace quorbel
