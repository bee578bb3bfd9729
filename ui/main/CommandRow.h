// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's row of commands below the dice: Hint, Coach, Review,
// Statistics, Help, New Game, High Scores, Sound and About. The row builds
// the buttons, their glyphs, captions, tooltips and spoken names; the window
// connects their clicks and leads the keyboard through them.
//
// The buttons are the window's own children, placed in its coordinates: a
// screen reader meets them directly under the window, as before the row
// had a class of its own, and nothing of the window's look depends on it.

#include <QIcon>
#include <QObject>
#include <QSize>

#include <array>
#include <functional>
#include <vector>

#include "main/TableScale.h"

class QPushButton;
class QWidget;

namespace quorbel {

// The glyphs are drawn afresh for the table's scale, never stretched.
class CommandRow : public QObject, public ScalesItself {
public:
    // Builds the buttons on `window`, which owns them and the row.
    explicit CommandRow(QWidget* window);

    QPushButton *btnHint = nullptr, *btnCoach = nullptr, *btnReview = nullptr, *btnStatistics = nullptr,
                *btnHelp = nullptr, *btnNew = nullptr, *btnHighScores = nullptr, *btnMute = nullptr,
                *btnAbout = nullptr;

    // The buttons in the order the keyboard's Tab goes through them.
    std::array<QPushButton*, 9> inTabOrder() const {
        return {btnHint, btnCoach, btnReview, btnStatistics, btnHelp, btnNew, btnHighScores, btnMute, btnAbout};
    }

    // How `button`'s glyph is made at a size (logical pixels, device pixel
    // ratio); it is shown at once, and made again when the table is scaled.
    // A glyph that cannot be made leaves the one shown.
    using Glyph = std::function<QIcon(QSize size, qreal dpr)>;
    void setGlyph(QPushButton* button, Glyph glyph);

    void setTableScale(qreal scale) override;

private:
    void describeKeys();
    void showGlyph(QPushButton* button, const Glyph& glyph);
    std::vector<std::pair<QPushButton*, Glyph>> glyphs_;
    qreal scale_ = 1.0;
};

} // namespace quorbel
