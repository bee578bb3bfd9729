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

namespace quorbel {

// Per-player slots: index 0 is player 1, index 1 player 2; -1 marks a slot not
// filled yet.
template <typename T> using Slots = std::array<T, 2>;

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

    // ---- Game fields, in their declared order. All zero at creation. ----
    Slots<std::int8_t> aOne{}, aTwo{}, aThree{}, aFour{}, aFive{}, aSix{};
    Slots<std::int16_t> aTotalScore{};
    Slots<std::int8_t> aBonus{};
    Slots<std::int16_t> aTotal{};
    Slots<std::int8_t> aThreeofKind{}, aFourofKind{}, aFullHouse{}, aSmallStraight{},
        aLargeStraight{};
    Slots<std::int16_t> aQuorbel{};
    Slots<std::int8_t> aChance{};
    Slots<std::int16_t> aUTotal{}, aLTotal{}, aGrandTotal{};
    std::uint8_t TurnNumber = 0;
    std::uint8_t pMaxTurns = 0;
    std::uint8_t pFinishedGame = 0;
    // The dice faces and tick counts (pDiceValue.., Rolls..) live in `dice`.
    std::uint16_t yUTotalScore = 0;
    std::uint8_t yBonus = 0;
    std::uint16_t yUTotal = 0;
    std::uint16_t yUpperTotal = 0;
    std::uint16_t yLowerTotal = 0;
    std::uint16_t yGrandTotal = 0;
    std::string ImagePath;   // program folder without a trailing separator
    std::string pPlayer1;    // at most 30 characters
    std::string pPlayer2;    // empty in solo play
    bool pMute = false;

    // ---- State carried by controls. ----
    std::array<ScoreBox, categoryCount> boxes; // indexed by ScoreCategory
    TotalBox edtUTotalScore, edtUBonus, edtUTotal, edtUpperTotal, edtLowerTotal, edtGrandTotal;
    RollPhase rollPhase = RollPhase::Roll1;  // shown by the roll label
    // The player on turn, whose card the scorecard shows: 0 player 1, 1
    // player 2. Empty until the first game is set up. The player label shows it.
    std::optional<int> playerOnTurn;
    DiceArea dice;

    ScoreBox& box(ScoreCategory c) { return boxes[index(c)]; }
    const ScoreBox& box(ScoreCategory c) const { return boxes[index(c)]; }

    // ---- Turn flow. ----
    void NewGame();
    void StartTurn();
    void NextTurn();
    void ResetTotals();
    void ClearScoreCard();
    void ClearScoreBoxes();
    void ClearPreviews();
    void DisableDice();
    void btnNewClick(); // the New Game command: asks first while a game runs

    // ---- Evaluation. ----
    void EvaluateDice();
    static bool CheckSmallStraight(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);

    // ---- Scoring and totals. ----
    // Commit the number the category's box shows.
    Committed ScoreUpper(ScoreCategory c);
    Committed ScoreLower(ScoreCategory c);
    void UpdateUpperTotals();
    void FinishTurn();
    // Copy the committed category and the totals into the player's slots.
    void StoreUpperScores(ScoreCategory committed);
    void StoreLowerScores(ScoreCategory committed);
    void ShowPlayerCard();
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
    // Whether NewGame has set up a game: TurnNumber is 0 only before, when
    // the start-up stopped at an error. Without a game the roll image and
    // the score boxes do nothing.
    bool hasGame() const { return TurnNumber != 0; }

    // The faces of dice 1 to 5 (pDiceValue ... pDiceValue5).
    std::array<std::int16_t, 5> faces() const;

    // The totals agree with the scorecard: the grand total box is the upper
    // total box plus the lower total box; the running section totals are the
    // sums of the committed (black) boxes, the Quorbel box counting its shown
    // value; the bonus is 35 exactly from a subtotal of 63. Returns an empty
    // text when they agree, else what disagrees.
    std::string invariantViolation() const;
    // Aborts the program with that text when the totals disagree. Debug builds
    // (NDEBUG not defined) run it after each commit.
    void checkInvariant() const;

    // The finishing player's score as the end of the game offers it: the
    // upper total (aUTotal, raised by 35 while the bonus box shows a value)
    // plus the lower total (aLTotal), each -1 counted as 0, in 16-bit
    // unsigned arithmetic; the finishing player is pPlayer2 when it is set,
    // else pPlayer1.
    GameEnd gameEnd() const;

    GameWindow& window() { return window_; }

private:
    // ScoreLower with the points the lower total grows by given apart from the
    // box's number: a further five of a kind adds its 100 alone.
    void scoreLowerBy(ScoreCategory c, int points);
    void commit(ScoreCategory c);
    void fullRule(ScoreCategory c, bool soundMoved);
    void fixedScoreRule(ScoreCategory c);
    void zeroOnlyRule(ScoreCategory c);
    bool askZero(ScoreCategory c); // the zero question; on Yes the box shows 0
    void focusStep();
    void endGame(); // the commit that ended the game
    std::size_t finishingSlot() const;      // whose score the end of the game offers
    std::int16_t offeredUpperTotal() const; // that slot's aUTotal with the bonus shown
    Committed committed_;

    GameWindow& window_;
    RandomSource& random_;
};

} // namespace quorbel
