// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>

#include <gtest/gtest.h>

#include "AssetFile.h"
#include "MediaFixture.h"
#include "Wav.h"

namespace quorbel {
namespace {

using test::toneSamples;
using test::wavFile;

// Lets each case pass its bytes as a std::string; an empty optional means loadWav refused them.
std::optional<WavSound> load(const std::string& bytes)
{
    return loadWav(bytes.data(), bytes.size());
}

TEST(LoadWav, DecodesPcmFormatAndSamples)
{
    const std::string samples = toneSamples(44100, 1, 16, 0.25);
    const auto sound = load(wavFile(44100, 1, 16, samples));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->frequency, 44100);
    EXPECT_EQ(sound->sampleFormat, AUDIO_S16LSB);
    EXPECT_EQ(sound->channels, 1);
    // 44100 frames per second times 0.25 s gives 11025 frames, each one 16-bit mono sample of two
    // bytes.
    EXPECT_EQ(sound->frames(), 11025u);
    EXPECT_DOUBLE_EQ(sound->seconds(), 0.25);
    EXPECT_EQ(std::string(sound->data.begin(), sound->data.end()), samples);

    // Eight-bit samples decode as unsigned AUDIO_U8, and with two channels a frame holds two
    // one-byte samples.
    const auto stereo8 = load(wavFile(22050, 2, 8, toneSamples(22050, 2, 8, 0.1)));
    ASSERT_TRUE(stereo8);
    EXPECT_EQ(stereo8->sampleFormat, AUDIO_U8);
    // 22050 × 0.1 = 2205 frames, however many channels each frame has.
    EXPECT_EQ(stereo8->frames(), 2205u);

    // 8000 Hz is the lowest rate accepted, since 7999 Hz is refused below; 8000 × 0.01 gives 80
    // frames.
    const auto lowestRate = load(wavFile(8000, 1, 16, toneSamples(8000, 1, 16, 0.01)));
    ASSERT_TRUE(lowestRate);
    EXPECT_EQ(lowestRate->frames(), 80u);
}

TEST(LoadWav, RefusesBytesThatAreNotAPlayableWav)
{
    const std::string good = wavFile(44100, 1, 16, toneSamples(44100, 1, 16, 0.05));
    std::string noFormat = good;
    noFormat.replace(12, 4, "junk"); // the format chunk's name
    std::string zeroRate = good;
    // In the canonical 44-byte header the sample rate is the four bytes at offset 24, and the
    // channel count is the two bytes at offset 22.
    zeroRate.replace(24, 4, std::string(4, '\0'));
    std::string zeroChannels = good;
    zeroChannels.replace(22, 2, std::string(2, '\0'));
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "This is a note, not a sound.\n"},
        {"cut inside the header", good.substr(0, 30)},
        {"no format chunk", noFormat},
        {"zero frame rate", zeroRate},
        {"zero channels", zeroChannels},
        {"a bare WAVE header without RIFF", good.substr(8)},
        {"a JPEG", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10) + std::string(200, 'x')},
        // Implausible formats: played to their end they would hold the game.
        {"one frame at 16 Hz", wavFile(16, 1, 16, std::string(2, '\x40'))},
        {"a second at 1 Hz", wavFile(1, 1, 8, "\x80")},
        {"just below 8000 Hz", wavFile(7999, 1, 16, toneSamples(7999, 1, 16, 0.05))},
        {"no frames", wavFile(44100, 1, 16, "")},
        {"half a frame", wavFile(44100, 2, 16, std::string(2, '\x40'))},
    };
    // Every case must be refused, and its name is printed when one is not.
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(load(bytes)) << what;
}

TEST(LoadWav, ChunkClaimingMoreThanTheFileHoldsGivesTheFramesPresent)
{
    // A tiny file whose data chunk claims almost 4 GiB: the frames that are
    // there play, and nothing near the claimed size is allocated.
    const std::string samples = toneSamples(44100, 1, 16, 0.01);
    std::string bytes = wavFile(44100, 1, 16, samples);
    // Offset 40 holds the data chunk's little-endian size field in the canonical header.
    bytes.replace(40, 4, "\x48\xFF\xFF\xFF");
    const auto sound = load(bytes);
    ASSERT_TRUE(sound);
    // 0.01 s at 44100 Hz is 441 mono 16-bit frames, which is the 882 bytes present, each frame two
    // bytes.
    EXPECT_EQ(sound->frames(), samples.size() / 2);
}

TEST(ShippedSounds, LoadWithTheirIntendedLengths)
{
    struct Expected {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Expected sounds[] = {
        {"DiceRattle1.wav", 0.6, 1.5}, {"DiceRattle2.wav", 0.6, 1.5}, // a roll's rattle, about 1 s
        {"Hold.wav", 0.01, 0.3},       {"Release.wav", 0.01, 0.3},    // short clicks
        {"Select.wav", 0.05, 1.0},                                     // a short chime
        {"Quorbel.wav", 2.0, 4.0},                                     // the fanfare
    };
    // ASSERT_TRUE returns from the whole test, so one unreadable or refused asset leaves the
    // sounds after it unchecked.
    for (const auto& expected : sounds) {
        SCOPED_TRACE(expected.name);
        const AssetFile file = readAssetFile(std::string(QUORBEL_ASSETS_DIR) + "/Sounds/" + expected.name);
        ASSERT_TRUE(file.ok()) << file.error;
        const auto sound = loadWav(file.bytes.data(), file.bytes.size());
        ASSERT_TRUE(sound);
        // Every shipped sound is expected in one format: 44100 Hz, signed 16-bit little-endian,
        // mono.
        EXPECT_EQ(sound->frequency, 44100);
        EXPECT_EQ(sound->sampleFormat, AUDIO_S16LSB);
        EXPECT_EQ(sound->channels, 1);
        // Both bounds are inclusive; they are ranges rather than exact lengths, so a re-recorded
        // sound of a similar length still passes.
        EXPECT_GE(sound->seconds(), expected.minSeconds);
        EXPECT_LE(sound->seconds(), expected.maxSeconds);
    }
}

} // namespace
} // namespace quorbel
