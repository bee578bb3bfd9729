// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: creation sequence, wiring of the controls to the game,
// and the four commands of the bottom row.

#include "main/Main.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <utility>

#include "about/About.h"
#include "CaretRest.h"
#include "highscores/HighScores.h"
#include "KeyStore.h"
#include "main/MainImage.h"
#include "main/MainLook.h"
#include "Paths.h"
#include "Picture.h"
#include "PressAccessible.h"
#include "Registry.h"
#include "SoundPlayer.h"
#include "WindowCommon.h"
#include "play/ComputerWords.h"
#include "help/HelpWindow.h"

namespace quorbel {

TfrmMain::TfrmMain(std::uint64_t seed, QWidget* parent)
    : QWidget(parent),
      // The strategy is opened only when first needed (a computer plays, a hint).
      session_(*this, seed, [this]() -> strategy::StrategyProvider& { return strategyProvider(); }),
      game_(session_.game()), sound_(std::make_unique<SoundPlayer>()) {
    registerDesignResources();
    installCaretRest(); // an idle dialog does not wake to blink its caret
    setUpWindow();
    // The computer's pace: a single-shot timer, never a sleep; the window
    // stays live between its actions.
    computerTimer_ = new QTimer(this);
    computerTimer_->setSingleShot(true);
    connect(computerTimer_, &QTimer::timeout, this, [this] {
        if (!computerStep()) pokeComputer();
    });
    // What the computer did, on the panel and to the screen reader.
    session_.computerSaid = [this](const ComputerNews& news) { announce(computerNewsText(news)); };
    // The coach's verdict after each of a person's decisions.
    session_.coachSaid = [this](const strategy::ReviewedDecision& reviewed) {
        if (built()) tellCoach(Coach::costLine(reviewed), false);
    };
}

void TfrmMain::buildWindow() {
    if (built()) return;
    installMainAccessibility();
    forgetAccessible(this); // made afresh by the window's own factory, without the focus sink
    createControls();
    connectHandlers();
    // The roll picture the creation sequence loaded before the controls
    // existed; its word is drawn now, after the dialog's first paint.
    if (auto pending = std::exchange(pendingRollPicture_, std::nullopt))
        imgDiceRoll->setPicture(pending->worded ? withRollWord(std::move(pending->picture), pending->rolling)
                                                : std::move(pending->picture));
    flush();
}

void TfrmMain::afterFirstDialogPaint() {
    installApplicationIcon();
    buildWindow();
    sound_->prepare(); // the module loads meanwhile: Start's sound does not wait for it
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::connectHandlers() {
    // Every control's handler runs only while no question or other modal
    // window is open over this one, whatever raised it: a refused action
    // changes nothing (a hold button Qt has flipped is shown as the game
    // holds it again).
    const auto control = [this](auto handler) {
        return [this, handler] {
            // The computer's turn: the dice and the card are its own.
            if (underModal(this) || session_.computerOnTurn()) flush();
            else handler();
        };
    };
    // New Game, High Scores, Sound and About stay the person's, also while
    // the computer plays.
    const auto command = [this](auto handler) {
        return [this, handler] {
            if (underModal(this)) flush();
            else handler();
        };
    };
    imgDiceRoll->onClick = control([this] { handleEvent([this] { session_.roll(); }); });
    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        imgDice[i]->onClick = control([this, n] { handleEvent([this, n] { session_.clickDie(n); }); });
        // Qt has flipped the button already; the game flips its own state and
        // the rendering afterwards shows the game's.
        connect(spdDice[i], &QPushButton::clicked, this,
                control([this, n] { handleEvent([this, n] { session_.hold(n); }); }));
        connect(tmrDice[i], &QTimer::timeout, this, [this, n] { tmrDiceTimer(n); });
    }
    for (const CategoryInfo& c : categories) {
        const ScoreCategory category = c.category;
        box(category)->onClick = control([this, category] { scoreBoxClick(category); });
    }
    connect(btnClearHolds, &QPushButton::clicked, this,
            control([this] { handleEvent([this] { session_.clearHolds(); }); }));
    connect(btnNew, &QPushButton::clicked, this, command([this] { handleEvent([this] { btnNewClick(); }); }));
    connect(btnHighScores, &QPushButton::clicked, this,
            command([this] { handleEvent([this] { btnHighScoresClick(); }); }));
    connect(btnMute, &QPushButton::clicked, this, command([this] { handleEvent([this] { btnMuteClick(); }); }));
    connect(btnAbout, &QPushButton::clicked, this,
            command([this] { handleEvent([this] { btnAboutClick(); }); }));
    connect(btnHelp, &QPushButton::clicked, this, command([this] { handleEvent([this] { btnHelpClick(); }); }));
    connectCoach();
}

void TfrmMain::tmrDiceTimer(int n) {
    handleEvent([this, n] {
        const Committed committed = session_.tick(n);
        if (committed.gameEnd) EndGame(*committed.gameEnd);
    });
}

void TfrmMain::scoreBoxClick(ScoreCategory category) {
    handleEvent([this, category] {
        const Committed committed = session_.choose(category);
        if (committed.gameEnd) EndGame(*committed.gameEnd);
        focusButton1();
    });
}

void TfrmMain::InitImagePath() {
    game_.pMute = false;
    game_.ImagePath = assetFolder.empty() ? quorbel::InitImagePath() : imagePathFrom(assetFolder);
}

std::string TfrmMain::programFolderPath() const {
    return assetFolder.empty() ? programFolder() : assetFolder;
}

void TfrmMain::LoadRollImage() {
    loadPicture(ImageTarget::DiceRoll, game_.ImagePath + std::string(rollPictureIdle));
    game_.dice.rollPicture = RollPicture::Idle;
}

void TfrmMain::FormCreate() {
    // An error ends the sequence at its step; the window still opens.
    handleEvent([this] {
        game_.rollPhase = RollPhase::BeforeFirstRoll;
        InitImagePath();
        LoadRollImage();
        tellFailedPictures(); // before the New Game dialog
        // A store that cannot be written is told and the game starts all the same.
        std::optional<KeyFault> fault;
        store_.use(this, [&](KeyStore& store) { fault = CreateRegistryKeys(store); });
        if (fault) showMessage(StoreAccess::faultText(*fault));
        session_.startNewGame();
    });
}

void TfrmMain::showCentred() {
    installApplicationIcon();
    buildWindow();
    centreOnScreen(this, this);
    show();
}

// ---- Commands of the bottom row. ----

void TfrmMain::btnNewClick() { session_.newGame(); }

void TfrmMain::btnHighScoresClick() {
    flush();
    TfrmHighScores window([this](const QString& text) { showMessage(text); }, this, store_);
    window.GameInProgress = true;
    // Narrower than its design: the table shows, the column of buttons does not.
    window.setOuterWidth(425);
    window.exec();
}

void TfrmMain::btnMuteClick() {
    // The sound switches even when its glyph cannot be shown; the button then
    // keeps the glyph it had, and the file is told once in the run.
    const bool muted = game_.pMute;
    const std::string path = programFolderPath() + std::string(muted ? soundOnGlyph : soundOffGlyph);
    const qreal dpr = devicePixelRatioF();
    try {
        const QImage glyph = quorbel::loadPicture(path, look::glyphSize * dpr);
        btnMute->setIcon(QIcon(glyphPixmap(glyph, look::glyphSize, dpr)));
    } catch (const PictureError& error) {
        pictureFailed(path, error);
    }
    btnMute->setToolTip(tr("Sound On/Off (S)"));
    game_.pMute = !muted;
}

// The help stays open beside the game.
void TfrmMain::btnHelpClick() { showHelp(this); }

void TfrmMain::btnAboutClick() {
    flush();
    TfrmAbout window(this);
    window.exec();
}

// ---- Clicks on the scorecard and the focus of Clear All Holds. ----

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && buttonKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == btnClearHolds) {
        if (event->type() == QEvent::FocusIn) game_.dice.clearHoldsFocused = true;
        else if (event->type() == QEvent::FocusOut) game_.dice.clearHoldsFocused = false;
        return false;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return false;
    auto* category = dynamic_cast<CategoryBox*>(edit);
    switch (event->type()) {
    case QEvent::KeyPress:
        return category && cardKey(category, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // While a question or another window is up the box keeps the focus,
        // and its outline stays.
        if (category) updateFocusOutline();
        return false;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) pressedBox_ = edit;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A click: pressed and released with the left button over the same box.
        const bool click = pressedBox_ == edit && mouse->button() == Qt::LeftButton &&
                           edit->rect().contains(mouse->position().toPoint());
        pressedBox_ = nullptr;
        if (click) {
            if (category) category->onClick();
            else if (!underModal(this)) handleEvent([this] {
                game_.edtUTotalScoreClick();
                focusButton1();
            });
        }
        return true;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace quorbel
