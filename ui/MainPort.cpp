// The main window as the game's window: questions and messages, sounds,
// immediate repaints, pictures, and the other windows.

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "EndGame.h"
#include "HighScores.h"
#include "../store/HighScores.h" // RecordHighScore; ui/HighScores.h is the window
#include "KeyStore.h"
#include "Main.h"
#include "MainImage.h"
#include "New.h"
#include "Paths.h"
#include "Picture.h"
#include "Quorbel.h"
#include "SoundPlayer.h"

using namespace quorbel;

namespace {

// The game's texts use "\r" for a line break.
QString messageText(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

bool TfrmMain::askYesNo(const std::string& text) {
    flush();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quorbel"), messageText(text),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void TfrmMain::showMessage(const std::string& text) {
    flush();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbel"), messageText(text),
                    QMessageBox::Ok, this);
    box.exec();
}

void TfrmMain::showMessageAt(const std::string& text, int dx, int dy) {
    flush();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbel"), messageText(text),
                    QMessageBox::Ok, this);
    box.move(frameGeometry().topLeft() + QPoint(dx, dy)); // a moved box is not re-centred
    box.exec();
}

void TfrmMain::playSound(Sound sound) {
    // The timers the event has started are running before the sound blocks
    // the thread; one that comes due meanwhile fires once afterwards.
    syncTimers();
    sound_->play(programFolderPath() + std::string(soundLiteral(sound)));
}

void TfrmMain::repaint(Control control) {
    switch (control) {
    case Control::DicePanel:
        renderDicePanel();
        pnlDice->repaint();
        break;
    case Control::ClearHolds:
        renderClearHolds();
        btnClearHolds->repaint();
        break;
    case Control::NewGameButton:
        btnNew->repaint();
        break;
    }
}

void TfrmMain::loadPicture(ImageTarget target, const std::string& path) {
    const QImage picture = quorbel::loadPicture(path); // throws naming the file
    MainImage* image = target == ImageTarget::DiceRoll
                           ? imgDiceRoll
                           : imgDice[static_cast<std::size_t>(static_cast<int>(target) -
                                                              static_cast<int>(ImageTarget::Dice1))];
    image->setPicture(picture);
    image->repaint();
}

void TfrmMain::showCelebration() {
    flush();
    TfrmQuorbel window(game_, [this] { playSound(Sound::Quorbel); }, this, celebrationIntervals);
    window.exec();
}

void TfrmMain::showNewGameDialog() {
    flush();
    TfrmNew dialog(game_, this, &store_);
    // Closed without Start, the game goes on with the names it held. Closed
    // at start-up with no name, before the window is on screen, it ends the
    // program: there is no game and nothing to return to.
    if (dialog.exec() != QDialog::Accepted && game_.pPlayer1.empty() && !isVisible()) {
        quitting_ = true;
        close();
    }
}

void TfrmMain::focusButton1() { Button1->setFocus(Qt::OtherFocusReason); }

void TfrmMain::EndGame() {
    flush();
    HighScoreResult result;
    store_.record(this, [&](KeyStore& store) { result = RecordHighScore(store, game_); });
    if (!result.entered) return;

    const ResultScreen screen =
        resultScreen(game_.pPlayer1, game_.pPlayer2, game_.pFinishedGame, game_.edtGrandTotal.text);
    {
        TfrmHighScores window(game_, this, &store_);
        if (screen.hideNewGame) window.btnNewGame->hide();
        if (screen.outerWidth > 0) window.setOuterWidth(screen.outerWidth);
        window.pnlPlayerScore->setText(QString::fromStdString(screen.caption));
        window.NewTopScorePlace = result.place;
        window.btnClose->show();
        window.clearBorderIcons(); // the two buttons are the way out
        window.exec();
    }

    switch (afterResult(game_.pPlayer2, game_.pFinishedGame, game_.isStartNewGame)) {
    case AfterResult::NewGame:
        game_.NewGame();
        break;
    case AfterResult::CloseProgram:
        close();
        break;
    case AfterResult::Nothing:
        break;
    }
}
