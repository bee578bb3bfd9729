// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the scorecard, the dice panel, the roll and player labels
// and the bottom row of commands. It drives the session (the game, its seats,
// the computer's turns, the coach and the end of a game), forwarding every
// event of its controls to it, and afterwards shows the game's state. It is
// also the game's window: questions, messages, sounds, pictures and the other
// windows go through it.

#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ErrorBox.h"
#include "Game.h"
#include "Session.h"
#include "play/Coach.h"
#include "main/MainWidgets.h"
#include "celebration/Quorbel.h"
#include "SpokenWords.h"
#include "HistoryAccess.h"
#include "StoreAccess.h"
#include "review/ReviewableGame.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quorbel {
class PictureError;
class SoundPlayer;
class MainImage;
// Adds the Tahoma faces the window's fonts name, when the system has them.
void installWindowFonts();

class PlayersPanel;
class CommandRow;
class CoachLine;

class TfrmMain : public QWidget, public GameWindow {
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)
public:
    // `seed` seeds the game's one random generator (the clock in the program,
    // a fixed number in tests).
    explicit TfrmMain(std::uint64_t seed, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The creation sequence, run once before the window is shown: roll label,
    // image path and sound switch, roll picture, totals, store set-up, first
    // game (with the New Game dialog). An error ends it at that step.
    //
    // Nothing the New Game dialog's first paint does not need is done before
    // it: the window's controls are built, and the sound module begins to
    // load, once the dialog is on screen (while the player types), or at the
    // first need before that; when FormCreate returns the window is built.
    void FormCreate();

    // Builds the window's controls and shows the game's state on them; does
    // nothing once built. Every control below is null until then.
    void buildWindow();
    bool built() const { return lblRoll != nullptr; }

    // Shows the window centred on its screen.
    void showCentred();

    // True once the player has closed the New Game dialog of the start-up
    // without a name: there is no game to go on with, and the program ends
    // (the entry does not show the window when FormCreate asked for it).
    bool quitting() const { return quitting_; }

    // The store as every window of the run reaches it.
    StoreAccess& storeAccess() { return store_; }
    HistoryAccess& historyAccess() { return history_; }

    Game& game() { return game_; }
    Session& session() { return session_; }

    // The sounds' player (its timing, for the benchmarks).
    const SoundPlayer& soundPlayer() const { return *sound_; }
    // Plays through the sound module at `path` instead of the one beside the
    // program (tests).
    void useSoundModule(const std::string& path);
    // Why there is no sound, once a sound has met it (empty while sound works).
    const QString& soundFault() const { return soundFault_; }

    // The folder, with its trailing '/', the pictures, glyphs and sounds are
    // read from; empty (the default) means the folder of the program file.
    // Tests point it at a folder of their own.
    std::string assetFolder;

    // A tick of die n's timer (1..5): the handler the real timers run.
    void tmrDiceTimer(int n);

    // A click on the category's score box: its rule, then what follows the
    // commit, then the focus to the focus sink.
    void scoreBoxClick(ScoreCategory category);

    // Moves the keyboard focus to the focus sink (Button1) after a click on
    // the scorecard; a box chosen from the keyboard keeps it.
    void focusButton1();

    // The end of a game, once the commit that ended it has returned: record
    // the score, show the result screen when it took a place, then start a
    // new game or close the program as chosen there.
    void EndGame(const GameEnd& end);

    // How long the celebration window stays; tests shorten it.
    CelebrationIntervals celebrationIntervals;

    // ---- Games with others. ----
    // The side panel of standings, shown only in a game with others (the
    // window grows by its width then).
    PlayersPanel* playersPanel() { return playersPanel_; }
    // Plays the rest of the computer's turn at once, tumbles included.
    void finishComputerTurn();
    // The strategy the computer players ask, opened when first needed: the
    // table beside the program, else one solved in the player's cache.
    strategy::StrategyProvider& strategyProvider();

    // ---- Commands of the bottom row. ----
    void btnNewClick();
    void btnHighScoresClick();
    void btnMuteClick();
    void btnAboutClick();
    void btnHelpClick();

    // ---- The coach (MainCoach.cpp). ----
    // Hint: marks the best move for the person on turn and says it, with
    // the next two options; changes nothing in the game. Coach: switches the
    // line after each of a person's decisions on or off (remembered).
    // Review: the last finished game of this run; Statistics: the history.
    void btnHintClick();
    void btnCoachClick();
    void btnReviewClick();
    void btnStatisticsClick();
    bool coachOn() const { return session_.coachOn(); }
    // The coach's and the hint's line as shown (empty when none), and the
    // hint's marks on the table.
    QString coachText() const;
    const HintMarks& hintMarks() const { return session_.hintMarks(); }
    // Every seat's record of the last game finished in this run, in seat
    // order (empty before the first); a seat whose game was not recorded
    // from its first roll has none and is left out.
    const std::vector<SeatGame>& lastGame() const { return session_.lastGame(); }

    // ---- GameWindow. ----
    bool askYesNo(Question question, std::optional<ScoreCategory> category) override;
    void showNotice(Notice notice) override;
    void showReadyNotice(const std::string& name) override;
    void playSound(Sound sound) override;
    void repaint(Control control) override;
    void loadPicture(ImageTarget target, const std::string& path) override;
    void showCelebration() override;
    void showNewGameDialog() override;
    using QWidget::repaint;

    // A plain message box with an OK button showing `text` as it is ("\r" is
    // a line break); returns when it is dismissed. The dialogs show their
    // messages through it.
    void showMessage(const QString& text);

    // ---- Controls, named as in the window design. ----
    // Object names Panel1 (player), Panel2 (upper), Panel3 (lower), Panel5 (roll).
    QFrame *playerPanel = nullptr, *upperSection = nullptr, *lowerSection = nullptr, *pnlDice = nullptr,
           *rollPanel = nullptr;
    QLabel *lblPlayerName = nullptr, *lblRoll = nullptr;
    std::array<CategoryBox*, categoryCount> scoreBoxes{}; // by ScoreCategory
    QLineEdit *edtUTotalScore = nullptr, *edtUBonus = nullptr, *edtUTotal = nullptr,
              *edtUpperTotal = nullptr, *edtLowerTotal = nullptr, *edtGrandTotal = nullptr;
    std::array<MainImage*, 5> imgDice{};    // imgDice1 .. imgDice5
    std::array<QFrame*, 5> shpDice{};       // hold bars
    std::array<HoldButton*, 5> spdDice{};   // hold buttons
    std::array<QTimer*, 5> tmrDice{};       // tmrDice, tmrDice2 .. tmrDice5
    MainImage* imgDiceRoll = nullptr;
    // The command row's buttons are its own; these name them for the keys and the tests.
    QPushButton *btnClearHolds = nullptr, *Button1 = nullptr, *btnNew = nullptr,
                *btnHighScores = nullptr, *btnMute = nullptr, *btnAbout = nullptr;
    QPushButton *btnHint = nullptr, *btnCoach = nullptr, *btnReview = nullptr, *btnStatistics = nullptr;
    QPushButton* btnHelp = nullptr; // the help window (F1)
    QLabel* lblCoach = nullptr; // the hint's and the coach's line

    CategoryBox* box(ScoreCategory c) { return scoreBoxes[index(c)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The keys of the window (R, 1 to 5, C, N, H, S, A, I, O, V, T, F1; Up and Down into the
    // scorecard) and the tab order through the scorecard.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setUpWindow(); // the window itself: title, border, size, colour, font
    void afterFirstDialogPaint();
    void createControls();
    void createScorecard();
    void createDicePanel();
    void createBottomRow();
    void describeKeys();
    void connectHandlers();
    // The coach's controls, line and marks, and their handlers.
    void createCoachControls();
    void connectCoach();

    // Keyboard play: true when the key was the window's.
    bool windowKey(QKeyEvent* event);
    bool buttonKey(QObject* button, QKeyEvent* event); // Up, Down on a focused button
    bool cardKey(CategoryBox* box, QKeyEvent* event);
    int cardIndex(const QWidget* widget) const; // 0..12 for a category box, else -1
    void focusBox(int at);
    void enterCard(bool first); // the first (or last) open box
    // The outline around the window's focused box, shown also while the
    // window is not the active one (a question is up, or no window manager
    // activates it).
    void updateFocusOutline();

    void InitImagePath();
    std::string programFolderPath() const;
    void LoadRollImage();

    // Runs one event's handler through the error box, then shows the state
    // it left, also when it stopped at an error, then tells the pictures that
    // failed in it.
    template <typename F> void handleEvent(F&& handler);

    // A picture file that could not be shown: told once in the run, after
    // the event that met it, or after the roll when it was met during one (a
    // tumble meets a broken face again and again).
    void pictureFailed(const std::string& path, const PictureError& error);
    void tellFailedPictures();
    // The roll picture with its word in the player's language drawn on it.
    QImage withRollWord(QImage picture, bool rolling) const;

    // ---- The computer's turns: the session's steps, taken as they come due. ----
    // A question or another window is open, or the dice tumble: wait.
    bool waitForPlayer() const;
    // Takes the computer's next step and shows it; false when there was none to take.
    bool computerStep();
    // Starts the timer for the next step when one is due.
    void pokeComputer();
    // Runs the tumble in progress to its end at once.
    void finishTumble();
    // Tells the player (on screen and to the screen reader).
    void announce(const QString& text);
    // The side panel for a game with others (none solo), and whose turn it
    // is told as it changes.
    void renderPlayers();
    void renderPace();
    void togglePace();

    // The coach: the line shown and spoken, and the hint's marks (taken
    // away once the table changes).
    void tellCoach(const QString& text, bool isHint);
    void renderCoach();
    // The last game's seats as the review windows take them.
    std::vector<ReviewableGame> reviewableGames() const;

    // Puts the game's state on the controls and the dice timers.
    void flush();
    void renderScorecard();
    void renderLabels();
    void renderDicePanel();
    void renderClearHolds();
    void renderSoundSwitch();
    // A sound module that cannot be used: kept, told once, shown on the switch.
    void noteSoundFault();
    void syncTimers();

    std::unique_ptr<strategy::StrategyProvider> strategy_;
    Session session_;
    Game& game_; // the session's
    StoreAccess store_;
    HistoryAccess history_; // opened when the first game ends
    bool quitting_ = false;
    std::unique_ptr<SoundPlayer> sound_;
    QString soundFault_;                   // why there is no sound; empty while there is
    // The roll picture loaded before the controls were built, and whether its
    // word is still to be drawn (and which).
    struct PendingRollPicture {
        QImage picture;
        bool worded = false;
        bool rolling = false;
    };
    std::optional<PendingRollPicture> pendingRollPicture_;
    QLineEdit* pressedBox_ = nullptr; // the box a mouse press began on
    std::string spoken_;              // the spoken name being built
    CaptionWords captions_;           // the changing captions, in the player's language
    SpokenWords words_;               // the spoken names' words, in the player's language
    FocusOutline* focusOutline_ = nullptr;
    bool keyboardChoice_ = false;     // a box is being chosen with Enter or Space
    std::set<std::string> failedPictures_; // every picture file told this run
    QTimer* computerTimer_ = nullptr; // the computer's next step, when due
    PlayersPanel* playersPanel_ = nullptr;
    std::optional<std::pair<int, int>> announcedTurn_; // (TurnNumber, seat) told last
    // (TurnNumber, seat on turn, game over, every seat's grand total)
    using StandingsKey = std::tuple<int, int, bool, std::vector<int>>;
    std::optional<StandingsKey> renderedStandings_;    // the standings last shown
    QStringList untoldPictures_;           // the messages still to show
    CoachLine* coachLine_ = nullptr;       // the coach's line and the hint's marks
    CommandRow* commands_ = nullptr;       // the row of commands below the dice
};

template <typename F> void TfrmMain::handleEvent(F&& handler) {
    guarded(this, std::forward<F>(handler));
    flush();
    tellFailedPictures();
}

} // namespace quorbel
