// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the game's state: the window copies it onto its controls and its
// dice timers after every event and before anything that blocks or waits.
// Properties are set only when they differ, so unchanged controls are not
// repainted and running timers keep their count.
//
// Each control a screen reader speaks gets a name made of its caption and the
// state the game gives it ("Ones: 3, preview", "Die 2: 5, held"). The names
// are built in one reused buffer and set only when they differ: a tumble tick
// changes none of them until a die stops.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QUtf8StringView>

#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "main/Main.h"
#include "main/MainImage.h"
#include "main/MainLook.h"
#include "PlayerText.h"
#include "SpokenWords.h"

namespace quorbel {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

void setText(QLineEdit* edit, const std::string& text) {
    const QString t = qt(text);
    if (edit->text() != t) edit->setText(t);
}

void setText(QLabel* label, const QString& t) {
    if (label->text() != t) label->setText(t);
}

// The player label's caption: the player on turn and their name, "Player -"
// before the first game.
// The label's prefix and the name that follows it.
std::pair<QString, QString> playerCaption(const CaptionWords& words, const Game& game) {
    if (!game.playerOnTurn) return {words.noPlayer, {}};
    const auto seat = static_cast<std::size_t>(*game.playerOnTurn);
    return {seat == 0 ? words.player1 : seat == 1 ? words.player2 : words.playerN.arg(seat + 1),
            qt(game.players.at(seat).name)};
}

void setTextColour(QLineEdit* edit, const QColor& colour) {
    if (edit->palette().color(QPalette::Active, QPalette::Text) == colour) return;
    QPalette pal = edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Text, colour);
    edit->setPalette(pal);
}

void setCursorShape(QWidget* widget, Qt::CursorShape shape) {
    if (widget->cursor().shape() != shape) widget->setCursor(shape);
}

void setShown(QWidget* widget, bool shown) {
    if (widget->isHidden() == shown) widget->setVisible(shown);
}

void setEnabledState(QWidget* widget, bool enabled) {
    if (widget->isEnabled() != enabled) widget->setEnabled(enabled);
}

// The names are UTF-8; comparing them with the control's name allocates nothing.
void setSpokenName(QWidget* widget, const std::string& name) {
    const QUtf8StringView utf8(name.data(), static_cast<qsizetype>(name.size()));
    if (!QAnyStringView::equal(widget->accessibleName(), utf8))
        widget->setAccessibleName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// What a box shows of its number: nothing, or the number in decimal digits.
std::string shownNumber(std::optional<int> number) { return number ? std::to_string(*number) : std::string(); }

// "Ones: open", "Ones: 3, preview", "Ones: 3, scored".
// `shown` is the box's number as it shows it.
void scoreBoxName(std::string& out, const SpokenWords& words, std::string_view caption, const ScoreBox& box,
                  const std::string& shown) {
    if (box.empty()) fillPattern(out, words.boxOpen, caption);
    else fillPattern(out, box.committed ? words.boxScored : words.boxPreview, caption, shown);
}

// "Grand Total: 98"; an empty total box counts as 0.
void totalName(std::string& out, const SpokenWords& words, std::string_view caption, const std::string& shown) {
    fillPattern(out, words.total, caption, shown.empty() ? std::string_view("0") : std::string_view(shown));
}

// "Die 2: not rolled", "Die 2: rolling", "Die 2: 5", "Die 2: 5, held".
void dieName(std::string& out, const SpokenWords& words, int n, const Die& die) {
    const char number[] = {static_cast<char>('0' + n), '\0'};
    const char face[] = {static_cast<char>('0' + die.face), '\0'};
    if (die.timer.running) fillPattern(out, words.dieRolling, number);
    else if (!die.imageVisible || die.face == 0) fillPattern(out, words.dieNotRolled, number);
    else fillPattern(out, die.held ? words.dieHeld : words.dieFace, number, face);
}

// "Hold die 2", "Release die 2": the button's caption and its die.
void holdName(std::string& out, const SpokenWords& words, int n, const Die& die) {
    const char number[] = {static_cast<char>('0' + n), '\0'};
    fillPattern(out, die.holdCaption == HoldCaption::Release ? words.releaseDie : words.holdDie, number);
}

// "Roll the dice", with why it takes no click when it takes none.
const std::string& rollImageName(const SpokenWords& words, const DiceArea& area, bool gameOver) {
    if (area.rollPicture == RollPicture::Rolling || area.anyTimerRunning()) return words.rollRolling;
    if (gameOver) return words.rollGameOver;
    if (!area.rollImageVisible) return words.rollNoneLeft;
    if (!area.rollImageEnabled) return words.rollUnavailable;
    return words.roll;
}

} // namespace

void TfrmMain::flush() {
    if (!built()) return; // shown in full when it is built
    renderLabels();
    renderScorecard();
    renderDicePanel();
    renderSoundSwitch();
    updateFocusOutline();
    syncTimers();
    renderPlayers();
    renderCoach();
}

void TfrmMain::renderLabels() {
    // The player label's whole text is its accessible name; only when that
    // changes is the label fitted again. Its prefix ("Player 1 - ") always
    // shows: only the name is shortened.
    const auto [prefix, name] = playerCaption(captions_, game_);
    if (lblPlayerName->accessibleName() != prefix + name)
        showFitted(lblPlayerName, prefix, name, {}, lblPlayerName->width());
    setText(lblRoll, captions_.roll(game_.rollPhase));
}

void TfrmMain::renderScorecard() {
    for (const CategoryInfo& c : categories) {
        const ScoreBox& model = game_.box(c.category);
        QLineEdit* edit = box(c.category);
        const std::string shown = shownNumber(model.number);
        setText(edit, shown);
        setTextColour(edit, model.committed ? look::black : look::aqua);
        setCursorShape(edit, model.open ? Qt::PointingHandCursor : Qt::ArrowCursor);
        scoreBoxName(spoken_, words_, words_.categories[index(c.category)], model, shown);
        setSpokenName(edit, spoken_);
    }
    // The hidden copy of the upper total is not spoken.
    QLineEdit* const totals[] = {edtUTotalScore, edtUBonus,     edtUTotal,
                                 edtUpperTotal,  edtLowerTotal, edtGrandTotal};
    static_assert(std::size(totals) == totalBoxCount);
    static_assert(totalBoxCount - 1 == std::tuple_size_v<decltype(words_.totals)>);
    const Game::ShownTotals shown = game_.totalsShown();
    std::size_t spoken = 0;
    for (std::size_t i = 0; i < std::size(totals); ++i) {
        const std::string text = shownNumber(shown[i]);
        setText(totals[i], text);
        if (totals[i] == edtUpperTotal) continue;
        totalName(spoken_, words_, words_.totals[spoken++], text);
        setSpokenName(totals[i], spoken_);
    }
}

void TfrmMain::renderDicePanel() {
    const DiceArea& area = game_.dice;
    for (int n = 1; n <= 5; ++n) {
        const Die& die = area.die(n);
        const auto i = static_cast<std::size_t>(n - 1);
        setShown(imgDice[i], die.imageVisible);
        setEnabledState(imgDice[i], die.imageEnabled);
        setShown(shpDice[i], die.barVisible);
        QPushButton* hold = spdDice[i];
        if (hold->isChecked() != die.held) {
            const QSignalBlocker quiet(hold); // setting the state from code raises no event
            hold->setChecked(die.held);
        }
        setEnabledState(hold, die.holdEnabled);
        const QString& caption = die.holdCaption == HoldCaption::Release ? captions_.release : captions_.hold;
        if (hold->text() != caption) hold->setText(caption);
        dieName(spoken_, words_, n, die);
        setSpokenName(imgDice[i], spoken_);
        holdName(spoken_, words_, n, die);
        setSpokenName(hold, spoken_);
    }
    setShown(imgDiceRoll, area.rollImageVisible);
    setEnabledState(imgDiceRoll, area.rollImageEnabled);
    if (area.rollPicture == RollPicture::None && !imgDiceRoll->picture().isNull())
        imgDiceRoll->setPicture({});
    setSpokenName(imgDiceRoll, rollImageName(words_, area, game_.gameOver()));
    renderClearHolds();
}

void TfrmMain::renderSoundSwitch() {
    setSpokenName(btnMute, game_.pMute ? words_.soundOff : words_.soundOn);
    // Without its module the switch has nothing to switch: greyed, saying why.
    if (!soundFault_.isEmpty() && btnMute->isEnabled()) {
        btnMute->setEnabled(false);
        btnMute->setToolTip(soundFault_);
        btnMute->setAccessibleDescription(soundFault_);
    }
}

void TfrmMain::renderClearHolds() { setEnabledState(btnClearHolds, game_.dice.clearHoldsEnabled); }

void TfrmMain::syncTimers() {
    if (!built()) return; // no timer can run before the window is built
    for (int n = 1; n <= 5; ++n) {
        const DiceTimer& model = game_.dice.die(n).timer;
        QTimer* timer = tmrDice[static_cast<std::size_t>(n - 1)];
        if (!model.running) {
            if (timer->isActive()) timer->stop();
        } else if (!timer->isActive() || timer->interval() != model.interval) {
            // A new interval counts from now, as does a start.
            timer->start(model.interval);
        }
    }
}

} // namespace quorbel
