// SPDX-License-Identifier: GPL-3.0-or-later
// The scorecard: its places, fonts and colours, what it shows of the game,
// and its boxes' names for a screen reader ("Ones: 3, preview", "Grand
// Total: 98"), built in one reused buffer and set only when they differ.

#include "main/Scorecard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <iterator>
#include <string_view>
#include <tuple>

#include "Game.h"
#include "GameTexts.h"
#include "SpokenWords.h"
#include "main/MainWidgets.h"
#include "main/Rendering.h"
#include "main/TableControls.h"

namespace quorbel {

namespace {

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

} // namespace

Scorecard::Scorecard(QWidget* window, QFrame* upper, QFrame* lower, const SpokenWords& words)
    : QObject(window), words_(words) {
    setObjectName(QStringLiteral("scorecard"));
    build(upper, lower);
    for (CategoryBox* e : boxes) e->installEventFilter(this);
    focusOutline_ = new FocusOutline(window);
    for (QLineEdit* e : {edtUTotalScore, edtUBonus, edtUTotal, edtUpperTotal, edtLowerTotal, edtGrandTotal})
        e->installEventFilter(this);
}

void Scorecard::build(QFrame* upperSection, QFrame* lowerSection) {
    const QFont caption = look::arial(16, true);
    const QFont explanation = look::arial(11);
    const QFont boxFont = look::arial(16, true);
    const QFont bigBoxFont = look::arial(19, true);
    const auto scoreBox = [&](QWidget* p, ScoreCategory c, int top) {
        auto* e = static_cast<CategoryBox*>(scoreEdit(new CategoryBox(p), info(c).boxName.data(),
                                                      {162, top, 41, 27}, boxFont, look::white, look::aqua,
                                                      Qt::PointingHandCursor));
        e->setFocusPolicy(Qt::TabFocus); // the keyboard's way through the scorecard
        boxes[index(c)] = e;
        return e;
    };
    const auto totalBox = [&](QWidget* p, const char* name, int top, bool big) {
        return scoreEdit(new QLineEdit(p), name, {162, top, 41, big ? 30 : 27}, big ? bigBoxFont : boxFont,
                         look::controlFace, look::black, Qt::ArrowCursor);
    };

    // Upper section.
    label(upperSection, tr("Upper Section"), {44, 8}, look::tahoma(16, true));
    static constexpr struct {
        ScoreCategory category;
        const char* explanation;
    } upper[] = {
        {ScoreCategory::One, QT_TRANSLATE_NOOP("TfrmMain", "Count and add only ones")},
        {ScoreCategory::Two, QT_TRANSLATE_NOOP("TfrmMain", "Count and add only twos")},
        {ScoreCategory::Three, QT_TRANSLATE_NOOP("TfrmMain", "Count and add only threes")},
        {ScoreCategory::Four, QT_TRANSLATE_NOOP("TfrmMain", "Count and add only fours")},
        {ScoreCategory::Five, QT_TRANSLATE_NOOP("TfrmMain", "Count and add only fives")},
        {ScoreCategory::Six, QT_TRANSLATE_NOOP("TfrmMain", "Count and add only sixes")},
    };
    // The explanation beside a box is also its spoken description.
    const auto explain = [&](const char* text, int top, QLineEdit* box) {
        QLabel* l = label(upperSection, tr(text), {75, top}, explanation, look::grey);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setGeometry(75, top, 73, 27);
        box->setAccessibleDescription(l->text());
    };
    int top = 48;
    for (const auto& row : upper) {
        label(upperSection, categoryCaption(row.category), {12, top + 3}, caption);
        explain(row.explanation, top, scoreBox(upperSection, row.category, top));
        top += 33;
    }
    shape(upperSection, "Shape1", {33, 284, 145, 1}, look::grey);
    label(upperSection, tr("Total"), {12, 301}, caption);
    edtUTotalScore = totalBox(upperSection, "edtUTotalScore", 298, false);
    label(upperSection, tr("Bonus"), {12, 334}, caption);
    edtUBonus = totalBox(upperSection, "edtUBonus", 331, false);
    explain(QT_TRANSLATE_NOOP("TfrmMain", "If total score is 63 or higher"), 331, edtUBonus);
    label(upperSection, tr("Upper Total"), {12, 369}, caption);
    edtUTotal = totalBox(upperSection, "edtUTotal", 365, true);

    // Lower section. The Grand Total row sits on a band of the window colour,
    // drawn first so the caption and the box lie over it.
    shape(lowerSection, "Shape3", {7, 362, 202, 36}, look::windowColour);
    label(lowerSection, tr("Lower Section"), {47, 8}, look::tahoma(16, true));
    top = 48;
    for (ScoreCategory c : {ScoreCategory::ThreeofKind, ScoreCategory::FourofKind, ScoreCategory::FullHouse,
                            ScoreCategory::SmallStraight, ScoreCategory::LargeStraight, ScoreCategory::Quorbel,
                            ScoreCategory::Chance}) {
        label(lowerSection, categoryCaption(c), {12, top + 3}, caption);
        scoreBox(lowerSection, c, top);
        top += 33;
    }
    shape(lowerSection, "Shape2", {33, 285, 145, 1}, look::grey);
    edtUpperTotal = totalBox(lowerSection, "edtUpperTotal", 298, false);
    edtUpperTotal->hide(); // it only holds a value
    label(lowerSection, tr("Lower Total"), {12, 334}, caption);
    edtLowerTotal = totalBox(lowerSection, "edtLowerTotal", 331, false);
    label(lowerSection, tr("Grand Total "), {12, 368}, look::arial(19, true));
    edtGrandTotal = totalBox(lowerSection, "edtGrandTotal", 365, true);
}

int Scorecard::indexOf(const QWidget* widget) const {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i] == widget) return static_cast<int>(i);
    return -1;
}

void Scorecard::render(const Game& game) {
    using namespace render;
    for (const CategoryInfo& c : categories) {
        const ScoreBox& model = game.box(c.category);
        QLineEdit* edit = box(c.category);
        const std::string shown = shownNumber(model.number);
        setText(edit, shown);
        setTextColour(edit, model.committed ? look::black : look::aqua);
        setCursorShape(edit, model.open ? Qt::PointingHandCursor : Qt::ArrowCursor);
        scoreBoxName(spoken_, words_, words_.categories[index(c.category)], model, shown);
        setSpokenName(edit, spoken_);
    }
    // The hidden copy of the upper total is not spoken.
    QLineEdit* const totals[] = {edtUTotalScore, edtUBonus, edtUTotal, edtUpperTotal, edtLowerTotal, edtGrandTotal};
    static_assert(std::size(totals) == totalBoxCount);
    static_assert(totalBoxCount - 1 == std::tuple_size_v<decltype(words_.totals)>);
    const Game::ShownTotals shown = game.totalsShown();
    std::size_t spoken = 0;
    for (std::size_t i = 0; i < std::size(totals); ++i) {
        const std::string text = shownNumber(shown[i]);
        setText(totals[i], text);
        if (totals[i] == edtUpperTotal) continue;
        totalName(spoken_, words_, words_.totals[spoken++], text);
        setSpokenName(totals[i], spoken_);
    }
}

void Scorecard::outline(QWidget* focused) { focusOutline_->surround(indexOf(focused) >= 0 ? focused : nullptr); }

// Clicks on the boxes: a press and a release of the left button over the
// same box. The boxes take no other mouse event (no caret, no selection, no
// menu).
bool Scorecard::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return false;
    auto* category = dynamic_cast<CategoryBox*>(edit);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // While a question or another window is up the box keeps the focus,
        // and its outline stays.
        if (category && onFocusChanged) onFocusChanged();
        return false;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) pressedBox_ = edit;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = pressedBox_ == edit && mouse->button() == Qt::LeftButton &&
                           edit->rect().contains(mouse->position().toPoint());
        pressedBox_ = nullptr;
        if (click) {
            if (category) category->onClick();
            else if (onTotalClick) onTotalClick();
        }
        return true;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace quorbel
