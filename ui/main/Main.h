// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: it builds its parts (the labels, the scorecard, the dice
// tray, the command row, the coach's line, the players' panel) and wires
// them to the session (the game, its seats, the computer's turns, the coach
// and the end of a game), forwarding every event of its controls to it, and
// afterwards has each part show the game's state. The game's questions,
// messages, sounds, pictures and other windows go through its port.

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ErrorBox.h"
#include "Game.h"
#include "HistoryAccess.h"
#include "Session.h"
#include "SpokenWords.h"
#include "StoreAccess.h"
#include "celebration/Quorbel.h"
#include "main/MainPort.h"
#include "main/MainWidgets.h"
#include "main/OnceNotices.h"
#include "main/SoundSwitch.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quorbel {
class MainImage;
// Adds the Tahoma faces the window's fonts name, when the system has them.
void installWindowFonts();

struct ChosenSeat;
class CoachDesk;
class CommandRow;
class ComputerPacer;
class DiceTray;
class KeptGames;
class MainKeys;
class MainLabels;
class PlayersPanel;
class PlayersSide;
class Scorecard;
class TableCommands;
class TableScale;

class TfrmMain : public QWidget {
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

    // Builds the window's parts and shows the game's state on them; does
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
    const SoundPlayer& soundPlayer() const { return sound_.player(); }
    // Plays through the sound module at `path` instead of the one beside the
    // program (tests).
    void useSoundModule(const std::string& path) { sound_.useModule(path); }
    // Why there is no sound, once a sound has met it (empty while sound works).
    const QString& soundFault() const { return sound_.fault(); }

    // The folder, with its trailing '/', the pictures, glyphs and sounds are
    // read from; empty (the default) means the folder of the program file.
    // Tests point it at a folder of their own.
    std::string assetFolder;
    std::string programFolderPath() const;

    // The folder the game in progress is kept in; empty (the default) means
    // the player's state folder. Tests point it at a folder of their own.
    std::filesystem::path journalFolder;
    // Every game the window plays is kept there, and a game a copy left
    // unfinished is offered by the start-up's New Game dialog.
    KeptGames& keptGames();

    // A tick of die n's timer (1..5): the handler the real timers run.
    void tmrDiceTimer(int n);

    // A click on the category's score box: its rule, then what follows the
    // commit, then the focus to the focus sink.
    void scoreBoxClick(ScoreCategory category);

    // Moves the keyboard focus to the focus sink (Button1) after a click on
    // the scorecard; a box chosen from the keyboard keeps it.
    void focusButton1();

    // The end of a game (see MainPort::endGame).
    void EndGame(const GameEnd& end) { port_.endGame(end); }

    // How long the celebration window stays; tests shorten it.
    CelebrationIntervals celebrationIntervals;

    // Runs one event's handler through the error box, then shows the state
    // it left, also when it stopped at an error, then tells the pictures that
    // failed in it.
    template <typename F> void handleEvent(F&& handler);
    // Puts the game's state on the parts and the dice timers.
    void flush();

    // ---- Who drives the table. ----
    // The dice's and the card's commands go there: the session's own, or
    // those of a game played from several places (`driveFrom`; null gives
    // the session's back, its computer's turns paced by the session again).
    TableCommands& table() { return *table_; }
    void driveFrom(TableCommands* commands);
    // Whether the dice and the card take this player's commands now.
    bool tableOpen() const;
    MainPort& port() { return port_; }
    ComputerPacer& pacer() { return *pacer_; }
    PlayersSide& playersSide() { return *players_; }

    // Run once, after the start-up New Game dialog's first paint (the
    // application's own work that the dialog does not need, such as
    // connecting the network account).
    std::function<void()> afterFirstPaint;

    // ---- Network play: set by the application (none: not offered). ----
    // The New Game dialog's account button, and whether an account is set
    // up (see NewGameOpener).
    std::function<bool(QWidget* over)> openAccount;
    std::function<bool()> accountReady;
    // Start took seats with friends' addresses: the game is hosted over the
    // network from here.
    std::function<void(const std::vector<ChosenSeat>& seats)> hostWithFriends;
    // A network game this player left unfinished: the start-up dialog's
    // offer (none: no such game), and carrying it on once chosen.
    std::function<std::optional<QString>()> lookForNetworkGame;
    std::function<void()> resumeNetworkGame;

    // ---- Games with others. ----
    // The side panel of standings, shown only in a game with others (the
    // window grows by its width then).
    PlayersPanel* playersPanel();
    // Plays the rest of the computer's turn at once, tumbles included.
    void finishComputerTurn();
    // The strategy the computer players ask, opened when first needed: the
    // table beside the program, else one solved in the player's cache.
    strategy::StrategyProvider& strategyProvider();

    // ---- The coach. ----
    bool coachOn() const { return session_.coachOn(); }
    // The coach's and the hint's line as shown (empty when none), and the
    // hint's marks on the table.
    QString coachText() const;
    const HintMarks& hintMarks() const { return session_.hintMarks(); }
    // Every seat's record of the last game finished in this run, in seat
    // order (empty before the first); a seat whose game was not recorded
    // from its first roll has none and is left out.
    const std::vector<SeatGame>& lastGame() const { return session_.lastGame(); }

    // ---- The game's questions and messages (see MainPort). ----
    bool askYesNo(Question question, std::optional<ScoreCategory> category) {
        return port_.askYesNo(question, category);
    }
    // Plays the game's sound (the port's sounds all come here; tests and
    // benchmarks note them).
    virtual void playSound(Sound sound);
    // A plain message box with an OK button showing `text` as it is ("\r" is
    // a line break); returns when it is dismissed. The dialogs show their
    // messages through it.
    void showMessage(const QString& text) { port_.showMessage(text); }

    // ---- The parts. ----
    Scorecard& scorecard() { return *scorecard_; }

    // ---- Controls, named as in the window design; the parts build them. ----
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
    QPushButton *btnClearHolds = nullptr, *Button1 = nullptr, *btnNew = nullptr,
                *btnHighScores = nullptr, *btnMute = nullptr, *btnAbout = nullptr;
    QPushButton *btnHint = nullptr, *btnCoach = nullptr, *btnReview = nullptr, *btnStatistics = nullptr;
    QPushButton* btnHelp = nullptr; // the help window (F1)
    QLabel* lblCoach = nullptr; // the hint's and the coach's line

    CategoryBox* box(ScoreCategory c) { return scoreBoxes[index(c)]; }

protected:
    // The keys of the window and the tab order through the scorecard (MainKeys).
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class MainPort; // the window's other face: it opens the windows over it

    void setUpWindow(); // the window itself: title, border, size, colour, font
    // The window grows by the players' panel in a game with others.
    void fitToPlayers(bool others);
    void afterFirstDialogPaint();
    void createControls();
    void nameControls();
    void orderTabs();
    void connectHandlers();
    void renderPlayers();

    void paceSession(); // the computer's turns as the session plays them

    void InitImagePath();
    void LoadRollImage();
    void tellNotices();
    void tellJournalFault();
    // Resume: the game left unfinished, replayed on the table shown; a
    // question it left open is asked again over it.
    void resumeLeftGame();
    // The table as the game stands after a replay, which showed nothing:
    // the dice pictures loaded and every part shown.
    void showTableAsItIs();

    MainPort port_{*this};
    std::unique_ptr<strategy::StrategyProvider> strategy_;
    Session session_;
    Game& game_; // the session's
    StoreAccess store_;
    HistoryAccess history_; // opened when the first game ends
    bool quitting_ = false;
    OnceNotices notices_;
    CaptionWords captions_; // the changing captions, in the player's language
    SpokenWords words_;     // the spoken names' words, in the player's language
    SoundSwitch sound_{game_, notices_, words_};

    std::unique_ptr<TableCommands> sessionCommands_;
    TableCommands* table_ = nullptr; // who the table's commands go to
    ComputerPacer* pacer_ = nullptr;
    PlayersSide* players_ = nullptr;
    MainLabels* labels_ = nullptr;
    Scorecard* scorecard_ = nullptr;
    DiceTray* tray_ = nullptr;
    CommandRow* commands_ = nullptr;
    CoachDesk* coach_ = nullptr;
    MainKeys* keys_ = nullptr;
    TableScale* tableScale_ = nullptr; // the table grown with the window
    std::unique_ptr<KeptGames> kept_;  // made at its first use
    bool resumeChosen_ = false;        // the start-up dialog closed with Resume
    bool resumeNetworkChosen_ = false; // ... of a network game
    bool resuming_ = false;            // the game left is being replayed
};

template <typename F> void TfrmMain::handleEvent(F&& handler) {
    guarded(this, std::forward<F>(handler));
    flush();
    tellJournalFault();
    tellNotices();
}

} // namespace quorbel
