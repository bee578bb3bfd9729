// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/MainWidgets.h"

#include <QPainter>

#include <algorithm>

namespace quorbel {

FocusOutline::FocusOutline(QWidget* parent, QColor colour, int pen, int gap)
    : QWidget(parent), colour_(colour), pen_(pen), gap_(gap) {
    setObjectName(QStringLiteral("focusOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusOutline::surround(QWidget* box) {
    box_ = box;
    if (!box) {
        hide();
        return;
    }
    // Grown by the scaled pen plus gap on each side, so the bars lie outside the box and cover
    // none of its text.
    const int out = scaled(pen_, scale_) + scaled(gap_, scale_);
    // The outline is placed in its parent's coordinates, which need not be the box's own parent.
    const QPoint at = box->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(at, box->size()).adjusted(-out, -out, out, out));
    // Raised so it draws above the box and its siblings.
    raise();
    show();
}

void FocusOutline::setTableScale(qreal scale) {
    scale_ = scale;
    // Re-placed only while shown; a hidden outline is placed at its next surround.
    if (box_ && isVisibleTo(parentWidget())) surround(box_); // where its box is now
}

void FocusOutline::paintEvent(QPaintEvent*) {
    // At least one pixel, so a small scale never makes the outline vanish.
    const int pen = std::max(1, scaled(pen_, scale_));
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(colour_);
    const QRect r = rect();
    // Four bars, so the middle (the box) stays untouched.
    p.drawRect(r.x(), r.y(), r.width(), pen);
    // QRect's bottom() is one short of the height, so with a height of 30 and a pen of 2 this bar
    // starts at row 28.
    p.drawRect(r.x(), r.bottom() + 1 - pen, r.width(), pen);
    p.drawRect(r.x(), r.y(), pen, r.height());
    p.drawRect(r.right() + 1 - pen, r.y(), pen, r.height());
}

} // namespace quorbel
