// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The glyphs of the coach's buttons, drawn by the game itself at 24 x 24
// logical pixels in the bottom row's style: a light bulb (a hint), a
// whistle (the coach), a curve with a magnifier (the review) and bars (the
// statistics).

#include <QIcon>

namespace quorbel {

enum class CoachGlyph { Hint, Coach, Review, Statistics };

// The glyph at device pixel ratio `dpr`.
QIcon coachGlyph(CoachGlyph glyph, qreal dpr);

} // namespace quorbel
