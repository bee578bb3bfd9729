// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's scorecard: the upper and the lower section with the
// thirteen category boxes, their captions and explanations, the totals, and
// the outline around the box that has the keyboard focus. It shows the
// card the game reports, speaks each box's state, and turns a click on a
// box into the box's onClick.

#include <QCoreApplication>
#include <QObject>

#include <array>
#include <functional>
#include <string>

#include "ScoreCategory.h"

class QFrame;
class QLineEdit;
class QWidget;

namespace quorbel {

class CategoryBox;
class FocusOutline;
class Game;
struct SpokenWords;

class Scorecard : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TfrmMain) // the window's texts, translated where they always were
public:
    // Builds the card on the two section panels; the focus outline lies on
    // `window`, which owns the card.
    Scorecard(QWidget* window, QFrame* upper, QFrame* lower, const SpokenWords& words);

    std::array<CategoryBox*, categoryCount> boxes{}; // by ScoreCategory
    QLineEdit *edtUTotalScore = nullptr, *edtUBonus = nullptr, *edtUTotal = nullptr, *edtUpperTotal = nullptr,
              *edtLowerTotal = nullptr, *edtGrandTotal = nullptr;

    CategoryBox* box(ScoreCategory c) const { return boxes[index(c)]; }
    // 0..12 for a category box, else -1.
    int indexOf(const QWidget* widget) const;

    // A click on a total box (a box's click runs the box's onClick), and a
    // box that took or lost the focus.
    std::function<void()> onTotalClick, onFocusChanged;

    // Puts the game's card on the boxes and their spoken names.
    void render(const Game& game);
    // Puts the focus outline around `focused` when it is a box, else hides it.
    void outline(QWidget* focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(QFrame* upper, QFrame* lower);

    const SpokenWords& words_;
    std::string spoken_;              // the spoken name being built
    FocusOutline* focusOutline_ = nullptr;
    QLineEdit* pressedBox_ = nullptr; // the box a mouse press began on
};

} // namespace quorbel
