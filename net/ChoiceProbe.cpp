// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChoiceProbe.h"

#include "ComputerSeats.h"
#include "RollDice.h"

namespace quorbel::net {

namespace {

// Every draw gives 0, so a probe never depends on random numbers.
class NoDraws final : public RandomSource {
public:
    int below(int) override { return 0; }
};

// Hears nothing, shows nothing; puts the questions to `ask` as the session
// would put them to its player (the computer's are answered Yes unasked).
class ProbeWindow final : public GameWindow {
public:
    ProbeWindow(const Game& game, const Ask& ask, std::vector<bool>& answers)
        : game_(game), ask_(ask), answers_(answers) {}
    bool askYesNo(Question question, std::optional<ScoreCategory> category) override {
        // The computer's seat is answered Yes without asking and without recording, so the answers
        // hold only those put to the player.
        if (ComputerSeats::onTurn(game_)) return true;
        const bool yes = ask_(question, category);
        answers_.push_back(yes);
        return yes;
    }
    void showReadyNotice(const std::string&) override {}
    void showCelebration() override {}
    void showNewGameDialog() override {}
    void playSound(Sound) override {}
    void repaint(Control) override {}
    void loadPicture(ImageTarget, const std::string&) override {}
    void showNotice(Notice) override {}

private:
    const Game& game_;
    const Ask& ask_;
    std::vector<bool>& answers_;
};

} // namespace

ProbedChoice probeChoice(const Game& game, ScoreCategory category, const Ask& ask) {
    ProbedChoice probed;
    // While a dice timer runs, nothing is tried: the choice counts as not taken, with no answers.
    if (game.dice.anyTimerRunning()) return probed;
    NoDraws none;
    ProbeWindow window(game, ask, probed.answers);
    // The copy is bound to the silent window and to NoDraws; the muting below is set on the copy
    // only.
    Game copy(game, window, none);
    copy.pMute = true;
    probed.taken = copy.categoryClick(category).turnEnded;
    return probed;
}

bool answersFit(const Game& game, ScoreCategory category, const std::vector<bool>& answers) {
    std::size_t next = 0;
    bool short_ = false;
    // Hands the answers out in order. Running out answers No and marks the list short, so a list
    // missing an answer never fits.
    const ProbedChoice probed = probeChoice(game, category, [&](Question, std::optional<ScoreCategory>) {
        if (next >= answers.size()) {
            short_ = true;
            return false;
        }
        return static_cast<bool>(answers[next++]);
    });
    // All three must hold. With two answers for a choice that asks one question, next stops at 1,
    // so the extra answer makes it fail.
    return probed.taken && !short_ && next == answers.size();
}

} // namespace quorbel::net

namespace quorbel::net {

bool rollTaken(const Game& game) {
    DiceArea copy = game.dice;
    RollPhase phase = game.rollPhase;
    NoDraws none;
    // Clicks roll on copies of the dice panel and the roll phase, with draws of 0.
    copy.imgDiceRollClick(unseen(), none, true, std::string(), phase);
    // Taken when the click moved the phase on or started a dice timer.
    return phase != game.rollPhase || copy.anyTimerRunning();
}

} // namespace quorbel::net
