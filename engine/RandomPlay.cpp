// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomPlay.h"

#include <array>
#include <random>

#include "Game.h"

namespace quorbel {

namespace {

// These bound a run: only the first ten failures are kept, and a game still short of "Game Over"
// after 100000 actions is reported and abandoned.
constexpr std::size_t maxFailures = 10;
constexpr int maxActionsPerGame = 100000;

// A window that answers at random and only counts what it is asked to show.
class RandomWindow final : public GameWindow {
public:
    explicit RandomWindow(std::mt19937_64& rng) : rng_(rng) {}
    int celebrations = 0;

    // The low bit of the shared generator answers every question, so finishing early, scoring zero
    // and quitting are each chosen about half the time.
    bool askYesNo(Question, std::optional<ScoreCategory>) override { return (rng_() & 1) != 0; }
    void showReadyNotice(const std::string&) override {}
    void showCelebration() override { ++celebrations; }
    void showNewGameDialog() override {}
    void playSound(Sound) override {}
    void repaint(Control) override {}
    void loadPicture(ImageTarget, const std::string&) override {}
    void showNotice(Notice) override {}

private:
    std::mt19937_64& rng_;
};

// Whether a category can score `score` in a game.
bool possible(const CategoryInfo& c, int score) {
    // For an upper category the face is its index plus one (One is index 0). For Four the score
    // must be a multiple of 4 from 0 to 20, so 12 passes and 13 fails.
    if (c.upper) {
        const int face = static_cast<int>(index(c.category)) + 1;
        return score >= 0 && score <= 5 * face && score % face == 0;
    }
    switch (c.category) {
    case ScoreCategory::FullHouse: return score == 0 || score == 25;
    case ScoreCategory::SmallStraight: return score == 0 || score == 30;
    case ScoreCategory::LargeStraight: return score == 0 || score == 40;
    // Accepts 0 or 50, 150, 250 and so on: 100 fails because (100 - 50) % 100 is 50.
    case ScoreCategory::Quorbel: return score == 0 || (score >= 50 && (score - 50) % 100 == 0);
    // Three and Four of a Kind and Chance: zero, or a sum of five dice from 5 to 30.
    default: return score == 0 || (score >= 5 && score <= 30); // a sum of five dice
    }
}


// The first score held in a slot that its category cannot give, or nothing.
std::string impossibleScore(const Game& g) {
    // Scans every seat's card, not only the one shown, and returns the first impossible score.
    for (std::size_t slot = 0; slot < g.players.size(); ++slot)
        for (const CategoryInfo& c : categories)
            if (const int s = g.storedScore(c.category, slot); s != -1 && !possible(c, s))
                return std::string(c.boxName) + " holds " + std::to_string(s) + " for player " +
                       std::to_string(slot + 1);
    return {};
}

// What a commit changes on the card: a box turns black, or the black Quorbel
// box's number grows with a further five of a kind.
struct ShownCard {
    std::array<bool, categoryCount> black{};
    int quorbel = 0;
    static ShownCard of(const Game& g) {
        ShownCard c;
        for (std::size_t i = 0; i < categoryCount; ++i) c.black[i] = g.boxes[i].committed;
        const ScoreBox& q = g.box(ScoreCategory::Quorbel);
        c.quorbel = q.number.value_or(0);
        return c;
    }
    bool operator==(const ShownCard&) const = default;
};

// Counts boxes that turned black, plus one when the Quorbel box was already black and its number
// grew. Before 50 and after 150 with no other change gives 1.
int commitsBetween(const ShownCard& before, const ShownCard& after) {
    int n = 0;
    for (std::size_t i = 0; i < categoryCount; ++i) n += !before.black[i] && after.black[i];
    const std::size_t q = index(ScoreCategory::Quorbel);
    if (before.black[q] && after.quorbel > before.quorbel) ++n;
    return n;
}

} // namespace

struct RandomPlayer::State {
    // The members are built in declaration order, and that order matters: the window needs rng,
    // and the game needs the window and the dice. The dice draw from a seed derived from `seed`,
    // so one seed replays the same games.
    State(std::uint64_t seed, bool two)
        : rng(seed), dice(seed ^ 0x9E3779B97F4A7C15ULL), window(rng), game(window, dice),
          twoPlayers(two) {
        game.ImagePath = "/soak";
        // The card is empty here, and NewGame empties it again before each game.
        game.players = {Seat{"Soak"}};
        if (twoPlayers) game.players.push_back(Seat{"Soak Two"});
    }
    std::mt19937_64 rng;
    SeededRandom dice;
    RandomWindow window;
    Game game;
    bool twoPlayers;
    RandomPlayReport report;
    int endGames = 0; // commits that reported the end of the game

    void note(const Committed& c) { endGames += c.gameEnd.has_value(); }

    int below(int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }

    void fail(const std::string& what) {
        if (report.failures.size() < maxFailures)
            report.failures.push_back("game " + std::to_string(report.games + 1) + ": " + what);
    }

    // One round of ticks: every running timer ticks once, die 1 first, as
    // timers of equal interval fire.
    void tickRound() {
        for (int n = 1; n <= 5; ++n) note(game.tmrDiceTimer(n));
    }

    void click() {
        // The extra value past the last category clicks a total box instead.
        const int which = below(static_cast<int>(categoryCount) + 1);
        if (which == static_cast<int>(categoryCount))
            game.edtUTotalScoreClick();
        else
            note(game.categoryClick(static_cast<ScoreCategory>(which)));
    }

    void act() {
        // While dice tumble, 94 in 100 actions tick every timer, 3 click a hold button and 3 click
        // a box.
        if (game.dice.anyTimerRunning()) {
            // Mostly let the dice tumble; now and then act in between.
            const int r = below(100);
            if (r < 94) tickRound();
            else if (r < 97) game.holdButtonClick(1 + below(5));
            else click();
            return;
        }
        const bool canRoll = game.dice.rollImageVisible && game.dice.rollImageEnabled;
        const int r = below(100);
        // When the roll image cannot be clicked, values 0 to 54 all fall through to a hold click.
        if (canRoll && r < 40) game.imgDiceRollClick();
        else if (r < 55) game.holdButtonClick(1 + below(5));
        else if (r < 65) game.imgDiceClick(1 + below(5));
        else if (r < 68) game.btnClearHoldsClick();
        else click();
    }

    void playGame() {
        // Both counters run across all games, so this game's share is taken from their values
        // before it.
        const int endGamesBefore = endGames;
        const int celebrationsBefore = window.celebrations;
        game.NewGame();
        int commits = 0;
        ShownCard card = ShownCard::of(game);
        std::uint8_t turn = game.TurnNumber;
        for (int actions = 0; !game.gameOver(); ++actions) {
            if (actions == maxActionsPerGame) {
                fail("no end after " + std::to_string(actions) + " actions");
                break;
            }
            act();
            // On the second-player path the card switches after each commit,
            // so a commit is told there by the turn counter.
            const ShownCard now = ShownCard::of(game);
            // With two players, the card switch after a commit repaints the boxes for the next
            // player, so comparing cards cannot count the commit. TurnNumber is promoted to int
            // before the subtraction.
            const int n = twoPlayers ? game.TurnNumber - turn : commitsBetween(card, now);
            if (n > 1) fail(std::to_string(n) + " commits in one action");
            if (n > 0) {
                commits += n;
                if (const std::string v = game.invariantViolation(); !v.empty())
                    fail("after commit " + std::to_string(commits) + ": " + v);
                if (const std::string v = impossibleScore(game); !v.empty())
                    fail("after commit " + std::to_string(commits) + ": " + v);
            }
            // The baselines move after every action, so each action is judged on its own.
            card = now;
            turn = game.TurnNumber;
        }

        // After "Game Over": the tumble in progress ends, and further rolls and
        // clicks change nothing.
        const ShownCard final = ShownCard::of(game);
        const std::optional<int> grandTotal = game.totalShown(TotalBoxId::GrandTotal);
        while (game.dice.anyTimerRunning()) tickRound();
        // Five further rolls, each run to its end and followed by a click, must leave the card,
        // the grand total and the turn counter unchanged.
        for (int i = 0; i < 5; ++i) {
            game.imgDiceRollClick();
            while (game.dice.anyTimerRunning()) tickRound();
            click();
        }
        if (!(ShownCard::of(game) == final) || game.totalShown(TotalBoxId::GrandTotal) != grandTotal ||
            game.TurnNumber != game.pMaxTurns + 1)
            fail("the card changed after Game Over");

        // A whole game must take exactly pMaxTurns commits, end one past the last turn, and report
        // its end exactly once.
        if (commits != game.pMaxTurns)
            fail(std::to_string(commits) + " commits for " + std::to_string(game.pMaxTurns) +
                 " turns");
        if (game.TurnNumber != game.pMaxTurns + 1 || game.pFinishedGame != 1)
            fail("ended at turn " + std::to_string(game.TurnNumber) + " with pFinishedGame " +
                 std::to_string(game.pFinishedGame));
        if (endGames - endGamesBefore != 1)
            fail("recorded " + std::to_string(endGames - endGamesBefore) + " times");

        ++report.games;
        report.commits += static_cast<std::uint64_t>(commits);
        report.celebrations += static_cast<std::uint64_t>(window.celebrations - celebrationsBefore);
        // This is the grand total of the seat on turn when the game ended, not the sum of all
        // players.
        const int score = game.totals(static_cast<std::size_t>(game.playerSlot())).grandTotal;
        report.totalScore += static_cast<std::uint64_t>(score);
        if (score > report.bestScore) report.bestScore = score;
    }
};

// The state sits behind a pointer so that the header includes neither the game nor the random
// engines.
RandomPlayer::RandomPlayer(std::uint64_t seed, bool twoPlayers)
    : state_(std::make_unique<State>(seed, twoPlayers)) {}
RandomPlayer::~RandomPlayer() = default;
void RandomPlayer::playGame() { state_->playGame(); }
const RandomPlayReport& RandomPlayer::report() const { return state_->report; }

// One player plays every game, so its report adds up the whole run.
RandomPlayReport playRandomGames(std::uint64_t games, std::uint64_t seed, bool twoPlayers) {
    RandomPlayer player(seed, twoPlayers);
    for (std::uint64_t i = 0; i < games; ++i) player.playGame();
    return player.report();
}

} // namespace quorbel
