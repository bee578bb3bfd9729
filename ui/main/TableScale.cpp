// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/TableScale.h"

#include <QAbstractButton>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace quorbel {

namespace {

// The window's dynamic property that carries the present scale, so that any control can read it
// through tableScaleOf without holding this object.
const char* const scaleProperty = "tableScale";

} // namespace

QFont scaledFont(const QFont& font, qreal scale) {
    QFont f = font;
    if (font.pixelSize() > 0)
        f.setPixelSize(std::max(1, scaled(font.pixelSize(), scale)));
    else if (font.pointSizeF() > 0)
        f.setPointSizeF(font.pointSizeF() * scale);
    return f;
}

// No widget, or a window that never had its property set, gives 1.
qreal tableScaleOf(const QWidget* widget) {
    if (!widget) return 1.0;
    const QVariant s = widget->window()->property(scaleProperty);
    return s.isValid() ? s.toReal() : 1.0;
}

// Walks the tree depth-first with an explicit stack, taking in each child widget but skipping
// separate windows. A ScalesItself control is taken but its children are not walked, since it lays
// out its own insides.
TableScale::TableScale(QWidget* window, QSize designSize)
    : QObject(window), window_(window), designSize_(designSize) {
    take(window_);
    std::vector<QWidget*> todo{window_};
    while (!todo.empty()) {
        QWidget* parent = todo.back();
        todo.pop_back();
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow()) continue;
            take(w);
            if (!dynamic_cast<ScalesItself*>(w)) todo.push_back(w);
        }
    }
    window_->setMinimumSize(designSize_);
    window_->installEventFilter(this);
    apply();
}

// Only the first call for a control records its design: later calls return at once, so geometry
// that apply has already scaled is never mistaken for the design.
void TableScale::take(QWidget* control) {
    if (designs_.contains(control)) return;
    auto* self = dynamic_cast<ScalesItself*>(control);
    Design d;
    // A control that places itself gets an empty design rectangle, which scaleTree never reads.
    d.geometry = self && self->placesItself() ? QRect() : control->geometry();
    // Only a font set on the control itself is recorded for scaling; a font it inherits follows
    // its parent's scaled font, and scaling it here as well would scale it twice.
    d.ownFont = control->testAttribute(Qt::WA_SetFont);
    d.font = control->font();
    // Other controls keep an invalid QSize, which makes scaleTree skip the icon step.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) d.iconSize = button->iconSize();
    designs_.insert(control, d);
    if (control != window_)
        connect(control, &QObject::destroyed, this, [this, control] { designs_.remove(control); });
}

// For example, with a design of 800x600 changed to 800x760: a free window at 800x600 becomes
// 800x760, one at 1000x700 becomes 1000x760, and one at 1200x900 keeps its size. A maximized or
// full-screen window is never resized here.
void TableScale::setDesignSize(QSize size) {
    if (size == designSize_) return;
    const QSize old = designSize_;
    designSize_ = size;
    window_->setMinimumSize(size);
    const bool free = !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const QSize now = window_->size();
    if (free && (now == old || now.width() < size.width() || now.height() < size.height()))
        window_->resize(now == old ? size : now.expandedTo(size));
    apply(); // also when the size stayed
}

// The rectangle replaces whatever was recorded, also for a control that take has only just
// recorded with its present geometry.
void TableScale::place(QWidget* control, const QRect& rect) {
    take(control);
    designs_[control].geometry = rect;
    apply();
}

// Rounded exactly as in apply, so it gives the area the controls were placed in.
QRect TableScale::table() const {
    return {offset_, QSize(scaled(designSize_.width(), scale_), scaled(designSize_.height(), scale_))};
}

void TableScale::apply() {
    // Setting fonts and geometry sends events of its own; a call made while placing returns at
    // once instead of starting over.
    if (applying_) return;
    applying_ = true;
    const QSize now = window_->size();
    // For example, a window of 1000x600 with a design of 800x600 gives min(1.25, 1.0) = 1.0: a
    // table of 800x600 at offset (100, 0). The scale is never allowed below 0.1.
    scale_ = std::max(qreal(0.1), std::min(now.width() / qreal(designSize_.width()),
                                           now.height() / qreal(designSize_.height())));
    // At the design size exactly the table is as built.
    if (now == designSize_) scale_ = 1.0;
    const QSize table(scaled(designSize_.width(), scale_), scaled(designSize_.height(), scale_));
    // Integer division puts an odd leftover pixel on the right or at the bottom.
    offset_ = QPoint((now.width() - table.width()) / 2, (now.height() - table.height()) / 2);
    // Set before any control is moved, so a control that calls tableScaleOf while it is being
    // resized already reads the new scale.
    window_->setProperty(scaleProperty, scale_);
    // The constructor took the window in first, so its entry exists.
    const Design& own = designs_[window_];
    if (own.ownFont) {
        const QFont f = scaledFont(own.font, scale_);
        if (window_->font() != f) window_->setFont(f);
    }
    // Those that scale themselves are told once every place is known: an
    // outline follows its box wherever that is in the tree.
    told_.clear();
    // Only the window's direct children are called top, the case that keeps a control below the
    // window.
    scaleTree(window_, QPoint(0, 0), QPoint(0, 0), true);
    for (ScalesItself* self : told_) self->setTableScale(scale_);
    applying_ = false;
}

// Geometry is worked out in table coordinates and then made relative to the parent: a child's
// place is its scaled position less where its parent is shown.
void TableScale::scaleTree(QWidget* parent, QPoint parentOrigin, QPoint parentShown, bool top) {
    const qreal s = scale_;
    for (QObject* o : parent->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c) {
            // A part of the window that is no control (a row of commands).
            if (auto* self = dynamic_cast<ScalesItself*>(o)) told_.push_back(self);
            continue;
        }
        if (c->isWindow()) continue;
        // A control added since the last apply is taken in here, its geometry at that moment
        // becoming its design.
        take(c);
        const Design& d = designs_[c];
        if (d.ownFont) {
            const QFont f = scaledFont(d.font, s);
            if (c->font() != f) c->setFont(f);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(c); button && d.iconSize.isValid()) {
            const QSize icon(scaled(d.iconSize.width(), s), scaled(d.iconSize.height(), s));
            if (button->iconSize() != icon) button->setIconSize(icon);
        }
        auto* self = dynamic_cast<ScalesItself*>(c);
        QPoint shown = c->pos() + parentShown;
        if (!(self && self->placesItself())) {
            // Every edge is the design's edge in table coordinates, scaled
            // and rounded: neighbours share their rounded edges.
            const QRect at = d.geometry.translated(parentOrigin);
            // For example, at scale 1.5 a design x of 10 and width 33 gives left 15 and right
            // qRound(64.5) = 65; a neighbour starting at 43 also gets a left of 65, so no gap
            // opens.
            const int left = scaled(at.x(), s), right = scaled(at.x() + at.width(), s);
            const int upper = scaled(at.y(), s), lower = scaled(at.y() + at.height(), s);
            shown = QPoint(left, upper) + offset_;
            // A control the design keeps below the table (never seen) stays
            // below the window, whatever the letterbox leaves there.
            if (top && at.y() >= designSize_.height())
                shown.setY(std::max(shown.y(), window_->height() + scaled(at.y() - designSize_.height(), s)));
            const QRect geometry(shown - parentShown, QSize(right - left, lower - upper));
            if (c->geometry() != geometry) c->setGeometry(geometry);
            // The recursion passes this control's design origin in table coordinates and where it
            // is now shown.
            if (!self) scaleTree(c, at.topLeft(), shown, false);
        }
        if (self) told_.push_back(self);
    }
}

// ChildAdded arrives while the child is still being built, before its maker sets its geometry, so
// the scaling waits for the next turn of the event loop. queued_ turns many children added at once
// into one apply. Controls added deeper than the window's own children are taken in at the next
// apply; the event is passed on, never swallowed.
bool TableScale::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Resize) {
            apply();
        } else if (event->type() == QEvent::ChildAdded && !queued_) {
            // A control made later: taken in once its maker has placed it.
            queued_ = true;
            QTimer::singleShot(0, this, [this] {
                queued_ = false;
                apply();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorbel
