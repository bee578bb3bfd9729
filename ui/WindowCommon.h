// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window of the game does alike: the pictures stored with the
// window designs, the place a window opens, the window colour.

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

namespace quorbel {

// The grey of the main window and the High Scores window.
inline const QColor windowColour{0xD8, 0xD8, 0xD8};

// Makes the pictures stored with the window designs (":/design/...")
// available. They live in the window library's resources, which a static
// library registers only when asked by name. Safe to call more than once.
void registerDesignResources();

// Sets the game's icon (the 128 and 256 pixel pictures) as every window's;
// decoding them costs a few milliseconds, so it is done after the New Game
// dialog's first paint, or before the first other window when that comes
// first (a failing start's message). Does nothing after the first call.
void installApplicationIcon();

// Moves `window` to the centre of the available area of the screen `owner` is
// on, or of the primary screen when there is no owner (or it has no screen).
void centreOnScreen(QWidget* window, const QWidget* owner);

// Moves `window` to the centre of the visible window its parent belongs to
// (the window it reports on), or of the screen when there is none.
void centreOverOwner(QWidget* window);

// Fills `window`'s background with `colour`.
void fillBackground(QWidget* window, const QColor& colour);

// A picture of exactly `size` logical pixels, drawn smooth and crisp on the
// pixel density `dpr`. A picture that is missing gives an empty pixmap.
QPixmap designPicture(const QString& resource, QSize size, qreal dpr);

} // namespace quorbel
