// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game finds its asset files: the Images and Sounds folders beside
// the program file. Two bases name that folder:
//  - the program folder with its trailing '/', taken afresh at every use, to
//    which the sound and glyph literals ("Sounds/Hold.wav") are appended;
//  - ImagePath, the same folder without the trailing '/', computed once at
//    start-up, to which the JPEG literals ("/Images/Dice1.jpg") are appended.

#include <string>
#include <string_view>

#include "DicePort.h"

namespace quorbel {

// The folder of the running program's real file (symbolic links resolved),
// ending with '/'. Read from /proc/self/exe at every call.
// Throws std::runtime_error when the program file cannot be found.
std::string programFolder();

// ImagePath from a program folder: the folder without its trailing '/'.
// A program in "/" gets "" (its pictures are then "/Images/..."). A folder
// given without a trailing '/' is returned unchanged.
std::string imagePathFrom(const std::string& programFolder);

// ImagePath of the running program: imagePathFrom(programFolder()).
std::string InitImagePath();

// JPEG pictures, appended to ImagePath.
inline constexpr std::string_view rollPictureIdle = "/Images/DiceRoll.jpg";
inline constexpr std::string_view rollPictureRolling = "/Images/DiceRoll2.jpg";
// The picture of a die's face 1 to 6 ("/Images/Dice1.jpg" ...). Throws
// std::out_of_range for any other face.
std::string_view diceFaceLiteral(int face);

// Glyph bitmaps of the Sound On/Off command, appended to programFolder().
inline constexpr std::string_view soundOnGlyph = "Images/Sound.bmp";
inline constexpr std::string_view soundOffGlyph = "Images/Mute.bmp";

// The file of each sound, appended to programFolder() ("Sounds/Hold.wav").
std::string_view soundLiteral(Sound sound);

// programFolder() + soundLiteral(sound): built only when a sound is to play.
std::string soundPath(Sound sound);

} // namespace quorbel
