// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: creation sequence, wiring of the controls to the game,
// and the four commands of the bottom row.

#include "Main.h"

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

#include "About.h"
#include "CaretRest.h"
#include "HighScores.h"
#include "KeyStore.h"
#include "MainImage.h"
#include "MainLook.h"
#include "Paths.h"
#include "Picture.h"
#include "PressAccessible.h"
#include "Registry.h"
#include "SoundPlayer.h"
#include "WindowCommon.h"
#include "help/HelpWindow.h"

namespace quorbel {

TfrmMain::TfrmMain(std::uint64_t seed, QWidget* parent)
    : QWidget(parent), random_(seed), game_(*this, random_), sound_(std::make_unique<SoundPlayer>()) {
    registerDesignResources();
    installCaretRest(); // an idle dialog does not wake to blink its caret
    setUpWindow();
    // The strategy is opened only when a computer first plays.
    computer_ = new ComputerTurn(*this, [this]() -> strategy::StrategyProvider& { return strategyProvider(); }, this);
    computer_->newGame(seed);
    recorder_.decided = [this](std::size_t seat, const strategy::RecordedDecision& d) { coachDecided(seat, d); };
}

void TfrmMain::buildWindow() {
    if (built()) return;
    installMainAccessibility();
    forgetAccessible(this); // made afresh by the window's own factory, without the focus sink
    createControls();
    connectHandlers();
    // The roll picture the creation sequence loaded before the controls existed.
    if (pendingRollPicture_) imgDiceRoll->setPicture(*std::exchange(pendingRollPicture_, std::nullopt));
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
            if (underModal(this) || computer_->computerOnTurn()) flush();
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
    imgDiceRoll->onClick = control([this] { handleEvent([this] { recorder_.roll(game_); }); });
    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        imgDice[i]->onClick = control([this, n] { handleEvent([this, n] { game_.imgDiceClick(n); }); });
        // Qt has flipped the button already; the game flips its own state and
        // the rendering afterwards shows the game's.
        connect(spdDice[i], &QPushButton::clicked, this,
                control([this, n] { handleEvent([this, n] { game_.holdButtonClick(n); }); }));
        connect(tmrDice[i], &QTimer::timeout, this, [this, n] { tmrDiceTimer(n); });
    }
    for (const CategoryInfo& c : categories) {
        const ScoreCategory category = c.category;
        box(category)->onClick = control([this, category] { scoreBoxClick(category); });
    }
    connect(btnClearHolds, &QPushButton::clicked, this,
            control([this] { handleEvent([this] { game_.btnClearHoldsClick(); }); }));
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
        const Committed committed = recorder_.tick(game_, n);
        if (committed.gameEnd) EndGame(*committed.gameEnd);
    });
}

void TfrmMain::scoreBoxClick(ScoreCategory category) {
    handleEvent([this, category] {
        // The card takes a choice once the roll has come to rest. While the
        // dice tumble the boxes still show the roll before's previews (or
        // none): a choice then would score dice other than those on the
        // table, which no record of the game can hold, and the tumble would
        // run on into the next turn, holding back its first roll.
        if (!game_.dice.anyTimerRunning()) {
            const Committed committed = recorder_.choose(game_, category);
            if (committed.gameEnd) EndGame(*committed.gameEnd);
        }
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
        game_.NewGame();
    });
}

void TfrmMain::showCentred() {
    installApplicationIcon();
    buildWindow();
    centreOnScreen(this, this);
    show();
}

// ---- Commands of the bottom row. ----

void TfrmMain::btnNewClick() { game_.btnNewClick(); }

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
