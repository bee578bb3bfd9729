// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's colours, fonts and common sizes.

#include <QColor>
#include <QFont>
#include <QSize>

#include "Fonts.h"
#include "WindowCommon.h"

namespace quorbel::look {

inline const QColor& windowColour = quorbel::windowColour; // the window and the Grand Total band
inline const QColor controlFace{0xF0, 0xF0, 0xF0};  // panels and total boxes
inline const QColor white{0xFF, 0xFF, 0xFF};
inline const QColor black{0, 0, 0};
inline const QColor aqua{0, 0xFF, 0xFF};  // an open box
inline const QColor grey{0x80, 0x80, 0x80}; // explanations and separating lines

inline constexpr int windowWidth = 925; // the design's client area; a game with
inline constexpr int windowHeight = 470; // others adds the players' panel at the right
inline constexpr QSize glyphSize{24, 24};
// The coach's and the help's glyph buttons: five in the room left of New Game.
inline constexpr int smallGlyphButtonWidth = 28;
inline constexpr int imageSide = 76; // the dice and the roll image are square

inline QFont tahoma(int pixels, bool bold = false) { return quorbel::designFont("Tahoma", pixels, bold); }
inline QFont arial(int pixels, bool bold = false) { return quorbel::designFont("Arial", pixels, bold); }

} // namespace quorbel::look
