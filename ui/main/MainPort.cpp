// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the game's window: questions and messages, sounds,
// immediate repaints, pictures, and the other windows.

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <string_view>

#include "EndGame.h"
#include "GameKeeping.h"
#include "GameTexts.h"
#include "highscores/HighScores.h"
#include "KeyStore.h"
#include "Lettering.h"

#include "main/Main.h"
#include "main/MainImage.h"
#include "main/MainLook.h"
#include "newgame/New.h"
#include "Paths.h"
#include "Picture.h"
#include "PictureCache.h"
#include "celebration/Quorbel.h"
#include "SoundPlayer.h"
#include "standings/ResultsWindow.h"
#include "StoreAccess.h"
#include "TopTen.h"
#include "WindowCommon.h"

#include <chrono>
#include <utility>

namespace quorbel {

namespace {

// The game's texts use "\r" for a line break.
QString messageText(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

bool TfrmMain::askYesNo(Question question, std::optional<ScoreCategory> category) {
    flush();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quorbel"),
                    messageText(questionText(question, category)), QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    // Enter answers Yes, Escape No; Y and N answer too (the buttons' mnemonics).
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TfrmMain::showNotice(Notice notice) { showMessage(noticeText(notice)); }

void TfrmMain::showMessage(const QString& text) {
    flush();
    installApplicationIcon(); // it may come before the New Game dialog
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbel"), messageText(text),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText); // a message may carry a player's name
    box.exec();
}

void TfrmMain::showReadyNotice(const std::string& name) {
    flush();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbel"), messageText(readyNoticeText(name)),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText); // the notice carries a player's name
    // A moved box is not re-centred.
    box.move(frameGeometry().topLeft() + QPoint(readyNoticeDx, readyNoticeDy));
    box.exec();
}

void TfrmMain::playSound(Sound sound) {
    // The timers the event has started are running before the sound blocks
    // the thread; one that comes due meanwhile fires once afterwards.
    syncTimers();
    sound_->play(programFolderPath() + std::string(soundLiteral(sound)));
    noteSoundFault();
}

void TfrmMain::repaint(Control control) {
    buildWindow();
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
    // Decoded no larger than it is shown, and not again while the file holds
    // the same bytes: a huge picture keeps the tumble smooth. The file is
    // still read at every use. Pictures are loaded on the GUI thread only.
    static PictureCache pictures;
    // The roll pictures carry no words: each language draws its own.
    const bool rolling = std::string_view(path).ends_with("/Images/DiceRoll2.jpg");
    const bool worded = target == ImageTarget::DiceRoll && (rolling || std::string_view(path).ends_with(rollPictureIdle));
    // Play goes on without a picture: a die shows its face's number drawn
    // plainly, the roll picture a plain frame; the file is told once in the run.
    bool decoded = false;
    const auto decode = [&](QSize place) {
        try {
            QImage picture = pictures.load(path, place);
            decoded = true;
            return picture;
        } catch (const PictureError& error) {
            pictureFailed(path, error);
            const bool die = target != ImageTarget::DiceRoll;
            const int face =
                die ? game_.dice.die(static_cast<int>(target) - static_cast<int>(ImageTarget::Dice1) + 1).face : 0;
            return plainPicture(place, face > 0 ? QString::number(face) : QString());
        }
    };
    if (!built() && target == ImageTarget::DiceRoll) {
        // At start-up, before the controls: decoded now (a failure is told
        // before the New Game dialog) and shown once the window is built,
        // which draws its word then, after the dialog's first paint.
        const int side = qRound(look::imageSide * devicePixelRatioF());
        pendingRollPicture_ = PendingRollPicture{decode(QSize(side, side)), decoded && worded, rolling};
        return;
    }
    buildWindow();
    MainImage* image = target == ImageTarget::DiceRoll
                           ? imgDiceRoll
                           : imgDice[static_cast<std::size_t>(static_cast<int>(target) -
                                                              static_cast<int>(ImageTarget::Dice1))];
    const qreal dpr = image->devicePixelRatioF();
    QImage picture = decode(QSize(qRound(image->width() * dpr), qRound(image->height() * dpr)));
    image->setPicture(decoded && worded ? withRollWord(std::move(picture), rolling) : std::move(picture));
    image->repaint();
}

QImage TfrmMain::withRollWord(QImage picture, bool rolling) const {
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.scale(picture.width() / double(lettering::rollPictureSide),
                  picture.height() / double(lettering::rollPictureSide));
    lettering::paintRollWord(painter, rolling ? tr("ROLLING") : tr("ROLL"), rolling);
    painter.end();
    return picture;
}

void TfrmMain::pictureFailed(const std::string& path, const PictureError& error) {
    if (!failedPictures_.insert(path).second) return;
    const QString file = QDir::toNativeSeparators(QString::fromStdString(path));
    QString what;
    switch (error.kind) {
    case PictureError::Kind::Unreadable:
        what = QFileInfo::exists(file) ? tr("The picture “%1” cannot be read.").arg(file)
                                       : tr("The picture “%1” is missing.").arg(file);
        break;
    case PictureError::Kind::Damaged: what = tr("The picture “%1” is damaged.").arg(file); break;
    case PictureError::Kind::TooLarge: what = tr("The picture “%1” is too large.").arg(file); break;
    }
    untoldPictures_ << what + QStringLiteral("\n\n") + tr("The game goes on without it.");
}

void TfrmMain::tellFailedPictures() {
    // Told once the dice have stopped: a box opened during the tumble would
    // hold the tick that met the picture while the other dice finish the
    // roll without it.
    if (game_.dice.anyTimerRunning()) return;
    // Taken first: events handled while a box is open may add their own
    // (a sound module that cannot be used is told here too).
    const QStringList untold = std::exchange(untoldPictures_, {});
    for (const QString& text : untold) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorbel"), text, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

void TfrmMain::showCelebration() {
    flush();
    // The computer's turn finished at once celebrates silently, as it plays.
    TfrmQuorbel window(game_.pMute, [this] { if (!session_.hurrying()) playSound(Sound::Quorbel); }, this,
                       celebrationIntervals);
    window.exec();
}

void TfrmMain::showNewGameDialog() {
    // The game being left takes its roll with it: a tumble still running
    // would go on under the dialog and into the new game, holding back its
    // first roll and previewing (or scoring a five of a kind) on its card.
    game_.dice.abandonTumble();
    flush();
    TfrmNew dialog({game_.pMute, [this] { playSound(Sound::Hold); },
                    [this](const QString& text) { showMessage(text); },
                    [this] { afterFirstDialogPaint(); }},
                   this, store_);
    const int result = dialog.exec();
    buildWindow(); // also when it closed before the work after its first paint ran
    // The seats Start took are the game's, even where the store then failed
    // and the dialog was closed another way.
    if (const auto& seats = dialog.seats()) {
        std::vector<Seat> chosen;
        for (const ChosenSeat& seat : *seats) chosen.push_back(Seat{seat.name, seat.kind});
        session_.setSeats(std::move(chosen));
        renderedStandings_.reset(); // new seats: shown afresh
    }
    // Closed without Start, the game goes on with the names it held. Closed
    // at start-up with no name, before the window is on screen, it ends the
    // program: there is no game and nothing to return to.
    if (result != QDialog::Accepted && game_.players.empty() && !isVisible()) {
        quitting_ = true;
        close();
    }
}

void TfrmMain::focusButton1() {
    // A box chosen from the keyboard keeps the focus (see MainKeys.cpp).
    if (!keyboardChoice_) Button1->setFocus(Qt::OtherFocusReason);
    updateFocusOutline();
}

void TfrmMain::EndGame(const GameEnd& end) {
    flush();
    // The session keeps the score first (the top ten), then the game in the
    // history; a store or history that cannot keep them says so once. Then
    // the result screen.
    WindowKeepers keepers(this, store_, history_);
    const GameOutcome outcome =
        session_.finish(end, std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()), keepers);
    if (outcome.fault) showMessage(StoreAccess::faultText(*outcome.fault));

    if (!outcome.standings.empty()) {
        bool newGame = false;
        {
            ResultsWindow window(outcome.standings, this);
            // Every player's game can be reviewed from the results.
            window.setReviews(reviewableGames(), [this]() -> strategy::StrategyProvider& { return strategyProvider(); });
            newGame = window.exec() == QDialog::Accepted;
        }
        // Closed, the finished table stays: its review, the statistics and
        // the top ten are still at hand; only the main window ends the program.
        if (newGame) session_.startNewGame();
        return;
    }
    const HighScoreResult& result = outcome.topTen;
    if (!result.entered) return;

    const ResultScreen& screen = end.screen;
    int choice = QDialog::Rejected;
    {
        TfrmHighScores window([this](const QString& text) { showMessage(text); }, this, store_);
        const ResultCaption caption = resultCaption(screen);
        window.setPlayerScore(caption.name, caption.rest);
        window.NewTopScorePlace = result.place;
        window.btnClose->show();
        window.clearBorderIcons(); // the two buttons choose; Escape returns to the table
        choice = window.exec();
    }

    if (choice == QDialog::Accepted)
        session_.startNewGame();
    else if (choice == QDialog::Rejected)
        close();
}

} // namespace quorbel
