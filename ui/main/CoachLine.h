// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coach's line of the main window, in the dice panel's bottom band, and
// the hint's orange marks around dice and a box. It shows what it is told,
// speaks a line as it comes, and remembers when it was told so that the
// window can take a verdict away at the next roll.

#include <QObject>

#include <array>
#include <optional>
#include <utility>

class QLabel;
class QWidget;

namespace quorbel {

class FocusOutline;

class CoachLine : public QObject {
public:
    // The moment a line is told at: (turn number, roll phase).
    using Moment = std::pair<int, int>;

    // The label lies on `dicePanel`, the box's mark on `window`; both own
    // what is built on them, the window the line.
    CoachLine(QWidget* window, QWidget* dicePanel);

    QLabel* label() const { return label_; }

    // Shows `text` (empty: no line) told at `at`, with the marks around the
    // dice and the box given (null: no mark there); a line shown is spoken
    // to a screen reader wherever the focus is.
    void tell(const QString& text, Moment at, const std::array<QWidget*, 5>& markedDice, QWidget* markedBox);

    // True while a line is up that was told at another moment than `now`.
    bool toldBefore(Moment now) const { return shownAt_ && *shownAt_ != now; }

private:
    QLabel* label_ = nullptr;
    std::array<FocusOutline*, 5> diceMarks_{};
    FocusOutline* boxMark_ = nullptr;
    std::optional<Moment> shownAt_; // when the line up was told
};

} // namespace quorbel
