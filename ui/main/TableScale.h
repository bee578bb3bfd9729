// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table that grows with its window. The window's controls are built at the
// design's size in pixels; this object remembers each control's geometry and
// font as built and, whenever the window's size changes, scales the whole
// table by s = min(width / design width, height / design height), centred in
// the window (the window's own background fills the rest). Edges are scaled
// from the table's origin, so controls that meet in the design still meet.
// Fonts are set at the scaled pixel size, so text is drawn afresh, not
// stretched. At the design's size every control stays as built.
//
// Controls created later (a panel shown for a game with others) are taken in
// as they arrive, with the geometry they were given then as their design.
// A control that lays out its own insides (ScalesItself) gets its scaled
// geometry and is told the scale; the rest of it is its own business. A
// button's icon size is scaled; its glyph is its maker's to draw afresh.

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace quorbel {

// A control that draws or lays out its insides for the table's scale.
class ScalesItself {
public:
    virtual void setTableScale(qreal scale) = 0;
    // True for a control that also sets its own geometry (an outline around
    // another control): the table leaves its place alone.
    virtual bool placesItself() const { return false; }

protected:
    ~ScalesItself() = default;
};

// `value` design pixels at `scale`, rounded as every edge of the table is.
inline int scaled(int value, qreal scale) { return qRound(value * scale); }
// `font` at `scale`: its pixel (or point) size scaled, everything else kept.
QFont scaledFont(const QFont& font, qreal scale);

class TableScale : public QObject {
public:
    // Takes in every control `window` has now, at its design geometry, for
    // a table of `designSize`. The window becomes resizable down to it.
    TableScale(QWidget* window, QSize designSize);

    QSize designSize() const { return designSize_; }
    // A table of another size (the panel of a game with others added or
    // taken away): the window's smallest size follows, and a window shown at
    // the old design size takes the new one.
    void setDesignSize(QSize size);
    // Gives `control` the design geometry `rect` (in its parent's design
    // coordinates) and places it at the present scale.
    void place(QWidget* control, const QRect& rect);

    qreal scale() const { return scale_; }
    // The table's place in the window (its origin and scaled size).
    QRect table() const;

    // Scales every control for the window's present size.
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Design {
        QRect geometry; // in the parent's design coordinates
        QFont font;
        bool ownFont = false;
        QSize iconSize; // a button's
    };
    void take(QWidget* control);
    // Places `control` whose parent's design origin is `parentOrigin` (table
    // coordinates) and whose parent sits at `parentShown` in the window.
    void scaleTree(QWidget* parent, QPoint parentOrigin, QPoint parentShown, bool top);

    QWidget* window_;
    QSize designSize_;
    qreal scale_ = 1.0;
    QPoint offset_;
    QHash<QWidget*, Design> designs_;
    std::vector<ScalesItself*> told_; // to be told the scale, in tree order
    bool applying_ = false, queued_ = false;
};

// The scale of the table `widget` is part of (1 outside such a table).
qreal tableScaleOf(const QWidget* widget);

} // namespace quorbel
