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
#include "Main.h"
#include "MainImage.h"
#include "MainLook.h"
#include "MainWidgets.h"
#include "PressAccessible.h"
#include "Registry.h"
#include "Review.h"
#include "WindowCommon.h"
#include "play/CoachGlyphs.h"
#include "review/ReviewWindow.h"
#include "statistics/StatisticsWindow.h"

namespace quorbel {

namespace {

const QColor markColour(0xE0, 0x60, 0x00); // the hint's marks: orange, apart from the navy focus outline
constexpr int markPen = 3, markGap = 1;

} // namespace

void TfrmMain::createCoachControls() {
    // Left of New Game, off the dice and the card, with Help after them.
    const qreal dpr = devicePixelRatioF();
    const auto add = [&](const char* name, CoachGlyph glyph, int left) {
        return glyphButton(this, name, coachGlyph(glyph, dpr), {left, 429, look::smallGlyphButtonWidth, 33});
    };
    btnHint = add("btnHint", CoachGlyph::Hint, 456);
    btnCoach = add("btnCoach", CoachGlyph::Coach, 487);
    btnReview = add("btnReview", CoachGlyph::Review, 518);
    btnStatistics = add("btnStatistics", CoachGlyph::Statistics, 549);
    btnCoach->setCheckable(true); // down while the coach is on
    btnHint->setAccessibleName(tr("Hint"));
    btnCoach->setAccessibleName(tr("Coach"));
    btnReview->setAccessibleName(tr("Review Last Game"));
    btnStatistics->setAccessibleName(tr("Statistics"));

    // The line lies in the dice panel's free bottom band, below Clear All
    // Holds and the roll picture.
    lblCoach = new QLabel(pnlDice);
    lblCoach->setObjectName(QStringLiteral("lblCoach"));
    lblCoach->setGeometry(14, 306, 440, 54);
    lblCoach->setFont(look::tahoma(12));
    lblCoach->setWordWrap(true);
    lblCoach->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCoach->setTextFormat(Qt::PlainText);

    for (QWidget*& mark : diceMarks_) mark = new FocusOutline(pnlDice, markColour, markPen, markGap);
    boxMark_ = new FocusOutline(this, markColour, markPen, markGap);
    for (QWidget* mark : diceMarks_) mark->setObjectName(QStringLiteral("hintMark"));
    boxMark_->setObjectName(QStringLiteral("hintMark"));

    // The switch as remembered; a store that cannot be read leaves it off.
    store_.use(this, [this](KeyStore& store) { coachOn_ = LoadCoach(store); });
    btnCoach->setChecked(coachOn_);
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

TfrmMain::HintKey TfrmMain::hintKey() const {
    std::array<bool, 5> held{};
    for (int n = 1; n <= 5; ++n) held[static_cast<std::size_t>(n - 1)] = game_.dice.die(n).held;
    return {game_.TurnNumber, static_cast<int>(game_.rollPhase), game_.playerSlot(), held};
}

void TfrmMain::btnHintClick() {
    const auto say = [this](const QString& text) { tellCoach(text, false); };
    if (computer_->computerOnTurn()) return say(Coach::computersTurn());
    if (!game_.hasGame() || game_.gameOver() || game_.rollPhase == RollPhase::BeforeFirstRoll)
        return say(Coach::rollFirst());
    if (game_.dice.anyTimerRunning()) return; // the dice are still rolling
    const strategy::StrategyProvider::Status status = strategyProvider().status();
    if (!status.strategy) return say(Coach::stillSolving(status.progress));
    const strategy::TurnPlan plan = status.strategy->plan(strategy::turnStateOf(game_));
    const Hint hint = Coach::hint(plan, game_.totals(static_cast<std::size_t>(game_.playerSlot())).grandTotal,
                                  strategy::facesOf(game_), rollsLeft(game_.rollPhase));
    hintMarks_ = hint.marks;
    tellCoach(hint.text, true);
}

void TfrmMain::btnCoachClick() {
    coachOn_ = !coachOn_;
    store_.use(this, [this](KeyStore& store) { SaveCoach(store, coachOn_); });
    btnCoach->setChecked(coachOn_);
    tellCoach(Coach::switched(coachOn_), false);
}

void TfrmMain::btnReviewClick() {
    // The last game's first person; a game of computers only, their first.
    const ReviewableGame* chosen = nullptr;
    for (const ReviewableGame& g : lastGame_)
        if (!chosen || (isComputer(chosen->kind) && !isComputer(g.kind))) chosen = &g;
    if (!chosen) return tellCoach(tr("No game has ended yet."), false);
    flush();
    showReview(this, chosen->name, chosen->record, strategyProvider());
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

void TfrmMain::coachDecided(std::size_t seat, const strategy::RecordedDecision& decision) {
    if (!coachOn_ || !built() || decision.choice.kind == strategy::Choice::Kind::FiveOfAKind) return;
    if (seat >= game_.players.size() || isComputer(game_.players[seat].kind)) return;
    // The coach never waits: without the solved game it says nothing.
    const strategy::StrategyProvider::Status status = strategyProvider().status();
    if (!status.strategy) return;
    const strategy::ReviewedDecision reviewed =
        strategy::reviewDecision(status.strategy->plan(decision.state), decision);
    tellCoach(Coach::costLine(reviewed), false);
}

void TfrmMain::tellCoach(const QString& text, bool isHint) {
    hintShownAt_ = isHint ? std::optional(hintKey()) : std::nullopt;
    lineShownAt_ = text.isEmpty() ? std::nullopt : std::optional(std::pair<int, int>(game_.TurnNumber, static_cast<int>(game_.rollPhase)));
    if (!isHint) hintMarks_ = {};
    lblCoach->setText(text);
    for (std::size_t i = 0; i < diceMarks_.size(); ++i)
        static_cast<FocusOutline*>(diceMarks_[i])->surround(hintMarks_.dice[i] ? imgDice[i] : nullptr);
    static_cast<FocusOutline*>(boxMark_)->surround(hintMarks_.box ? box(*hintMarks_.box) : nullptr);
    if (text.isEmpty()) return; // a line taken away is not spoken
    // Spoken as it comes, wherever the focus is.
    lblCoach->setAccessibleName(text);
    QAccessibleEvent alert(lblCoach, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void TfrmMain::renderCoach() {
    // A hint holds until the table changes: a roll, a hold, a choice, a turn.
    if (hintShownAt_ && *hintShownAt_ != hintKey()) tellCoach({}, false);
    // Any other line (the coach's verdict) goes with the next roll, the
    // computer's too: it speaks of the decision just made, not of a turn to come.
    if (lineShownAt_ && *lineShownAt_ != std::pair<int, int>(game_.TurnNumber, static_cast<int>(game_.rollPhase)))
        tellCoach({}, false);
    // The switch as the coach is (Qt flips it at a click refused under a
    // question).
    if (btnCoach->isChecked() != coachOn_) btnCoach->setChecked(coachOn_);
}

void TfrmMain::keepLastGame(FinishedGame& finished) {
    std::vector<strategy::GameRecord> records = recorder_.records(game_);
    // The review numbers only from a strategy at hand: the end of a game
    // never waits for one being solved.
    const strategy::Strategy* strategy = strategyProvider().status().strategy;
    lastGame_.clear();
    for (std::size_t s = 0; s < records.size() && s < finished.seats.size(); ++s) {
        // A game the recorder did not see from its start has no record.
        if (!strategy::whyInvalid(records[s]).empty()) continue;
        SeatResult& seat = finished.seats[s];
        seat.record = strategy::toText(records[s]);
        if (strategy) {
            const strategy::GameReview review = strategy::review(*strategy, records[s]);
            seat.givenAway = static_cast<int>(std::lround(review.givenAway));
            seat.luck = review.luck;
        }
        lastGame_.push_back({QString::fromStdString(seat.name), seat.kind, std::move(records[s])});
    }
}

} // namespace quorbel
