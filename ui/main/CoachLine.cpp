// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QLabel>

#include "main/CoachLine.h"
#include "main/MainLook.h"
#include "main/MainWidgets.h"

namespace quorbel {

namespace {

const QColor markColour(0xE0, 0x60, 0x00); // the hint's marks: orange, apart from the navy focus outline
constexpr int markPen = 3, markGap = 1;

} // namespace

CoachLine::CoachLine(QWidget* window, QWidget* dicePanel) : QObject(window) {
    setObjectName(QStringLiteral("coachLine"));
    // Below Clear All Holds and the roll picture.
    label_ = new QLabel(dicePanel);
    label_->setObjectName(QStringLiteral("lblCoach"));
    label_->setGeometry(14, 306, 440, 54);
    label_->setFont(look::tahoma(12));
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setTextFormat(Qt::PlainText);

    // The dice marks are children of the dice panel. The box mark is a child of the window, so it
    // can surround a widget outside that panel.
    for (FocusOutline*& mark : diceMarks_) mark = new FocusOutline(dicePanel, markColour, markPen, markGap);
    boxMark_ = new FocusOutline(window, markColour, markPen, markGap);
    for (FocusOutline* mark : diceMarks_) mark->setObjectName(QStringLiteral("hintMark"));
    boxMark_->setObjectName(QStringLiteral("hintMark"));
}

void CoachLine::tell(const QString& text, Moment at, const std::array<QWidget*, 5>& markedDice,
                     QWidget* markedBox) {
    // Only a shown line keeps its moment. An empty text clears it, so a removed line is never
    // counted as told before.
    shownAt_ = text.isEmpty() ? std::nullopt : std::optional(at);
    label_->setText(text);
    // Every mark is set on each call, so the marks of an earlier line are replaced, never added
    // to.
    for (std::size_t i = 0; i < diceMarks_.size(); ++i) diceMarks_[i]->surround(markedDice[i]);
    boxMark_->surround(markedBox);
    if (text.isEmpty()) return; // a line taken away is not spoken
    // The accessible name is set before the alert, so a screen reader announces the new line's
    // text.
    label_->setAccessibleName(text);
    QAccessibleEvent alert(label_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace quorbel
