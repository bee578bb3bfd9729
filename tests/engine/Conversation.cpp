// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conversation.h"

#include <algorithm>

#include "BoxText.h"
#include "EndGame.h"
#include "Game.h"
#include "TopTen.h"
#include "KeyStore.h"
#include "Registry.h"
#include "ScriptedWindow.h"
#include "TopTenFixture.h"
#include "RollLabel.h"
#include "PlayerLabel.h"

namespace quorbel::test {

namespace {

// The dice's random source: a fixed sequence from the seed, except that the
// player script may fix the face the next tick of a die turns to.
class LoadableRandom final : public RandomSource {
public:
    // Both this source and Player's rng_ start from script.seed; the constant mixed in keeps the
    // dice from drawing the same numbers as the player's own choices.
    explicit LoadableRandom(std::uint64_t seed) : rng_(seed ^ 0x5DEECE66DULL) {}
    int from = 0; // the die's face before the tick
    int to = 0;   // the face the tick turns it to; 0: at random
    int below(int bound) override {
        // A draw over six picks the die's face by index, so face `to` is index to-1 and `from`
        // plays no part.
        if (to > 0 && bound == 6) return to - 1; // the die's first face
        // A draw over five picks among the faces other than `from`, counted upward: from 3, to 5
        // gives (5-1)-1 = 3, the fourth of 1 2 4 5 6. `to` therefore has to differ from `from`.
        if (to > 0 && bound == 5) return (to < from ? to : to - 1) - 1; // one of the other five
        // Unsteered draws come from the seeded sequence, so the same seed replays the same tumble.
        return static_cast<int>(rng_() % static_cast<std::uint64_t>(bound));
    }

private:
    std::mt19937_64 rng_;
};

// A die is its face followed by one letter per set flag in a fixed order, so a change in any flag
// changes the state line.
std::string dieText(const Die& d) {
    std::string s = std::to_string(d.face);
    if (d.imageVisible) s += 'v';
    if (d.imageEnabled) s += 'e';
    if (d.held) s += 'H';
    if (d.barVisible) s += 'B';
    if (d.holdEnabled) s += 'E';
    if (d.holdCaption == HoldCaption::Release) s += "'Release'";
    return s;
}

std::string stateLine(const Game& g) {
    std::string dice;
    for (int n = 1; n <= 5; ++n) dice += (n > 1 ? " " : "") + dieText(g.dice.die(n));
    if (g.dice.clearHoldsEnabled) dice += " C";

    std::string roll;
    if (g.dice.rollImageVisible) roll += 'V';
    if (g.dice.rollImageEnabled) roll += 'E';
    switch (g.dice.rollPicture) {
    case RollPicture::None: roll += " none"; break;
    case RollPicture::Idle: roll += " idle"; break;
    case RollPicture::Rolling: roll += " rolling"; break;
    }

    std::string card;
    for (const CategoryInfo& c : categories) {
        const ScoreBox& b = g.box(c.category);
        // plainCursor is true for an open box not yet committed and for a committed box that is
        // closed; the other two combinations get a mark below, '^' for committed and '~' for not.
        const bool plainCursor = b.committed ? !b.open : b.open;
        // Empty, uncommitted boxes with the usual cursor say nothing and are left out, as in
        // GameFixture's card().
        if (b.empty() && !b.committed && plainCursor) continue;
        if (!card.empty()) card += ' ';
        // substr(3) drops the box name's three-letter prefix.
        card += std::string(c.boxName.substr(3)) + ":" + boxText(b) + (b.committed ? "*" : "");
        if (!plainCursor) card += b.committed ? '^' : '~';
    }

    return "= " + rollLabel(g.rollPhase) + " | " + playerLabel(g) + " | " + dice + " | " + roll + " | " +
           card + " | " + totals(g);
}

// "picture:Dice3:/q/Images/Dice5.jpg" puts '5' at index 2 of `faces` and
// returns true; any other line returns false.
bool tickEntry(const std::string& line, std::string& faces) {
    const std::string prefix = "picture:Dice";
    const std::string face = "/q/Images/Dice";
    const auto at = line.find(face);
    // Only a die's picture line qualifies: it starts with the prefix, contains the face path, and
    // has no 'R' where the die number goes.
    if (line.rfind(prefix, 0) != 0 || at == std::string::npos || line[prefix.size()] == 'R')
        return false;
    // The die digit '1'..'5' becomes index 0..4, and the character after the path is the face;
    // at() throws on a digit outside the string.
    faces.at(static_cast<std::size_t>(line[prefix.size()] - '1')) = line[at + face.size()];
    return true;
}

class Player {
public:
    Player(const ConversationScript& script, const std::filesystem::path& scratch)
        : script_(script), storeFile_(scratch / "store.db"), rng_(script.seed),
          dice_(script.seed), game_(window_, dice_) {
        {
            // The store is opened in its own scope so it is closed before play; record() opens it
            // again for each result.
            KeyStore store(storeFile_);
            EXPECT_EQ(CreateRegistryKeys(store), std::nullopt);
            storeScores(store, script.storedScores);
        }
        game_.ImagePath = "/q";
        // Runs whenever the game asks for players, including after a restart, so every game seats
        // Ada and, when scripted, Bo.
        window_.onNewGameDialog = [this] {
            game_.players = {Seat{"Ada"}};
            if (script_.secondPlayer) game_.players.push_back(Seat{"Bo"});
        };
    }

    std::string play() {
        act("start", [this] { game_.NewGame(); });
        // Play stops at maxActions, or once the end of a game has closed the window or started the
        // next game.
        for (int actions = 0; actions < script_.maxActions && !closed_ && !restarted_; ++actions) {
            if (game_.gameOver() && !game_.dice.anyTimerRunning()) {
                // ended_ with neither flag set happens only when a solo score took no place,
                // because endWithOthers and a placed score both call afterEnd.
                if (ended_) { // no place: the player starts the next game
                    act("new", [this] { game_.btnNewClick(); });
                    break;
                }
            }
            step();
        }
        return out_;
    }

private:
    const ConversationScript& script_;
    std::filesystem::path storeFile_;
    std::mt19937_64 rng_;
    LoadableRandom dice_;
    ScriptedWindow window_;
    // Declared after window_ and dice_, which it is built from, so both are constructed first.
    Game game_;
    std::string out_;
    int turnsRolled_ = 0; // turns whose first roll was made
    bool loaded_ = false;  // the tumble in progress ends in five of a kind
    bool ended_ = false;
    bool closed_ = false;
    bool restarted_ = false; // the result screen started the next game

    std::string lastState_;

    // The state a player sees, written when it differs from the last written.
    void state() {
        std::string now = stateLine(game_);
        if (now == lastState_) return;
        out_ += now + "\n";
        lastState_ = std::move(now);
    }

    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

    void answerNext() {
        // Cleared before each action so unused answers never carry over; four are queued each
        // time.
        window_.answers.clear();
        for (int i = 0; i < 4; ++i) {
            switch (script_.answers) {
            // Random and MostlyNo draw four times from rng_ per action, so the answer mode also
            // shifts every later choice; MostlyNo gives true one time in five.
            case Answers::Random: window_.answers.push_back(below(2) == 0); break;
            case Answers::MostlyNo: window_.answers.push_back(below(5) == 0); break;
            case Answers::Yes: window_.answers.push_back(true); break;
            }
        }
    }

    void flush() {
        for (const std::string& line : window_.take()) out_ += line + "\n";
    }

    template <typename F> void act(const std::string& what, F&& action) {
        // Answers are queued before the action because it may ask questions; the window's lines
        // are flushed before the state so the text follows the order of calls.
        answerNext();
        out_ += "> " + what + "\n";
        action();
        flush();
        state();
    }

    void tickRound() {
        // Remembered so the state is written only in the round where the last timer stops.
        const bool wasRolling = game_.dice.anyTimerRunning();
        for (int n = 1; n <= 5; ++n) {
            const Die& d = game_.dice.die(n);
            dice_.from = d.face;
            dice_.to = 0;
            // Only running dice of a loaded roll are steered; a stopped die is left alone.
            if (loaded_ && d.timer.running) {
                // The last tick turns to the loaded face, the one before away from it.
                const int face = script_.loadedFace;
                if (d.ticks == stopCount(n)) {
                    dice_.to = face;
                } else if (d.ticks + 1 == stopCount(n)) {
                    for (int other = 1; other <= 6 && dice_.to == 0; ++other)
                        if (other != face && other != d.face) dice_.to = other;
                }
            }
            // A timer's result can end the game, so it goes through follow() like a box click.
            follow(game_.tmrDiceTimer(n));
        }
        // Reset so no draw after this loop is steered.
        dice_.to = 0;
        std::string faces(5, '.');
        std::vector<std::string> rest;
        for (const std::string& line : window_.take())
            if (!tickEntry(line, faces)) rest.push_back(line);
        out_ += "tick " + faces + "\n";
        for (const std::string& line : rest) out_ += line + "\n";
        // loaded_ ends with the tumble, so a later roll in the turn is random again.
        if (wasRolling && !game_.dice.anyTimerRunning()) {
            loaded_ = false;
            state();
        }
    }

    void roll() {
        // Only a turn's first roll counts, so turnsRolled_ numbers turns over the whole game, as
        // loadedTurns does.
        if (game_.rollPhase == RollPhase::BeforeFirstRoll) ++turnsRolled_;
        loaded_ = game_.rollPhase == RollPhase::BeforeFirstRoll &&
                  std::find(script_.loadedTurns.begin(), script_.loadedTurns.end(),
                            turnsRolled_) != script_.loadedTurns.end();
        act("roll", [this] { game_.imgDiceRollClick(); });
    }

    void clickBox() {
        // which runs from 0 to categoryCount; the extra value stands for the UTotalScore box, so
        // every box and the total have equal odds.
        const int which = below(static_cast<int>(categoryCount) + 1);
        if (which == static_cast<int>(categoryCount)) {
            act("box UTotalScore", [this] {
                game_.edtUTotalScoreClick();
                window_.log.push_back("focus:Button1");
            });
            return;
        }
        const auto c = static_cast<ScoreCategory>(which);
        act("box " + std::string(info(c).boxName.substr(3)), [&] {
            follow(game_.categoryClick(c));
            window_.log.push_back("focus:Button1"); // the focus sink, after the end of a game
        });
    }

    void step() {
        // During a tumble the player mostly waits: 94 in 100 is a tick round, 3 a hold, 3 a box
        // click.
        if (game_.dice.anyTimerRunning()) {
            const int r = below(100);
            if (r < 94) {
                answerNext();
                tickRound();
            } else if (r < 97) {
                const int n = 1 + below(5);
                act("hold " + std::to_string(n), [&] { game_.holdButtonClick(n); });
            } else {
                clickBox();
            }
            return;
        }
        const bool canRoll = game_.dice.rollImageVisible && game_.dice.rollImageEnabled;
        const int r = below(100);
        // When rolling is not possible the first 40 fall through to hold, which then gets 52 in
        // 100; New Game gets 1 in 100 either way.
        if (canRoll && r < 40) {
            roll();
        } else if (r < 52) {
            const int n = 1 + below(5);
            act("hold " + std::to_string(n), [&] { game_.holdButtonClick(n); });
        } else if (r < 62) {
            const int n = 1 + below(5);
            act("die " + std::to_string(n), [&] { game_.imgDiceClick(n); });
        } else if (r < 66) {
            act("clear", [this] { game_.btnClearHoldsClick(); });
        } else if (r < 67) {
            act("new game?", [this] { game_.btnNewClick(); });
        } else {
            clickBox();
        }
    }

    // What the main window does after a rule that committed.
    void follow(const Committed& committed) {
        // Only a commit that ended the game needs the main window's steps.
        if (!committed.gameEnd) return;
        window_.log.push_back("EndGame");
        endGame(*committed.gameEnd);
    }

    // The end of a game as the main window runs it.
    void endGame(const GameEnd& end) {
        // Flushed first so the game's last window lines come before the end lines.
        flush();
        ended_ = true;
        if (!end.standings.empty()) {
            endWithOthers(end);
            return;
        }
        const HighScoreResult result = record(end.player, end.score);
        // No afterEnd here: play() sees ended_ and clicks New Game itself.
        if (!result.entered) {
            out_ += "end: no place\n";
            return;
        }
        out_ += "end: place " + std::to_string(result.place) + " | " +
                test::resultCaption(end.screen) + "\n";
        afterEnd();
    }

    // With others: each person's score offered under their own name in seat
    // order, then the standings, which always offer New Game and Close.
    void endWithOthers(const GameEnd& end) {
        // Copied and sorted by seat because scores are offered in seat order, while the standings
        // line keeps the placings' own order.
        std::vector<Placing> bySeat = end.standings;
        std::sort(bySeat.begin(), bySeat.end(),
                  [](const Placing& a, const Placing& b) { return a.seat < b.seat; });
        for (const Placing& p : bySeat) {
            // Computer seats are not offered to the table and write no line.
            if (isComputer(p.kind)) continue;
            // The placing's int score is narrowed to the table's uint16_t.
            const HighScoreResult r = record(p.name, static_cast<std::uint16_t>(p.score));
            out_ += "end: " + p.name + (r.entered ? " place " + std::to_string(r.place) : " no place") + "\n";
        }
        out_ += "end: standings";
        for (const Placing& p : end.standings)
            out_ += " | " + std::to_string(p.place) + ". " + p.name + " " + std::to_string(p.score);
        out_ += "\n";
        afterEnd();
    }

    HighScoreResult record(const std::string& name, std::uint16_t score) {
        KeyStore store(storeFile_);
        const HighScoreResult result =
            RecordHighScore(store, name, score, [] { return std::string("16 Dec 2026"); });
        EXPECT_EQ(result.fault, std::nullopt) << "the scripted store is set up";
        return result;
    }

    void afterEnd() {
        // A new game sets restarted_, which ends play() after this game; its window lines are
        // flushed now so they land in the text.
        if (script_.afterEnd == AfterEnd::NewGame) {
            out_ += "end: new game\n";
            game_.NewGame();
            flush();
            restarted_ = true;
        } else {
            out_ += "end: close\n";
            closed_ = true;
        }
    }
};

} // namespace

std::string playConversation(const ConversationScript& script,
                             const std::filesystem::path& scratch) {
    // The Player holds the store path and all game state for this one script.
    Player player(script, scratch);
    return player.play();
}

} // namespace quorbel::test
