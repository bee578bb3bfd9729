// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Characters as a player sees them: a letter with its accents, a flag or an
// emoji with its skin tone is one character, however many code points and
// bytes it takes (grapheme clusters).

#include <cstddef>
#include <string>
#include <string_view>

namespace quorbel {

// The number of characters of a UTF-8 text.
std::size_t characterCount(std::string_view utf8);

// The first `count` characters of a UTF-8 text, never cutting inside one.
std::string firstCharacters(std::string_view utf8, std::size_t count);

// The first `count` code points of a UTF-8 text, never cutting inside one:
// the measure of the stored dates, which are counted in code points, and of
// the game's own cut captions (the ready notice, the result caption).
std::string firstCodePoints(std::string_view utf8, std::size_t count);

} // namespace quorbel
