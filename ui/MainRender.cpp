// Showing the game's state: the window copies it onto its controls and its
// dice timers after every event and before anything that blocks or waits.
// Properties are set only when they differ, so unchanged controls are not
// repainted and running timers keep their count.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "Main.h"
#include "MainImage.h"
#include "MainLook.h"

using namespace quorbel;

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Comparing first matters beyond painting: setText on a line edit also moves its cursor to the end
// and clears its selection.
void setText(QLineEdit* edit, const std::string& text) {
    const QString t = qt(text);
    if (edit->text() != t) edit->setText(t);
}

void setText(QLabel* label, const std::string& text) {
    const QString t = qt(text);
    if (label->text() != t) label->setText(t);
}

// Only the Active group is checked, because every write below sets all three groups alike; the box
// keeps its colour when the window is inactive or the box is disabled.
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
    // isHidden() equal to `shown` means the widget's own flag is the opposite of what is wanted.
    // isHidden is used rather than isVisible so a widget inside a hidden parent is not set again
    // on each render.
    if (widget->isHidden() == shown) widget->setVisible(shown);
}

void setEnabledState(QWidget* widget, bool enabled) {
    if (widget->isEnabled() != enabled) widget->setEnabled(enabled);
}

} // namespace

// Timers come last, so they follow the dice state that renderDicePanel has just shown; this is the
// call made before every message box and modal window.
void TfrmMain::flush() {
    renderLabels();
    renderScorecard();
    renderDicePanel();
    syncTimers();
}

void TfrmMain::renderLabels() {
    setText(lblPlayerName, game_.lblPlayerName);
    setText(lblRoll, game_.lblRoll);
}

void TfrmMain::renderScorecard() {
    for (const CategoryInfo& c : categories) {
        const ScoreBox& model = game_.box(c.category);
        QLineEdit* edit = box(c.category);
        setText(edit, model.text);
        setTextColour(edit, model.black() ? look::black : look::aqua);
        setCursorShape(edit, model.openCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    setText(edtUTotalScore, game_.edtUTotalScore.text);
    setText(edtUBonus, game_.edtUBonus.text);
    setText(edtUTotal, game_.edtUTotal.text);
    setText(edtUpperTotal, game_.edtUpperTotal.text);
    setText(edtLowerTotal, game_.edtLowerTotal.text);
    setText(edtGrandTotal, game_.edtGrandTotal.text);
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
        // The game's held flag wins over the checked state Qt gave the button at a click.
        if (hold->isChecked() != die.held) {
            const QSignalBlocker quiet(hold); // setting the state from code raises no event
            hold->setChecked(die.held);
        }
        setEnabledState(hold, die.holdEnabled);
        if (hold->text() != qt(die.holdCaption)) hold->setText(qt(die.holdCaption));
    }
    setShown(imgDiceRoll, area.rollImageVisible);
    setEnabledState(imgDiceRoll, area.rollImageEnabled);
    // Only RollPicture::None blanks the roll image; other values keep the picture that loadPicture
    // last set.
    if (area.rollPicture == RollPicture::None && !imgDiceRoll->picture().isNull())
        imgDiceRoll->setPicture({});
    // repaint(Control::ClearHolds) also calls this on its own, without the rest of the panel.
    renderClearHolds();
}

void TfrmMain::renderClearHolds() { setEnabledState(btnClearHolds, game_.dice.clearHoldsEnabled); }

void TfrmMain::syncTimers() {
    for (int n = 1; n <= 5; ++n) {
        const DiceTimer& model = game_.dice.die(n).timer;
        QTimer* timer = tmrDice[static_cast<std::size_t>(n - 1)];
        // A stopped model stops only an active timer. A running timer with an unchanged interval
        // is left alone, so its count goes on; for example, one running at 100 ms whose model now
        // says 50 ms is restarted at 50.
        if (!model.running) {
            if (timer->isActive()) timer->stop();
        } else if (!timer->isActive() || timer->interval() != model.interval) {
            // A new interval counts from now, as does a start.
            timer->start(model.interval);
        }
    }
}
