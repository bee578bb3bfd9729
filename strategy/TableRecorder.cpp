// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableRecorder.h"

#include "EnginePlay.h"

namespace quorbel::strategy {

void TableRecorder::roll(Game& game) {
    // The phase, seat, dice and holds are read before the click, because the click changes them.
    const RollPhase before = game.rollPhase;
    const std::size_t seat = static_cast<std::size_t>(game.playerSlot());
    const bool firstRoll = before == RollPhase::BeforeFirstRoll;
    const Faces shown = facesOf(game);
    FaceCounts held{}; // after a roll of the turn, every die shows a face
    // On the first roll the dice show no faces yet, so nothing counts as held.
    for (std::size_t i = 0; i < shown.size() && !firstRoll; ++i)
        if (game.dice.die(static_cast<int>(i) + 1).held && shown[i] >= 1 && shown[i] <= 6) ++held[shown[i] - 1u];
    // Only the first roll reads the turn-start state from the game; later rolls reuse the stored
    // one.
    const TurnState start = firstRoll ? turnStateOf(game) : start_;
    game.imgDiceRollClick();
    // An unchanged phase means the game refused the roll.
    if (game.rollPhase == before) return; // refused: no roll, no decision
    // The first roll starts the turn and records no decision. The seats are resized if the player
    // count changed, and a new-game start resets that seat's record.
    if (firstRoll) {
        seat_ = seat;
        start_ = start;
        pointsSoFar_ = game.totals(seat).grandTotal;
        if (seats_.size() != game.players.size()) seats_.assign(game.players.size(), Recorder{});
        if (start == TurnState{}) seats_.at(seat) = Recorder{};
        return;
    }
    record(seat, shown, rollsLeft(before), Choice::keeping(held));
}

Committed TableRecorder::choose(Game& game, ScoreCategory category) {
    const std::size_t seat = static_cast<std::size_t>(game.playerSlot());
    const Faces shown = facesOf(game);
    // Dice and rolls left are read before the click, since a commit ends the turn and changes
    // them.
    const int left = rollsLeft(game.rollPhase);
    const Committed committed = game.categoryClick(category);
    if (committed.turnEnded) record(seat, shown, left, Choice::committing(category));
    return committed;
}

Committed TableRecorder::tick(Game& game, int n) {
    const std::size_t seat = static_cast<std::size_t>(game.playerSlot());
    const int left = rollsLeft(game.rollPhase);
    const Committed committed = game.tmrDiceTimer(n);
    // The dice are read after the tick, once the five of a kind shows.
    if (committed.fiveOfAKind) record(seat, facesOf(game), left, Choice::fiveOfAKind());
    return committed;
}

void TableRecorder::record(std::size_t seat, const Faces& dice, int rollsLeft, const Choice& choice) {
    // A decision of a turn whose first roll was not seen (a game set up
    // before the recorder took over) is no part of any record.
    if (seat != seat_ || seat >= seats_.size()) return;
    seats_[seat].decided(start_, pointsSoFar_, dice, rollsLeft, choice);
    if (decided) decided(seat, seats_[seat].record().decisions.back());
}

std::vector<GameRecord> TableRecorder::records(const Game& game) const {
    std::vector<GameRecord> records;
    for (std::size_t s = 0; s < seats_.size(); ++s) {
        // Each seat's recorder is copied, so finishing it leaves the live record open and
        // records() can be asked mid-game.
        Recorder r = seats_[s];
        r.finished(game.totals(s).grandTotal);
        records.push_back(r.take());
    }
    return records;
}

} // namespace quorbel::strategy
