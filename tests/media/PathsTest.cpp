// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstdio>
#include <stdexcept>

#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "Paths.h"

namespace quorbel {
namespace {

using test::ScratchFolder;

// imagePathFrom drops one trailing '/', so "/" becomes "" and appending "/Images/Dice1.jpg" gives
// an absolute path rather than one starting with "//".
TEST(ImagePath, DropsOnlyTheTrailingSeparator)
{
    const std::array<std::pair<const char*, const char*>, 4> cases = {{
        {"/opt/games/quorbel/", "/opt/games/quorbel"},
        {"/", ""}, // a program in the root folder: pictures at "/Images/..."
        {"/a b/ä/", "/a b/ä"},
        {"/no/separator", "/no/separator"},
    }};
    for (const auto& [folder, imagePath] : cases)
        EXPECT_EQ(imagePathFrom(folder), imagePath) << folder;
    // This shows how a path from the root folder joins with a face literal.
    EXPECT_EQ(imagePathFrom("/") + std::string(diceFaceLiteral(1)), "/Images/Dice1.jpg");
}

TEST(AssetLiterals, NameTheShippedFiles)
{
    EXPECT_EQ(soundLiteral(Sound::DiceRattle1), "Sounds/DiceRattle1.wav");
    EXPECT_EQ(soundLiteral(Sound::DiceRattle2), "Sounds/DiceRattle2.wav");
    EXPECT_EQ(soundLiteral(Sound::Hold), "Sounds/Hold.wav");
    EXPECT_EQ(soundLiteral(Sound::Release), "Sounds/Release.wav");
    EXPECT_EQ(soundLiteral(Sound::Select), "Sounds/Select.wav");
    EXPECT_EQ(soundLiteral(Sound::Quorbel), "Sounds/Quorbel.wav");
    EXPECT_EQ(rollPictureIdle, "/Images/DiceRoll.jpg");
    EXPECT_EQ(rollPictureRolling, "/Images/DiceRoll2.jpg");
    EXPECT_EQ(soundOnGlyph, "Images/Sound.bmp");
    EXPECT_EQ(soundOffGlyph, "Images/Mute.bmp");
    for (int face = 1; face <= 6; ++face)
        EXPECT_EQ(diceFaceLiteral(face), "/Images/Dice" + std::to_string(face) + ".jpg");
    // Only faces 1 to 6 are named; 0 and 7 throw std::out_of_range.
    EXPECT_THROW(diceFaceLiteral(0), std::out_of_range);
    EXPECT_THROW(diceFaceLiteral(7), std::out_of_range);
}

// Runs the probe program at `path` and returns its two lines.
std::pair<std::string, std::string> runProbe(const std::string& path)
{
    // popen runs the command through the shell, so the path is single-quoted to keep spaces such
    // as "a copy" in one word.
    std::FILE* pipe = ::popen(("'" + path + "'").c_str(), "r");
    if (!pipe)
        return {};
    std::string out;
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        out.push_back(static_cast<char>(c));
    ::pclose(pipe);
    const auto newline = out.find('\n');
    if (newline == std::string::npos)
        return {out, ""};
    // The second line drops the final newline: for the output "a/\na\n", newline is 2 and
    // substr(3, 1) gives "a".
    return {out.substr(0, newline), out.substr(newline + 1, out.size() - newline - 2)};
}

TEST(ProgramFolder, IsTheRealFolderOfTheRunningFile)
{
    const ScratchFolder scratch;
    const auto probe = test::fs::canonical(QUORBEL_FOLDER_PROBE);
    // The probe prints its folder with a trailing '/' and the image path without one.
    const std::string realFolder = probe.parent_path().string() + "/";

    // Started through a symbolic link elsewhere: still the real folder.
    test::fs::create_symlink(probe, scratch.path() / "linked-probe");
    EXPECT_EQ(runProbe(scratch.file("linked-probe")),
              std::make_pair(realFolder, realFolder.substr(0, realFolder.size() - 1)));

    // A copy in another folder (with a space) finds that folder, not the build's.
    const auto copyFolder = test::fs::canonical(scratch.path()) / "a copy";
    test::fs::create_directory(copyFolder);
    test::fs::copy_file(probe, copyFolder / "probe");
    EXPECT_EQ(runProbe((copyFolder / "probe").string()),
              std::make_pair(copyFolder.string() + "/", copyFolder.string()));
}

} // namespace
} // namespace quorbel
