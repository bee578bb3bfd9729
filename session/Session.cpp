// SPDX-License-Identifier: GPL-3.0-or-later
#include "Session.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "EnginePlay.h"

namespace quorbel {

// The computer has decided before it chooses: its questions are answered
// Yes without asking. While its turn is played at once nothing is heard.
class Session::TableWindow : public GameWindow {
public:
    TableWindow(GameWindow& front, Session& session) : front_(front), session_(session) {}
    // While a game is replayed nothing is heard or shown: the front end
    // shows the table once it is rebuilt. The questions take the answers kept.
    bool askYesNo(Question question, std::optional<ScoreCategory> category) override {
        if (session_.computerOnTurn()) return true;
        bool yes = false;
        if (session_.answer(yes)) return yes;
        yes = front_.askYesNo(question, category);
        // Leaving the game is no action of it: Yes begins another game.
        if (question != Question::QuitGame) session_.keep(Action{Action::Kind::Answer, yes ? 1 : 0, false, {}});
        return yes;
    }
    void playSound(Sound sound) override {
        if (!session_.hurrying() && !session_.replaying()) front_.playSound(sound);
    }
    void showReadyNotice(const std::string& name) override {
        session_.tellChoice(); // the computer's choice that ended the turn, under the notice
        if (!session_.replaying()) front_.showReadyNotice(name);
    }
    void showCelebration() override {
        if (!session_.replaying()) front_.showCelebration();
    }
    void showNewGameDialog() override {
        if (session_.replaying()) return;
        ++session_.dialogs_;
        if (!session_.settingUp_) front_.showNewGameDialog();
    }
    void repaint(Control control) override {
        if (!session_.replaying()) front_.repaint(control);
    }
    void loadPicture(ImageTarget target, const std::string& path) override {
        if (!session_.replaying()) front_.loadPicture(target, path);
    }
    void showNotice(Notice notice) override {
        if (!session_.replaying()) front_.showNotice(notice);
    }

private:
    GameWindow& front_;
    Session& session_;
};

Session::Session(GameWindow& window, std::uint64_t seed, std::function<strategy::StrategyProvider&()> strategy)
    : provider_(std::move(strategy)), window_(std::make_unique<TableWindow>(window, *this)), random_(seed),
      game_(*window_, random_), seed_(seed), computer_(provider_) {
    computer_.newGame(seed);
    recorder_.decided = [this](std::size_t seat, const strategy::RecordedDecision& d) { decided(seat, d); };
}

Session::~Session() = default;

// ---- Seats. ----

void Session::setSeats(std::vector<Seat> seats) {
    game_.players = std::move(seats);
    elsewhere_.assign(game_.players.size(), false);
}

void Session::playFromElsewhere(std::size_t seat, bool elsewhere) {
    if (elsewhere_.size() < game_.players.size()) elsewhere_.resize(game_.players.size(), false);
    if (seat < elsewhere_.size()) elsewhere_[seat] = elsewhere;
}

SeatDriver Session::driver(std::size_t seat) const {
    if (seat < elsewhere_.size() && elsewhere_[seat]) return SeatDriver::Elsewhere;
    if (seat < game_.players.size() && isComputer(game_.players[seat].kind)) return SeatDriver::Computer;
    return SeatDriver::Here;
}

// ---- Commands. ----

void Session::roll() {
    // The strategy is opened in the background while the dice roll: the
    // coach speaks after the keep that follows, and the game's end values
    // its record without waiting.
    provider_().status();
    if (!std::exchange(rollDecided_, false))
        if (const auto faces = decideRoll()) keep(Action{Action::Kind::Roll, 0, game_.pMute, *faces});
    random_.drawFor(0);
    recorder_.roll(game_);
}
// A change of holds is kept before it shows: the panel's own rule is tried
// on a copy first, and a click it ignores is no action.
void Session::hold(int n) {
    if (DiceArea copy = game_.dice; (copy.holdButtonClick(n, unseen(), true), !(copy == game_.dice)))
        keep(Action{Action::Kind::Hold, n, false, {}});
    game_.holdButtonClick(n);
}
void Session::clickDie(int n) {
    if (DiceArea copy = game_.dice; (copy.imgDiceClick(n, unseen(), true), !(copy == game_.dice)))
        keep(Action{Action::Kind::ClickDie, n, false, {}});
    game_.imgDiceClick(n);
}
void Session::clearHolds() {
    if (DiceArea copy = game_.dice; (copy.btnClearHoldsClick(unseen(), true), !(copy == game_.dice)))
        keep(Action{Action::Kind::ClearHolds, 0, false, {}});
    game_.btnClearHoldsClick();
}
// The card takes a choice once the roll has come to rest. While the dice
// tumble the boxes still show the roll before's previews (or none): a choice
// then would score dice other than those on the table, which no record of the
// game can hold, and the tumble would run on into the next turn, holding back
// its first roll.
Committed Session::choose(ScoreCategory category) {
    if (game_.dice.anyTimerRunning()) return {};
    if (game_.hasGame() && !game_.gameOver()) keep(Action{Action::Kind::Choose, static_cast<int>(index(category)), false, {}});
    return recorder_.choose(game_, category);
}
Committed Session::chooseAnswered(ScoreCategory category, const std::vector<bool>& answers) {
    given_.emplace(answers.begin(), answers.end());
    const Committed c = choose(category);
    given_.reset();
    return c;
}

// A computer's roll that comes to rest as five of a kind scores at once and
// ends its turn: that score is told as a choice is, before the hand-over.
Committed Session::tick(int n) {
    std::optional<std::size_t> computerSeat;
    if (computerOnTurn() && !untoldChoice_) {
        computerSeat = static_cast<std::size_t>(*game_.playerOnTurn);
        untoldChoice_ = UntoldChoice{*computerSeat, game_.totals(*computerSeat).grandTotal, ScoreCategory::Quorbel, true};
    }
    const int turn = game_.TurnNumber;
    random_.drawFor(n);
    const Committed committed = recorder_.tick(game_, n);
    if (computerSeat) {
        const bool turnEnded = game_.gameOver() || game_.TurnNumber != turn || !game_.playerOnTurn ||
                               static_cast<std::size_t>(*game_.playerOnTurn) != *computerSeat;
        if (turnEnded)
            tellChoice();
        else if (untoldChoice_ && untoldChoice_->rolled)
            untoldChoice_.reset();
    }
    return committed;
}
void Session::newGame() { startAfresh(&Game::btnNewClick); }
void Session::startNewGame() { startAfresh(&Game::NewGame); }
void Session::startSetUp(std::vector<Seat> seats) {
    setSeats(std::move(seats));
    settingUp_ = true;
    startAfresh(&Game::NewGame);
    settingUp_ = false;
}
// A new game begins only where the New Game dialog was shown and set one up;
// the game left for it, if any, is handed on with its cards so far.
void Session::startAfresh(void (Game::*start)()) {
    const int dialogs = dialogs_;
    std::optional<FinishedGame> left = abandonedGame ? gameSoFar() : std::nullopt;
    (game_.*start)();
    if (dialogs_ == dialogs) return;
    begin();
    if (left && abandonedGame) abandonedGame(*left);
}

// ---- The computer's turns. ----

std::optional<int> Session::computerDue() const {
    if (hurrying_ || !computerOnTurn()) return std::nullopt;
    const auto seat = static_cast<std::size_t>(*game_.playerOnTurn);
    if (driver(seat) != SeatDriver::Computer) return std::nullopt;
    return computer_.pause();
}

ComputerStep Session::computerStep() {
    ComputerStep step;
    if (!computerOnTurn() || game_.dice.anyTimerRunning()) return step;
    const auto seat = static_cast<std::size_t>(*game_.playerOnTurn);
    if (driver(seat) != SeatDriver::Computer) return step;
    const ComputerAction action = computer_.next(game_);
    if (action.news) say(*action.news);
    if (action.kind == ComputerAction::Kind::None) return step;
    // The step is kept before it shows, a roll with its outcome.
    Action kept{Action::Kind::Computer, 0, game_.pMute, {}};
    if (action.kind == ComputerAction::Kind::Roll)
        if (const auto faces = decideRoll()) {
            kept.faces = *faces;
            rollDecided_ = true;
        }
    keep(kept);
    ++inComputer_;
    switch (action.kind) {
    case ComputerAction::Kind::None: break;
    case ComputerAction::Kind::Roll: roll(); break;
    case ComputerAction::Kind::Toggle: hold(action.die); break;
    case ComputerAction::Kind::Choose:
        untoldChoice_ = UntoldChoice{seat, game_.totals(seat).grandTotal, action.category};
        step.committed = choose(action.category);
        tellChoice();
        break;
    }
    --inComputer_;
    step.acted = true;
    return step;
}

ComputerAction Session::computerNext() {
    if (!computerOnTurn() || game_.dice.anyTimerRunning()) return {};
    if (driver(static_cast<std::size_t>(*game_.playerOnTurn)) != SeatDriver::Computer) return {};
    return computer_.next(game_);
}

void Session::tellChoice() {
    const std::optional<UntoldChoice> choice = std::exchange(untoldChoice_, std::nullopt);
    if (!choice) return;
    // The points the choice added, the bonus it completed included.
    const int points = game_.totals(choice->seat).grandTotal - choice->before;
    const bool givenUp = choice->category == ScoreCategory::Quorbel && points == 0;
    const ComputerNews::Kind kind = choice->rolled ? ComputerNews::Kind::RollsQuorbel
                                    : givenUp      ? ComputerNews::Kind::GivesUp
                                                   : ComputerNews::Kind::Chooses;
    say(ComputerNews{kind,
                     game_.players[choice->seat].name, {}, choice->category, points, 0});
}

void Session::say(const ComputerNews& news) {
    if (computerSaid && !replaying_) computerSaid(news);
}

// ---- The coach. ----

Session::Situation Session::situation() const {
    std::array<bool, 5> held{};
    for (int n = 1; n <= 5; ++n) held[static_cast<std::size_t>(n - 1)] = game_.dice.die(n).held;
    return {game_.TurnNumber, static_cast<int>(game_.rollPhase), game_.playerSlot(), held};
}

void Session::dropHint() {
    hintShownAt_.reset();
    hintMarks_ = {};
}

HintAnswer Session::hint() {
    HintAnswer answer;
    if (computerOnTurn()) {
        answer.kind = HintAnswer::Kind::ComputersTurn;
        return answer;
    }
    if (game_.playerOnTurn && driver(static_cast<std::size_t>(*game_.playerOnTurn)) == SeatDriver::Elsewhere) {
        answer.kind = HintAnswer::Kind::OthersTurn;
        return answer;
    }
    if (!game_.hasGame() || game_.gameOver() || game_.rollPhase == RollPhase::BeforeFirstRoll) {
        answer.kind = HintAnswer::Kind::RollFirst;
        return answer;
    }
    if (game_.dice.anyTimerRunning()) {
        answer.kind = HintAnswer::Kind::Rolling;
        return answer;
    }
    const strategy::StrategyProvider::Status status = provider_().status();
    if (!status.strategy) {
        answer.kind = HintAnswer::Kind::StillSolving;
        answer.progress = status.progress;
        return answer;
    }
    answer.kind = HintAnswer::Kind::Best;
    answer.pointsSoFar = game_.totals(static_cast<std::size_t>(game_.playerSlot())).grandTotal;
    answer.best = bestMoves(status.strategy->plan(strategy::turnStateOf(game_)), strategy::facesOf(game_),
                            rollsLeft(game_.rollPhase));
    hintMarks_ = answer.best.marks;
    hintShownAt_ = situation();
    return answer;
}

void Session::decided(std::size_t seat, const strategy::RecordedDecision& decision) {
    if (!coachOn_ || replaying_ || decision.choice.kind == strategy::Choice::Kind::FiveOfAKind) return;
    if (seat >= game_.players.size() || isComputer(game_.players[seat].kind)) return;
    // The coach speaks to the people at this computer only.
    if (driver(seat) == SeatDriver::Elsewhere) return;
    // The coach never waits: without the solved game it says nothing.
    const strategy::StrategyProvider::Status status = provider_().status();
    if (!status.strategy) return;
    const strategy::ReviewedDecision reviewed =
        strategy::reviewDecision(status.strategy->plan(decision.state), decision);
    if (coachSaid) coachSaid(reviewed);
}

// ---- The end of a game. ----

GameOutcome Session::finish(const GameEnd& end, std::chrono::sys_seconds at, GameKeepers& keepers) {
    // The score is kept before anything else: each person's in the top ten
    // (in seat order, under their own name; solo, the one player's), then the
    // game in the history for everyone who played it.
    GameOutcome outcome;
    outcome.standings = end.standings;
    std::vector<Placing> bySeat = end.standings;
    std::sort(bySeat.begin(), bySeat.end(), [](const Placing& a, const Placing& b) { return a.seat < b.seat; });
    if (bySeat.empty()) bySeat.push_back(Placing{0, end.player, PlayerKind::Person, end.score, 1});
    for (const Placing& p : bySeat) {
        // A seat played from elsewhere is offered on its player's own computer.
        if (isComputer(p.kind) || driver(p.seat) == SeatDriver::Elsewhere) continue;
        outcome.topTen = keepers.offerTopTen(p.name, static_cast<std::uint16_t>(p.score));
        if (outcome.topTen.fault && !outcome.fault) outcome.fault = outcome.topTen.fault;
    }
    // With each seat's record of the game and, from the solved game only when
    // at hand, what their play gave away and their luck: nothing here waits
    // for the table.
    FinishedGame finished = finishedGame(game_, end, at);
    std::vector<strategy::GameRecord> records = recorder_.records(game_);
    const strategy::Strategy* strategy = provider_().status().strategy;
    lastGame_.clear();
    for (std::size_t s = 0; s < records.size() && s < finished.seats.size(); ++s) {
        // A game the recorder did not see from its start has no record.
        if (!strategy::whyInvalid(records[s]).empty()) continue;
        SeatResult& seat = finished.seats[s];
        seat.record = strategy::toText(records[s]);
        if (strategy) {
            const strategy::GameReview review = strategy::review(*strategy, records[s]);
            seat.givenAway = static_cast<int>(std::lround(review.givenAway));
            seat.luck = review.luck;
        }
        lastGame_.push_back({seat.name, seat.kind, std::move(records[s])});
    }
    keepers.keepInHistory(finished);
    if (log_ && logging_) log_->finished();
    logging_ = false;
    return outcome;
}

} // namespace quorbel
