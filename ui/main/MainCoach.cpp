// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's coach: the hint, the coach's line after a person's
// decisions, the review of the last game and the statistics, with their
// buttons, keys and marks. The advice is the solved game's (play/Coach);
// the window asks for it, shows it and speaks it, and changes nothing in
// the game by it.

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <utility>

#include "EnginePlay.h"
#include "main/CoachLine.h"
#include "main/Main.h"
#include "main/MainImage.h"
#include "main/MainLook.h"
#include "main/MainWidgets.h"
#include "PressAccessible.h"
#include "Registry.h"
#include "Review.h"
#include "WindowCommon.h"
#include "play/CoachGlyphs.h"
#include "review/ReviewWindow.h"
#include "statistics/StatisticsWindow.h"

namespace quorbel {

void TfrmMain::createCoachControls() {
    coachLine_ = new CoachLine(this, pnlDice);
    lblCoach = coachLine_->label();

    // The switch as remembered; a store that cannot be read leaves it off.
    store_.use(this, [this](KeyStore& store) { session_.setCoach(LoadCoach(store)); });
    btnCoach->setChecked(session_.coachOn());
}

void TfrmMain::connectCoach() {
    const auto command = [this](void (TfrmMain::*handler)()) {
        return [this, handler] {
            if (underModal(this)) flush();
            else handleEvent([this, handler] { (this->*handler)(); });
        };
    };
    connect(btnHint, &QPushButton::clicked, this, command(&TfrmMain::btnHintClick));
    connect(btnCoach, &QPushButton::clicked, this, command(&TfrmMain::btnCoachClick));
    connect(btnReview, &QPushButton::clicked, this, command(&TfrmMain::btnReviewClick));
    connect(btnStatistics, &QPushButton::clicked, this, command(&TfrmMain::btnStatisticsClick));
}

QString TfrmMain::coachText() const { return lblCoach ? lblCoach->text() : QString(); }

void TfrmMain::btnHintClick() {
    const auto say = [this](const QString& text) { tellCoach(text, false); };
    const HintAnswer answer = session_.hint();
    switch (answer.kind) {
    case HintAnswer::Kind::ComputersTurn: return say(Coach::computersTurn());
    case HintAnswer::Kind::RollFirst: return say(Coach::rollFirst());
    case HintAnswer::Kind::Rolling: return; // the dice are still rolling
    case HintAnswer::Kind::StillSolving: return say(Coach::stillSolving(answer.progress));
    case HintAnswer::Kind::Best: break;
    }
    tellCoach(answer.best.options.empty() ? QString() : Coach::hintText(answer.best.options, answer.pointsSoFar),
              true);
}

void TfrmMain::btnCoachClick() {
    const bool on = !session_.coachOn();
    session_.setCoach(on);
    store_.use(this, [on](KeyStore& store) { SaveCoach(store, on); });
    btnCoach->setChecked(on);
    tellCoach(Coach::switched(on), false);
}

void TfrmMain::btnReviewClick() {
    // The last game's first person; a game of computers only, their first.
    const SeatGame* chosen = nullptr;
    for (const SeatGame& g : session_.lastGame())
        if (!chosen || (isComputer(chosen->kind) && !isComputer(g.kind))) chosen = &g;
    if (!chosen) return tellCoach(tr("No game has ended yet."), false);
    flush();
    showReview(this, QString::fromStdString(chosen->name), chosen->record, strategyProvider());
}

void TfrmMain::btnStatisticsClick() {
    flush();
    QString name;
    for (const Seat& s : game_.players)
        if (!isComputer(s.kind)) {
            name = QString::fromStdString(s.name);
            break;
        }
    showStatistics(this, history_, name, [this]() -> strategy::StrategyProvider& { return strategyProvider(); });
}

void TfrmMain::tellCoach(const QString& text, bool isHint) {
    // A hint's marks are the session's; any other line takes them away.
    if (!isHint) session_.dropHint();
    const HintMarks& marks = session_.hintMarks();
    std::array<QWidget*, 5> markedDice{};
    for (std::size_t i = 0; i < markedDice.size(); ++i)
        if (marks.dice[i]) markedDice[i] = imgDice[i];
    coachLine_->tell(text, {game_.TurnNumber, static_cast<int>(game_.rollPhase)}, markedDice,
                     marks.box ? box(*marks.box) : nullptr);
}

void TfrmMain::renderCoach() {
    // A hint holds until the table changes: a roll, a hold, a choice, a turn.
    if (session_.hintShown() && !session_.hintHolds()) tellCoach({}, false);
    // Any other line (the coach's verdict) goes with the next roll, the
    // computer's too: it speaks of the decision just made, not of a turn to come.
    if (coachLine_->toldBefore({game_.TurnNumber, static_cast<int>(game_.rollPhase)})) tellCoach({}, false);
    // The switch as the coach is (Qt flips it at a click refused under a
    // question).
    if (btnCoach->isChecked() != session_.coachOn()) btnCoach->setChecked(session_.coachOn());
}

std::vector<ReviewableGame> TfrmMain::reviewableGames() const {
    std::vector<ReviewableGame> games;
    for (const SeatGame& g : session_.lastGame()) games.push_back({QString::fromStdString(g.name), g.kind, g.record});
    return games;
}

} // namespace quorbel
