// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/CoachDesk.h"

#include <QLabel>
#include <QPushButton>

#include "EnginePlay.h"
#include "Registry.h"
#include "Review.h"
#include "main/CoachLine.h"
#include "main/Main.h"
#include "main/MainImage.h"
#include "main/MainWidgets.h"
#include "PressAccessible.h"
#include "play/Coach.h"
#include "review/ReviewWindow.h"
#include "statistics/StatisticsWindow.h"

namespace quorbel {

CoachDesk::CoachDesk(TfrmMain& window) : QObject(&window), w_(window) {
    setObjectName(QStringLiteral("coachDesk"));
    line_ = new CoachLine(&window, window.pnlDice);

    // The switch as remembered; a store that cannot be read leaves it off.
    w_.storeAccess().use(&w_, [this](KeyStore& store) { w_.session().setCoach(LoadCoach(store)); });
    w_.btnCoach->setChecked(w_.session().coachOn());

    const auto command = [this](void (CoachDesk::*handler)()) {
        return [this, handler] {
            if (underModal(&w_)) w_.flush();
            else w_.handleEvent([this, handler] { (this->*handler)(); });
        };
    };
    connect(w_.btnHint, &QPushButton::clicked, this, command(&CoachDesk::hint));
    connect(w_.btnCoach, &QPushButton::clicked, this, command(&CoachDesk::toggle));
    connect(w_.btnReview, &QPushButton::clicked, this, command(&CoachDesk::review));
    connect(w_.btnStatistics, &QPushButton::clicked, this, command(&CoachDesk::statistics));
}

QString CoachDesk::text() const { return line_->label()->text(); }

void CoachDesk::hint() {
    const auto say = [this](const QString& text) { tell(text, false); };
    const HintAnswer answer = w_.session().hint();
    switch (answer.kind) {
    case HintAnswer::Kind::ComputersTurn: return say(Coach::computersTurn());
    case HintAnswer::Kind::OthersTurn:
        return say(Coach::othersTurn(QString::fromStdString(w_.game().players[*w_.game().playerOnTurn].name)));
    case HintAnswer::Kind::RollFirst: return say(Coach::rollFirst());
    case HintAnswer::Kind::Rolling: return; // the dice are still rolling
    case HintAnswer::Kind::StillSolving: return say(Coach::stillSolving(answer.progress));
    case HintAnswer::Kind::Best: break;
    }
    tell(answer.best.options.empty() ? QString() : Coach::hintText(answer.best.options, answer.pointsSoFar), true);
}

void CoachDesk::toggle() {
    const bool on = !w_.session().coachOn();
    w_.session().setCoach(on);
    w_.storeAccess().use(&w_, [on](KeyStore& store) { SaveCoach(store, on); });
    w_.btnCoach->setChecked(on);
    tell(Coach::switched(on), false);
}

void CoachDesk::review() {
    // The last game's first person; a game of computers only, their first.
    const SeatGame* chosen = nullptr;
    for (const SeatGame& g : w_.session().lastGame())
        if (!chosen || (isComputer(chosen->kind) && !isComputer(g.kind))) chosen = &g;
    if (!chosen) return tell(tr("No game has ended yet."), false);
    w_.flush();
    showReview(&w_, QString::fromStdString(chosen->name), chosen->record, w_.strategyProvider());
}

void CoachDesk::statistics() {
    w_.flush();
    QString name;
    for (const Seat& s : w_.game().players)
        if (!isComputer(s.kind)) {
            name = QString::fromStdString(s.name);
            break;
        }
    showStatistics(&w_, w_.historyAccess(), name,
                   [this]() -> strategy::StrategyProvider& { return w_.strategyProvider(); });
}

void CoachDesk::tell(const QString& text, bool isHint) {
    Session& session = w_.session();
    const Game& game = w_.game();
    // A hint's marks are the session's; any other line takes them away.
    if (!isHint) session.dropHint();
    const HintMarks& marks = session.hintMarks();
    std::array<QWidget*, 5> markedDice{};
    for (std::size_t i = 0; i < markedDice.size(); ++i)
        if (marks.dice[i]) markedDice[i] = w_.imgDice[i];
    line_->tell(text, {game.TurnNumber, static_cast<int>(game.rollPhase)}, markedDice,
                marks.box ? w_.box(*marks.box) : nullptr);
}

void CoachDesk::render() {
    Session& session = w_.session();
    const Game& game = w_.game();
    // A hint holds until the table changes: a roll, a hold, a choice, a turn.
    if (session.hintShown() && !session.hintHolds()) tell({}, false);
    // Any other line (the coach's verdict) goes with the next roll, the
    // computer's too: it speaks of the decision just made, not of a turn to come.
    if (line_->toldBefore({game.TurnNumber, static_cast<int>(game.rollPhase)})) tell({}, false);
    // The switch as the coach is (Qt flips it at a click refused under a
    // question).
    if (w_.btnCoach->isChecked() != session.coachOn()) w_.btnCoach->setChecked(session.coachOn());
}

std::vector<ReviewableGame> CoachDesk::reviewableGames() const {
    std::vector<ReviewableGame> games;
    for (const SeatGame& g : w_.session().lastGame())
        games.push_back({QString::fromStdString(g.name), g.kind, g.record});
    return games;
}

} // namespace quorbel
