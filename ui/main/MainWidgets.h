// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls of the main window that act for a player without a mouse: the
// category boxes and the hold buttons, whose accessibility actions do what a
// click does, and the outline that shows which box has the keyboard focus.

#include <QColor>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "main/TableScale.h"

namespace quorbel {

// Drops the accessibility interface made for `widget` while its base class
// was being built (a base constructor may announce a change), so that the
// next query makes the interface of its own class.
void forgetAccessible(QWidget* widget);

// A category box of the scorecard. A click (the window's event filter) and
// the press action of assistive technology both run `onClick`.
class CategoryBox : public QLineEdit {
public:
    explicit CategoryBox(QWidget* parent) : QLineEdit(parent) { forgetAccessible(this); }
    std::function<void()> onClick;
};

// A hold button: a toggle whose state is the die's hold. Its toggle action
// clicks it, so the game holds or releases the die as for a mouse click.
class HoldButton : public QPushButton {
public:
    HoldButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
        forgetAccessible(this);
    }
};

// A frame drawn around the category box that has the keyboard focus, outside
// the box so it hides none of the box's text. Mouse clicks pass through it.
// The hint's marks around dice and boxes are outlines too, in a colour and
// width of their own.
// Its width and gap grow with the table, and it follows its box when the
// table is scaled.
class FocusOutline : public QWidget, public ScalesItself {
public:
    explicit FocusOutline(QWidget* parent, QColor colour = QColor(0, 0, 128), int pen = 2, int gap = 2);
    // Puts the outline around `box`, or hides it (nullptr).
    void surround(QWidget* box);

    void setTableScale(qreal scale) override;
    bool placesItself() const override { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_; // navy by default: dark on the grey panels and the white boxes
    int pen_, gap_; // the outline's width and its gap to the box, in design pixels
    qreal scale_ = 1.0;
    QWidget* box_ = nullptr; // surrounded while shown
};

// A button of the bottom row showing a 24 x 24 glyph and no caption; its
// tooltip is set with the keys.
QPushButton* glyphButton(QWidget* parent, const char* name, const QIcon& glyph, QRect geometry);

// Makes assistive technology see the category boxes as buttons with a press
// action and the hold buttons as toggles with a toggle action. Idempotent.
void installMainAccessibility();

} // namespace quorbel
