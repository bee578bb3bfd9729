// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the creation sequence, the parts' wiring to the session,
// and what each part is told to show after every event.

#include "main/Main.h"
#include "main/TableScale.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <utility>

#include "CaretRest.h"
#include "KeyStore.h"
#include "main/CoachDesk.h"
#include "main/CoachLine.h"
#include "main/CommandRow.h"
#include "main/ComputerPacer.h"
#include "main/DiceTray.h"
#include "main/KeptGames.h"
#include "main/MainLook.h"
#include "main/MainImage.h"
#include "main/MainKeys.h"
#include "main/MainLabels.h"
#include "main/MainLook.h"
#include "main/PlayersSide.h"
#include "main/Scorecard.h"
#include "main/TableCommands.h"
#include "Paths.h"
#include "play/Coach.h"
#include "play/ComputerWords.h"
#include "PressAccessible.h"
#include "Registry.h"
#include "WindowCommon.h"
#include "help/HelpWindow.h"

namespace quorbel {

TfrmMain::TfrmMain(std::uint64_t seed, QWidget* parent)
    : QWidget(parent),
      // The strategy is opened only when first needed (a computer plays, a hint).
      session_(port_, seed, [this]() -> strategy::StrategyProvider& { return strategyProvider(); }),
      game_(session_.game()) {
    registerDesignResources();
    installCaretRest(); // an idle dialog does not wake to blink its caret
    setUpWindow();
    // The computer decides: its questions are answered without asking, and
    // the focus stays where the person left it. What it did is told before
    // whose turn it is now, and before the results.
    sessionCommands_ = std::make_unique<SessionCommands>(session_);
    table_ = sessionCommands_.get();
    pacer_ = new ComputerPacer(this, session_, game_);
    paceSession();
    pacer_->tick = [this](int n) { tmrDiceTimer(n); };
    players_ = new PlayersSide(this, session_);
    // What the computer did, on the panel and to the screen reader.
    session_.computerSaid = [this](const ComputerNews& news) { players_->announce(computerNewsText(news)); };
    // A game left for a new one is kept in the history as abandoned (never
    // offered to the top ten); a fault is told as a finished game's is.
    session_.abandonedGame = [this](const FinishedGame& left) { history_.record(this, left); };
    // The coach's verdict after each of a person's decisions.
    session_.coachSaid = [this](const strategy::ReviewedDecision& reviewed) {
        if (built()) coach_->tell(Coach::costLine(reviewed), false);
    };
}

void TfrmMain::paceSession() {
    pacer_->onTurn = [this] { return session_.computerOnTurn(); };
    pacer_->due = [this] { return session_.computerDue(); };
    pacer_->takeStep = [this] {
        bool acted = false;
        handleEvent([this, &acted] {
            const ComputerStep step = session_.computerStep();
            acted = step.acted;
            if (step.committed.gameEnd) EndGame(*step.committed.gameEnd);
        });
        return acted;
    };
}

void TfrmMain::driveFrom(TableCommands* commands) {
    table_ = commands ? commands : sessionCommands_.get();
    if (!commands) paceSession();
}

bool TfrmMain::tableOpen() const { return table_->open(); }

void TfrmMain::buildWindow() {
    if (built()) return;
    installMainAccessibility();
    forgetAccessible(this); // made afresh by the window's own factory, without the focus sink
    createControls();
    tableScale_ = new TableScale(this, QSize(look::windowWidth, look::windowHeight));
    connectHandlers();
    // The roll picture the creation sequence loaded before the controls
    // existed; its word is drawn now, after the dialog's first paint (the
    // file was read and checked then: the cache keeps its decoding).
    if (auto early = port_.takeRollPicture()) {
        QImage worded = early->second(early->first.size());
        imgDiceRoll->setSource(std::move(early->second), std::move(worded));
    }
    flush();
}

void TfrmMain::afterFirstDialogPaint() {
    installApplicationIcon();
    buildWindow();
    sound_.prepare(); // the module loads meanwhile: Start's sound does not wait for it
    if (auto then = std::exchange(afterFirstPaint, nullptr)) then();
}

// The parts that watch the controls' events are let go first: the controls
// outlive this class's part of the window, and while QWidget's destructor
// hides them, focus still moves among them and their events would reach
// handlers of a window that is no longer whole.
TfrmMain::~TfrmMain() {
    delete std::exchange(tableScale_, nullptr);
    delete std::exchange(keys_, nullptr);
    delete std::exchange(tray_, nullptr);
    delete std::exchange(scorecard_, nullptr);
}

void TfrmMain::connectHandlers() {
    // Every control's handler runs only while no question or other modal
    // window is open over this one, whatever raised it: a refused action
    // changes nothing (a hold button Qt has flipped is shown as the game
    // holds it again).
    const auto control = [this](auto handler) {
        return [this, handler] {
            // The computer's turn (or another's elsewhere): the dice and the
            // card are its own.
            if (underModal(this) || !table_->open()) flush();
            else handler();
        };
    };
    // New Game, High Scores, Sound and About stay the person's, also while
    // the computer plays.
    const auto command = [this](auto handler) {
        return [this, handler] {
            if (underModal(this)) flush();
            else handleEvent(handler);
        };
    };
    imgDiceRoll->onClick = control([this] { handleEvent([this] { table_->roll(); }); });
    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        imgDice[i]->onClick = control([this, n] { handleEvent([this, n] { table_->clickDie(n); }); });
        // Qt has flipped the button already; the game flips its own state and
        // the rendering afterwards shows the game's.
        connect(spdDice[i], &QPushButton::clicked, this,
                control([this, n] { handleEvent([this, n] { table_->hold(n); }); }));
        connect(tmrDice[i], &QTimer::timeout, this, [this, n] { tmrDiceTimer(n); });
    }
    for (const CategoryInfo& c : categories) {
        const ScoreCategory category = c.category;
        box(category)->onClick = control([this, category] { scoreBoxClick(category); });
    }
    scorecard_->onTotalClick = [this] {
        if (!underModal(this)) handleEvent([this] {
            game_.edtUTotalScoreClick();
            focusButton1();
        });
    };
    scorecard_->onFocusChanged = [this] { keys_->showFocus(); };
    tray_->onClearHoldsFocus = [this](bool focused) { game_.dice.clearHoldsFocused = focused; };
    connect(btnClearHolds, &QPushButton::clicked, this,
            control([this] { handleEvent([this] { table_->clearHolds(); }); }));
    connect(btnNew, &QPushButton::clicked, this, command([this] { session_.newGame(); }));
    connect(btnHighScores, &QPushButton::clicked, this, command([this] { port_.showHighScores(); }));
    connect(btnMute, &QPushButton::clicked, this,
            command([this] { sound_.toggle(programFolderPath(), *commands_); }));
    connect(btnAbout, &QPushButton::clicked, this, command([this] { port_.showAbout(); }));
    // The help stays open beside the game.
    connect(btnHelp, &QPushButton::clicked, this, command([this] { showHelp(this); }));
}

void TfrmMain::flush() {
    if (!built()) return; // shown in full when it is built
    labels_->render(game_);
    if (!table_->showing()) scorecard_->render(game_);
    tray_->render(game_);
    sound_.render();
    keys_->showFocus();
    tray_->syncTimers(game_.dice);
    renderPlayers();
    coach_->render();
}

void TfrmMain::renderPlayers() {
    const bool others = !game_.solo();
    if (others) players_->build(*tableScale_);
    fitToPlayers(others);
    if (players_->render(game_)) pacer_->poke();
}

void TfrmMain::tellNotices() {
    // Told once the dice have stopped: a box opened during the tumble would
    // hold the tick that met the picture while the other dice finish the
    // roll without it.
    if (!game_.dice.anyTimerRunning()) notices_.tell(this);
}

void TfrmMain::tmrDiceTimer(int n) {
    handleEvent([this, n] {
        const Committed committed = session_.tick(n);
        if (committed.gameEnd) EndGame(*committed.gameEnd);
    });
}

void TfrmMain::scoreBoxClick(ScoreCategory category) {
    handleEvent([this, category] {
        const Committed committed = table_->choose(category);
        if (committed.gameEnd) EndGame(*committed.gameEnd);
        focusButton1();
    });
}

void TfrmMain::playSound(Sound sound) {
    // The timers the event has started are running before the sound blocks
    // the thread; one that comes due meanwhile fires once afterwards.
    if (built()) tray_->syncTimers(game_.dice);
    sound_.play(programFolderPath() + std::string(soundLiteral(sound)));
}

void TfrmMain::focusButton1() { keys_->afterChoice(); }

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (!keys_ || !keys_->windowKey(event)) QWidget::keyPressEvent(event);
}

bool TfrmMain::focusNextPrevChild(bool next) {
    return (keys_ && keys_->tab(next)) || QWidget::focusNextPrevChild(next);
}

PlayersPanel* TfrmMain::playersPanel() { return players_->panel(); }

void TfrmMain::finishComputerTurn() {
    if (table_->hurries()) pacer_->finishTurn();
}

QString TfrmMain::coachText() const { return coach_ ? coach_->text() : QString(); }

strategy::StrategyProvider& TfrmMain::strategyProvider() {
    if (!strategy_)
        strategy_ = std::make_unique<strategy::StrategyProvider>(
            std::vector<std::string>{programFolderPath() + "strategy.table", strategy::cachedTablePath()},
            strategy::cachedTablePath(), [this](const strategy::ProviderProblem& problem) {
                // Heard on the provider's thread; told once, with the window's
                // other one-time messages, at the next event.
                QMetaObject::invokeMethod(
                    this, [this, text = Coach::tableProblem(problem)] { notices_.add(text); },
                    Qt::QueuedConnection);
            });
    return *strategy_;
}

void TfrmMain::InitImagePath() {
    game_.pMute = false;
    game_.ImagePath = assetFolder.empty() ? quorbel::InitImagePath() : imagePathFrom(assetFolder);
}

std::string TfrmMain::programFolderPath() const {
    return assetFolder.empty() ? programFolder() : assetFolder;
}

void TfrmMain::LoadRollImage() {
    port_.loadPicture(ImageTarget::DiceRoll, game_.ImagePath + std::string(rollPictureIdle));
    game_.dice.rollPicture = RollPicture::Idle;
}

void TfrmMain::FormCreate() {
    // An error ends the sequence at its step; the window still opens.
    handleEvent([this] {
        game_.rollPhase = RollPhase::BeforeFirstRoll;
        InitImagePath();
        LoadRollImage();
        tellNotices(); // before the New Game dialog
        // A store that cannot be written is told and the game starts all the same.
        std::optional<KeyFault> fault;
        store_.use(this, [&](KeyStore& store) { fault = CreateRegistryKeys(store); });
        if (fault) showMessage(StoreAccess::faultText(*fault));
        session_.startNewGame();
        if (std::exchange(resumeChosen_, false)) resumeLeftGame();
        if (std::exchange(resumeNetworkChosen_, false) && resumeNetworkGame) resumeNetworkGame();
    });
}

KeptGames& TfrmMain::keptGames() {
    if (!kept_)
        kept_ = std::make_unique<KeptGames>(journalFolder.empty() ? journal::GameJournal::defaultFolder()
                                                                  : journalFolder);
    return *kept_;
}

void TfrmMain::tellJournalFault() {
    if (kept_) kept_->tellFault(notices_);
}

void TfrmMain::resumeLeftGame() {
    auto left = keptGames().takeUp();
    if (!left) return;
    session_.keepIn(&kept_->journal());
    players_->forgetStandings();
    if (!isVisible()) showCentred(); // the table first: a question left open is asked over it
    resuming_ = true;
    const Replayed replayed = session_.replay(left->start, left->actions);
    resuming_ = false;
    if (!replayed.ok) {
        kept_->setAside(*left, replayed.why, notices_);
        tellNotices();
        session_.startNewGame();
        return;
    }
    showTableAsItIs();
    if (replayed.committed.gameEnd) EndGame(*replayed.committed.gameEnd);
}

void TfrmMain::showTableAsItIs() {
    buildWindow();
    for (int n = 1; n <= 5; ++n)
        if (const int face = game_.dice.die(n).face; face > 0) {
            port_.loadPicture(static_cast<ImageTarget>(static_cast<int>(ImageTarget::Dice1) + n - 1),
                              game_.ImagePath + "/Images/Dice" + std::to_string(face) + ".jpg");
            game_.dice.die(n).picture = static_cast<std::int16_t>(face);
        }
    flush();
    repaint();
}

void TfrmMain::showCentred() {
    installApplicationIcon();
    buildWindow();
    centreOnScreen(this, this);
    show();
}

} // namespace quorbel
