// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image control of the main window: shows one picture stretched to the
// control's size, drawn smooth at the screen's pixel density, and reports a
// click (press and release over the control) while it is enabled. Assistive
// technology sees it as a picture or as a button; either offers a press
// action, which is the click, while the control is shown and enabled.

#include <QAccessible>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace quorbel {

class MainImage : public QWidget {
public:
    explicit MainImage(QWidget* parent);

    // Replaces the picture; an empty image shows nothing.
    void setPicture(const QImage& picture);
    // Where the picture comes from: asked for it at `devicePixels` once the
    // control is shown at a size the picture was not made for (the table
    // grew or shrank) and that size has held for settleMs; meanwhile the
    // picture at hand is stretched. The last few sizes are kept: a size seen
    // before is not decoded again. `now` is
    // the picture made for the present size.
    void setSource(std::function<QImage(QSize devicePixels)> source, const QImage& now);
    const QImage& picture() const { return picture_; }

    static constexpr int settleMs = 120;

    std::function<void()> onClick;

    // Graphic (a picture) or Button.
    QAccessible::Role accessibleRole = QAccessible::Graphic;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<QImage(QSize)> source_;
    // The source's pictures by the device size asked for, the latest last.
    std::vector<std::pair<QSize, QImage>> made_;
    QSize madeFor_; // the size picture_ was asked for
    QTimer* settle_ = nullptr; // runs while the size is changing
    bool settled_ = false;

    QImage picture_;
    QPixmap scaled_; // picture_ scaled to the control in device pixels
    bool pressed_ = false;
};

// A picture scaled smooth to `size` logical pixels at device pixel ratio `dpr`.
QPixmap smoothPixmap(const QImage& image, QSize size, qreal dpr);

// A picture of `size` device pixels that stands for one that cannot be shown:
// a white face with a grey edge and `text` (a die's number) drawn plainly.
QImage plainPicture(QSize size, const QString& text);

// A button glyph: the bitmap with its bottom-left pixel's colour made
// transparent (the glyphs are drawn on white), scaled smooth to `size`.
QPixmap glyphPixmap(const QImage& bitmap, QSize size, qreal dpr);

} // namespace quorbel
