// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "SoundPlayer.h"

namespace quorbel {
namespace {

using namespace std::chrono_literals;
using test::ScopedEnv;
using test::ScratchFolder;
using test::StderrCapture;
using test::toneSamples;
using test::wavFile;
using test::writeFile;
using Clock = std::chrono::steady_clock;

// How often `part` occurs in `whole` without overlapping.
int occurrences(const std::string& whole, const std::string& part)
{
    int count = 0;
    for (auto at = whole.find(part); at != std::string::npos; at = whole.find(part, at + part.size()))
        ++count;
    return count;
}

double secondsToPlay(SoundPlayer& player, const std::string& path)
{
    const auto start = Clock::now();
    player.play(path);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// SDL's disk driver writes what the device plays into a file, in real time.
class DiskAudio : public ::testing::Test {
protected:
    ScratchFolder scratch;
    std::string output = scratch.file("played.raw");
    ScopedEnv driver {"SDL_AUDIODRIVER", "disk"};
    ScopedEnv file {"SDL_DISKAUDIOFILE", output};
};

TEST_F(DiskAudio, PlaysEachSoundWholeBeforeReturning)
{
    const std::string samples = toneSamples(44100, 1, 16, 0.4);
    writeFile(scratch.file("Hold.wav"), wavFile(44100, 1, 16, samples));
    {
        SoundPlayer player;
        for (int round = 0; round < 2; ++round) { // the second reuses the open device
            SCOPED_TRACE(round);
            const double seconds = secondsToPlay(player, scratch.file("Hold.wav"));
            EXPECT_GE(seconds, 0.38);
            EXPECT_LT(seconds, 0.4 + 0.5); // not a large device buffer later
            EXPECT_GT(player.lastStartDelay(), 0ns);
            EXPECT_LT(player.lastStartDelay(), 200ms);
        }
    } // closes the device: the output is complete
    EXPECT_EQ(occurrences(test::readFile(output), samples), 2) << "each sound played once, uncut";

    struct sigaction interrupt {};
    ASSERT_EQ(::sigaction(SIGINT, nullptr, &interrupt), 0);
    EXPECT_EQ(interrupt.sa_handler, SIG_DFL) << "Ctrl+C must still end the game";
}

TEST_F(DiskAudio, ReopensTheDeviceForASoundOfAnotherFormat)
{
    writeFile(scratch.file("first.wav"), wavFile(44100, 1, 16, toneSamples(44100, 1, 16, 0.1)));
    // A quarter of the bytes per second: played in the first format it would end 4 times early.
    const std::string samples = toneSamples(22050, 1, 8, 0.4);
    writeFile(scratch.file("second.wav"), wavFile(22050, 1, 8, samples));
    {
        SoundPlayer player;
        player.play(scratch.file("first.wav"));
        EXPECT_GE(secondsToPlay(player, scratch.file("second.wav")), 0.38);
    }
    EXPECT_EQ(occurrences(test::readFile(output), samples), 1);
}

TEST(SoundPlayerFailures, ReturnAtOnceAndSilently)
{
    const ScratchFolder scratch;
    const std::string tone = scratch.file("tone.wav");
    writeFile(tone, wavFile(44100, 1, 16, toneSamples(44100, 1, 16, 0.5)));
    writeFile(scratch.file("broken.wav"), "RIFF\x10\0\0\0WAVEfmt nonsense");
    writeFile(scratch.file("16Hz.wav"), wavFile(16, 1, 16, std::string(2, '\x40'))); // 46 bytes
    writeFile(scratch.file("1Hz.wav"), wavFile(1, 1, 8, "\x80"));
    writeFile(scratch.file("silent.wav"), wavFile(44100, 1, 16, ""));
    test::fs::create_directory(scratch.file("folder.wav"));
    const std::string output = scratch.file("played.raw");
    const ScopedEnv file("SDL_DISKAUDIOFILE", output);

    struct Case {
        const char* what;
        const char* driver;
        std::string path;
    };
    std::vector<Case> cases = {
        {"no such audio driver", "quorbel-no-such-driver", tone},
        {"missing file", "disk", scratch.file("Missing.wav")},
        {"not a WAV", "disk", scratch.file("broken.wav")},
        {"a folder", "disk", scratch.file("folder.wav")},
        {"one frame at 16 Hz", "disk", scratch.file("16Hz.wav")},
        {"one frame at 1 Hz", "disk", scratch.file("1Hz.wav")},
        {"no frames", "disk", scratch.file("silent.wav")},
    };
    if (!test::fs::exists("/dev/snd")) // no sound card: libasound would complain on stderr
        cases.push_back({"ALSA without a sound card", "alsa", tone});

    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.what);
        const ScopedEnv driver("SDL_AUDIODRIVER", failure.driver);
        StderrCapture errors;
        SoundPlayer player;
        EXPECT_LT(secondsToPlay(player, failure.path), 0.25);
        EXPECT_LT(secondsToPlay(player, failure.path), 0.25); // and again, without retrying slowly
        EXPECT_EQ(errors.text(), "");
        EXPECT_FALSE(test::fs::exists(output)) << "no device was opened";
    }

    // A decoded sound of an implausible rate is refused the same way.
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    WavSound slow;
    slow.frequency = 16;
    slow.sampleFormat = AUDIO_S16LSB;
    slow.channels = 1;
    slow.data.assign(2, 0x40);
    SoundPlayer player;
    const auto start = Clock::now();
    player.play(slow);
    EXPECT_LT(Clock::now() - start, 250ms);
    EXPECT_FALSE(test::fs::exists(output)) << "no device was opened";
}

// The back end is a module beside the program, loaded at the first sound or
// by prepare(); without it every sound is silence, at once, on any driver.
TEST_F(DiskAudio, ModuleBesideTheProgramPlaysAndAMissingOneIsSilence)
{
    writeFile(scratch.file("tone.wav"), wavFile(44100, 1, 16, toneSamples(44100, 1, 16, 0.2)));
    {
        SoundPlayer missing(scratch.file("quorbel-sound.so"));
        missing.prepare();
        EXPECT_FALSE(missing.available());
        EXPECT_LT(secondsToPlay(missing, scratch.file("tone.wav")), 0.05);
        EXPECT_EQ(missing.lastStartDelay(), 0ns);
        EXPECT_FALSE(test::fs::exists(output)) << "no device was opened";
    }
    SoundPlayer player; // quorbel-sound.so beside this test program
    player.prepare();
    ASSERT_TRUE(player.available());
    EXPECT_GE(secondsToPlay(player, scratch.file("tone.wav")), 0.18);
    EXPECT_GT(player.lastStartDelay(), 0ns);
}

// SDL's audio threads of this process (they wake for every buffer, silence
// included, while a device is open).
int audioThreads()
{
    int count = 0;
    for (const auto& task : test::fs::directory_iterator("/proc/self/task")) {
        std::string name = test::readFile((task.path() / "comm").string());
        if (name.rfind("SDLAudio", 0) == 0)
            ++count;
    }
    return count;
}

// Between sounds the device stays open; once the game is quiet it is closed
// with SDL's audio, and the next sound opens them again and plays whole.
TEST(SoundPlayerIdle, TheDeviceClosesWhenQuietAndOpensForTheNextSound)
{
    const ScratchFolder scratch;
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    writeFile(scratch.file("tone.wav"), wavFile(44100, 1, 16, toneSamples(44100, 1, 16, 0.1)));
    SoundPlayer player;
    EXPECT_GE(secondsToPlay(player, scratch.file("tone.wav")), 0.08);
    EXPECT_GT(audioThreads(), 0) << "open for the next sound of the action";
    const auto quietUntil = Clock::now() + soundIdleClose + 3s;
    while (audioThreads() > 0 && Clock::now() < quietUntil)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(audioThreads(), 0) << "closed once quiet";
    EXPECT_GE(secondsToPlay(player, scratch.file("tone.wav")), 0.08) << "played whole after reopening";
    EXPECT_GT(player.lastStartDelay(), 0ns);
}

// A module the game cannot use is never called, says why, and leaves every
// sound silence at once.
TEST_F(DiskAudio, AModuleThatCannotBeUsedIsRefusedWithItsReason)
{
    using Kind = SoundPlayer::Fault::Kind;
    writeFile(scratch.file("tone.wav"), wavFile(44100, 1, 16, toneSamples(44100, 1, 16, 0.2)));
    writeFile(scratch.file("text.so"), "not a module\n");
    const struct {
        const char* what;
        std::string path;
        Kind kind;
    } cases[] = {
        {"missing", scratch.file("quorbel-sound.so"), Kind::Missing},
        {"not a module", scratch.file("text.so"), Kind::Unloadable},
        {"a folder", scratch.path().string(), Kind::Unloadable},
        {"an older back end without a version", QUORBEL_STALE_SOUND, Kind::OtherVersion},
        {"another version", QUORBEL_OTHER_SOUND, Kind::OtherVersion},
        {"a program, not a module", QUORBEL_FOLDER_PROBE, Kind::Unloadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoundPlayer player(c.path);
        player.prepare();
        EXPECT_FALSE(player.available());
        const SoundPlayer::Fault fault = player.fault();
        EXPECT_EQ(fault.kind, c.kind);
        EXPECT_EQ(fault.path, c.path);
        if (c.kind == Kind::Unloadable) {
            EXPECT_NE(fault.detail, "");
        }
        EXPECT_LT(secondsToPlay(player, scratch.file("tone.wav")), 0.05);
        EXPECT_EQ(player.lastStartDelay(), 0ns);
    }
    EXPECT_FALSE(test::fs::exists(output)) << "no device was opened";

    SoundPlayer shipped; // quorbel-sound.so beside this test program
    EXPECT_EQ(shipped.fault().kind, Kind::None);
}

} // namespace
} // namespace quorbel
