// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the game's window: questions and messages, sounds,
// immediate repaints, pictures, and the other windows.

#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <string_view>

#include "EndGame.h"
#include "GameKeeping.h"
#include "GameTexts.h"
#include "about/About.h"
#include "highscores/HighScores.h"
#include "KeyStore.h"
#include "Lettering.h"

#include "main/Main.h"
#include "main/MainPort.h"
#include "main/CoachDesk.h"
#include "main/DiceTray.h"
#include "main/KeptGames.h"
#include "main/OnceNotices.h"
#include "main/PlayersSide.h"
#include "main/MainImage.h"
#include "main/TableCommands.h"
#include "main/MainLook.h"
#include "newgame/New.h"
#include "Paths.h"
#include "Picture.h"
#include "PictureCache.h"
#include "celebration/Quorbel.h"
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

bool MainPort::askYesNo(Question question, std::optional<ScoreCategory> category) {
    if (w_.resuming_) w_.showTableAsItIs(); // the question a resumed game left open, over its table
    w_.flush();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quorbel"),
                    messageText(questionText(question, category)), QMessageBox::Yes | QMessageBox::No, &w_);
    box.setTextFormat(Qt::PlainText);
    // Enter answers Yes, Escape No; Y and N answer too (the buttons' mnemonics).
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MainPort::showNotice(Notice notice) {
    if (divert_) return divert_->showNotice(notice);
    showMessage(noticeText(notice));
}

void MainPort::showMessage(const QString& text) {
    w_.flush();
    installApplicationIcon(); // it may come before the New Game dialog
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbel"), messageText(text),
                    QMessageBox::Ok, &w_);
    box.setTextFormat(Qt::PlainText); // a message may carry a player's name
    box.exec();
}

void MainPort::showReadyNotice(const std::string& name) {
    if (divert_) return divert_->showReadyNotice(name);
    w_.flush();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbel"), messageText(readyNoticeText(name)),
                    QMessageBox::Ok, &w_);
    box.setTextFormat(Qt::PlainText); // the notice carries a player's name
    // A moved box is not re-centred.
    box.move(w_.frameGeometry().topLeft() + QPoint(readyNoticeDx, readyNoticeDy));
    box.exec();
}

void MainPort::playSound(Sound sound) {
    if (divert_) return divert_->playSound(sound);
    w_.playSound(sound);
}

void MainPort::repaint(Control control) {
    if (divert_) return divert_->repaint(control);
    w_.buildWindow();
    switch (control) {
    case Control::DicePanel:
        w_.tray_->render(w_.game());
        w_.pnlDice->repaint();
        break;
    case Control::ClearHolds:
        w_.tray_->renderClearHolds(w_.game().dice);
        w_.btnClearHolds->repaint();
        break;
    case Control::NewGameButton:
        w_.btnNew->repaint();
        break;
    }
}

void MainPort::loadPicture(ImageTarget target, const std::string& path) {
    if (divert_) return divert_->loadPicture(target, path);
    // Decoded no larger than it is shown, and not again while the file holds
    // the same bytes: a huge picture keeps the tumble smooth. The file is
    // still read at every use. Pictures are loaded on the GUI thread only.
    static PictureCache pictures;
    // Play goes on without a picture: a die shows its face's number drawn
    // plainly, the roll picture a plain frame; the file is told once in the run.
    // Kept by the image control, which asks again when the table is scaled.
    const auto decode = [this, target, path](QSize place, bool worded = true) {
        try {
            QImage picture = pictures.load(path, place);
            // The roll pictures carry no words: each language draws its own.
            if (worded && target == ImageTarget::DiceRoll) {
                const bool rolling = std::string_view(path).ends_with("/Images/DiceRoll2.jpg");
                if (rolling || std::string_view(path).ends_with(rollPictureIdle)) {
                    // The word is drawn at the size shown, also where the
                    // picture is smaller than its place (a grown table).
                    if (picture.width() < place.width() || picture.height() < place.height())
                        picture = picture.scaled(place, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                    QPainter painter(&picture);
                    painter.scale(picture.width() / double(lettering::rollPictureSide),
                                  picture.height() / double(lettering::rollPictureSide));
                    lettering::paintRollWord(painter, rolling ? tr("ROLLING") : tr("ROLL"), rolling);
                }
            }
            return picture;
        } catch (const PictureError& error) {
            w_.notices_.pictureFailed(path, error);
            const bool die = target != ImageTarget::DiceRoll;
            const int face =
                die ? w_.game().dice.die(static_cast<int>(target) - static_cast<int>(ImageTarget::Dice1) + 1).face : 0;
            return plainPicture(place, face > 0 ? QString::number(face) : QString());
        }
    };
    if (!w_.built() && target == ImageTarget::DiceRoll) {
        // At start-up, before the controls: decoded now (a failure is told
        // before the New Game dialog) and shown once the window is built,
        // which draws its word then, after the dialog's first paint.
        const int side = qRound(look::imageSide * w_.devicePixelRatioF());
        pendingRollPicture_.emplace(decode(QSize(side, side), false), [decode](QSize place) { return decode(place); });
        return;
    }
    w_.buildWindow();
    MainImage* image = w_.tray_->image(target);
    const qreal dpr = image->devicePixelRatioF();
    image->setSource([decode](QSize place) { return decode(place); }, decode(QSize(qRound(image->width() * dpr), qRound(image->height() * dpr))));
    image->repaint();
}

void MainPort::showCelebration() {
    if (divert_) return divert_->showCelebration();
    w_.flush();
    // The computer's turn finished at once celebrates silently, as it plays.
    TfrmQuorbel window(w_.game().pMute, [this] { if (!w_.session().hurrying()) w_.playSound(Sound::Quorbel); }, &w_,
                       w_.celebrationIntervals);
    window.exec();
}

void MainPort::showNewGameDialog() {
    if (divert_) return divert_->showNewGameDialog();
    // The game being left takes its roll with it: a tumble still running
    // would go on under the dialog and into the new game, holding back its
    // first roll and previewing (or scoring a five of a kind) on its card.
    w_.game().dice.abandonTumble();
    w_.flush();
    TfrmNew* shown = nullptr;
    bool networkOffered = false;
    TfrmNew dialog({w_.game().pMute, [this] { w_.playSound(Sound::Hold); },
                    [this](const QString& text) { showMessage(text); },
                    [this, &shown, &networkOffered, startUp = !w_.game().hasGame()] {
                        w_.afterFirstDialogPaint();
                        // The game left unfinished is read once the start-up's dialog is on screen.
                        if (!startUp) return;
                        auto offer = w_.keptGames().lookForLeftGame(
                            [this]() -> strategy::StrategyProvider& { return w_.strategyProvider(); }, w_.notices_);
                        // A network game left unfinished, where no game of this computer is.
                        if (!offer && w_.lookForNetworkGame) {
                            offer = w_.lookForNetworkGame();
                            networkOffered = offer.has_value();
                        }
                        if (offer && shown) shown->offerResume(*offer);
                    },
                    w_.openAccount, w_.accountReady},
                   &w_, w_.storeAccess());
    shown = &dialog;
    const int result = dialog.exec();
    w_.buildWindow(); // also when it closed before the work after its first paint ran
    if (dialog.resumeChosen()) {
        // Replayed once the dialog has gone (FormCreate).
        (networkOffered ? w_.resumeNetworkChosen_ : w_.resumeChosen_) = true;
        return;
    }
    // Every game from here on is kept; the game left unfinished is given up
    // once another starts.
    w_.session().keepIn(&w_.keptGames().journal());
    if (dialog.seats()) w_.keptGames().leave(w_.session().abandonedGame);
    // The seats Start took are the game's, even where the store then failed
    // and the dialog was closed another way.
    if (const auto& seats = dialog.seats()) {
        std::vector<Seat> chosen;
        bool friends = false;
        for (const ChosenSeat& seat : *seats) {
            chosen.push_back(Seat{seat.name, seat.kind});
            friends = friends || !seat.address.empty();
        }
        w_.session().setSeats(std::move(chosen));
        w_.players_->forgetStandings(); // new seats: shown afresh
        // With friends at other computers the game is hosted over the
        // network: it starts in this window once their room is made.
        if (friends && w_.hostWithFriends) w_.hostWithFriends(*seats);
    }
    // Closed without Start, the game goes on with the names it held. Closed
    // at start-up with no name, before the window is on screen, it ends the
    // program: there is no game and nothing to return to.
    if (result != QDialog::Accepted && w_.game().players.empty() && !w_.isVisible()) {
        w_.quitting_ = true;
        w_.close();
    }
}

void MainPort::showHighScores() {
    w_.flush();
    TfrmHighScores window([this](const QString& text) { showMessage(text); }, &w_, w_.storeAccess());
    window.GameInProgress = true;
    // Narrower than its design: the table shows, the column of buttons does not.
    window.setOuterWidth(425);
    window.exec();
}

void MainPort::showAbout() {
    w_.flush();
    TfrmAbout window(&w_);
    window.exec();
}

void MainPort::endGame(const GameEnd& end) {
    w_.flush();
    // The session keeps the score first (the top ten), then the game in the
    // history; a store or history that cannot keep them says so once. Then
    // the result screen.
    WindowKeepers kept(&w_, w_.storeAccess(), w_.historyAccess());
    // A game played from several places offers only this player's scores.
    GameKeepers& keepers = w_.table().keepers(kept);
    const GameOutcome outcome =
        w_.session().finish(end, std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()), keepers);
    if (outcome.fault) showMessage(StoreAccess::faultText(*outcome.fault));

    if (!outcome.standings.empty()) {
        bool newGame = false;
        {
            ResultsWindow window(outcome.standings, &w_);
            // Every player's game can be reviewed from the results.
            window.setReviews(w_.coach_->reviewableGames(),
                              [this]() -> strategy::StrategyProvider& { return w_.strategyProvider(); });
            newGame = window.exec() == QDialog::Accepted;
        }
        // Closed, the finished table stays: its review, the statistics and
        // the top ten are still at hand; only the main window ends the program.
        if (newGame) w_.session().startNewGame();
        return;
    }
    const HighScoreResult& result = outcome.topTen;
    if (!result.entered) return;

    const ResultScreen& screen = end.screen;
    int choice = QDialog::Rejected;
    {
        TfrmHighScores window([this](const QString& text) { showMessage(text); }, &w_, w_.storeAccess());
        const ResultCaption caption = resultCaption(screen);
        window.setPlayerScore(caption.name, caption.rest);
        window.NewTopScorePlace = result.place;
        window.btnClose->show();
        window.clearBorderIcons(); // the two buttons choose; Escape returns to the table
        choice = window.exec();
    }

    if (choice == QDialog::Accepted)
        w_.session().startNewGame();
    else if (choice == QDialog::Rejected)
        w_.close();
}

} // namespace quorbel
