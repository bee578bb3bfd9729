// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game: the fields of the main window object, the scorecard's boxes and
// labels, the dice panel, and every rule that works on them. Standard C++ only;
// the window renders this state and forwards its events here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "DiceArea.h"
#include "EndGame.h"
#include "GameWindow.h"
#include "Random.h"
#include "ScoreBox.h"
#include "ScoreCategory.h"
#include "Seats.h"
#include "Totals.h"

namespace quorbel {

// What one action of the player committed, for the window to follow up once
// the rule has returned.
struct Committed {
    bool turnEnded = false;          // a category was committed
    bool fiveOfAKind = false;        // celebrated and scored in the Quorbel box
    std::optional<GameEnd> gameEnd;  // that commit ended the game
};

class Game {
public:
    Game(GameWindow& window, RandomSource& random);
    // A copy of `other` as it stands that asks `window` and draws from
    // `random`: to try what a command would do (and what it would ask)
    // without touching the game.
    Game(const Game& other, GameWindow& window, RandomSource& random);
    Game& operator=(const Game&) = delete;

    // ---- Game fields. ----
    // The players in turn order, each with their card: one in solo play, up
    // to maxPlayers with others. The New Game dialog sets their names and
    // kinds; NewGame empties their cards. Every total is worked out from the
    // cards (totals()), and the card switch shows the next player's card
    // from theirs.
    std::vector<Seat> players;
    std::uint8_t TurnNumber = 0; // the turns of all players, counted together
    std::uint8_t pMaxTurns = 0;  // thirteen for each player
    std::uint8_t pFinishedGame = 0;
    // The dice faces and tick counts (pDiceValue.., Rolls..) live in `dice`.
    std::string ImagePath;   // program folder without a trailing separator
    bool pMute = false;

    // ---- State carried by controls. ----
    std::array<ScoreBox, categoryCount> boxes; // indexed by ScoreCategory
    // A category was committed on the card shown since it was set up. A card
    // the two-player switch brings back shows its lower total only once a
    // lower category is scored; after a commit on it the box shows it whatever
    // was committed. In solo play it is set from the first commit on.
    bool committedOnShownCard = false;
    RollPhase rollPhase = RollPhase::Roll1;  // shown by the roll label
    // The player on turn, whose card the scorecard shows, by their index in
    // `players`. Empty until the first game is set up. The player label shows it.
    std::optional<int> playerOnTurn;
    DiceArea dice;

    ScoreBox& box(ScoreCategory c) { return boxes[index(c)]; }
    const ScoreBox& box(ScoreCategory c) const { return boxes[index(c)]; }

    // ---- Turn flow. ----
    void NewGame();
    void StartTurn();
    void NextTurn();
    void ClearScoreCard();
    void ClearScoreBoxes();
    void ClearPreviews();
    void DisableDice();
    void btnNewClick(); // the New Game command: asks first while a game runs

    // ---- Evaluation. ----
    void EvaluateDice();
    static bool CheckSmallStraight(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);

    // ---- Scoring and totals. ----
    // Commits the number the category's box shows for the player on turn:
    // the scoring of the upper and of the lower section (ScoreUpper,
    // ScoreLower) alike, since every total follows from the slots.
    Committed commit(ScoreCategory c);
    void FinishTurn();
    void ShowPlayerCard();
    // A player's score in a category (their card's), -1 while it is open or
    // when there is no such player.
    int storedScore(ScoreCategory c, std::size_t slot) const;
    void storeScore(ScoreCategory c, std::size_t slot, int score);
    bool solo() const { return players.size() <= 1; }
    std::size_t personCount() const;
    // The turns the player on turn has left, this one included.
    int turnsLeft() const;
    // A player's totals, worked out from their slots.
    CardTotals totals(std::size_t slot) const;
    // The numbers the six total boxes show for the player on turn, indexed
    // by TotalBoxId; an empty box has none.
    using ShownTotals = std::array<std::optional<int>, totalBoxCount>;
    ShownTotals totalsShown() const;
    std::optional<int> totalShown(TotalBoxId id) const;
    int playerSlot() const { return playerOnTurn.value_or(0); }

    // ---- Clicks on the scorecard (edtOneClick ... edtChanceClick). ----
    // The clicked box has taken the keyboard focus; the window moves it on to
    // the focus sink once it has followed up what the click committed.
    Committed categoryClick(ScoreCategory c);
    void edtUTotalScoreClick(); // the six total boxes

    // ---- The dice panel's events. ----
    void imgDiceRollClick();
    void holdButtonClick(int n);   // hold button n, 1..5
    void imgDiceClick(int n);      // image of die n, 1..5
    void btnClearHoldsClick();
    Committed tmrDiceTimer(int n); // a tick of die n's timer, 1..5

    // ---- Sounds. ----
    void DiceClickSound(bool isHold);
    void PlaySelectSound();

    // Whether a game has ended ("Game Over"): rolls, commits and the
    // evaluation of a roll still tumbling are refused then, so that a game is
    // scored and offered to the top ten exactly once.
    bool gameOver() const { return rollPhase == RollPhase::GameOver; }
    // Whether NewGame has set up a game: TurnNumber is 0 until then, so when
    // the start-up stopped at an error or the first New Game dialog closed
    // without a name. Without a game the roll image and the score boxes do
    // nothing.
    bool hasGame() const { return TurnNumber != 0; }

    // The faces of dice 1 to 5 (pDiceValue ... pDiceValue5).
    std::array<std::int16_t, 5> faces() const;

    // The card shows the scores of the player on turn: a box is committed
    // (black) exactly when that player's slot is filled, and shows the slot's
    // number. Returns an empty text when that holds, else what disagrees.
    std::string invariantViolation() const;
    // Aborts the program with that text when the card disagrees. Debug builds
    // (NDEBUG not defined) run it after each commit.
    void checkInvariant() const;

    // The end of the game as the last commit leaves it: solo, the player's
    // grand total (the bonus counted once); with others, every player's
    // total and place.
    GameEnd gameEnd() const;

private:
    std::size_t nextSlot() const; // the player after the one on turn
    // Scores the number the category's box shows for the player on turn and
    // ends the turn.
    void record(ScoreCategory c);
    void fullRule(ScoreCategory c, bool soundMoved);
    void fixedScoreRule(ScoreCategory c);
    void zeroOnlyRule(ScoreCategory c);
    bool askZero(ScoreCategory c); // the zero question; on Yes the box shows 0
    void focusStep();
    Committed committed_;

    Game(const Game&) = default; // only rebound to another window
    GameWindow* window_;
    RandomSource* random_;
};

} // namespace quorbel
