// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/MainWidgets.h"

#include <QPainter>

namespace quorbel {

FocusOutline::FocusOutline(QWidget* parent, QColor colour, int pen, int gap)
    : QWidget(parent), colour_(colour), pen_(pen), gap_(gap) {
    setObjectName(QStringLiteral("focusOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusOutline::surround(QWidget* box) {
    if (!box) {
        hide();
        return;
    }
    const int out = pen_ + gap_;
    const QPoint at = box->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(at, box->size()).adjusted(-out, -out, out, out));
    raise();
    show();
}

void FocusOutline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(colour_);
    const QRect r = rect();
    // Four bars, so the middle (the box) stays untouched.
    p.drawRect(r.x(), r.y(), r.width(), pen_);
    p.drawRect(r.x(), r.bottom() + 1 - pen_, r.width(), pen_);
    p.drawRect(r.x(), r.y(), pen_, r.height());
    p.drawRect(r.right() + 1 - pen_, r.y(), pen_, r.height());
}

} // namespace quorbel
