// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound back end: decodes WAV sounds and plays them synchronously on the
// audio device. It lives in the module quorbel-sound.so beside the program,
// loaded when the first sound is due, so that SDL and the audio libraries it
// pulls in cost nothing at start-up; the game reaches it through SoundPlayer.
//
// Nothing is ever reported: without an audio device, or with bytes that are
// not a playable WAV (an implausible format included: a rate below 8,000 Hz,
// or no frames), play returns at once and prints nothing.

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "Wav.h"

namespace quorbel {

class SoundBackEnd {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~SoundBackEnd() = default;

    // Decodes the bytes of a WAV file and plays the sound to its end.
    // `calledAt`: when the game asked for the sound (see lastStartDelay).
    virtual void playFile(const std::uint8_t* bytes, std::size_t size, Clock::time_point calledAt) = 0;
    // Plays a decoded sound to its end.
    virtual void play(const WavSound& sound, Clock::time_point calledAt) = 0;

    // Time from the `calledAt` of the last play to the moment its first frame
    // was handed to the audio device; zero when nothing was played.
    virtual std::chrono::nanoseconds lastStartDelay() const = 0;
};

// The module's file name and its two entries: the version of this interface
// it was built with (a function of type SoundInterfaceVersion), and a
// function of type MakeSoundBackEnd giving a new back end, which the caller
// owns. The program calls the second only when the first answers
// soundInterfaceVersion: a module of another version, or an older one
// without the version entry, is refused, never called.
inline constexpr const char* soundModuleFile = "quorbel-sound.so";
inline constexpr const char* soundVersionEntry = "quorbel_sound_interface_version";
inline constexpr const char* soundBackEndEntry = "quorbel_sound_back_end";
using SoundInterfaceVersion = int();
using MakeSoundBackEnd = SoundBackEnd*();

// Raise whenever SoundBackEnd, WavSound or an entry changes in any way.
inline constexpr int soundInterfaceVersion = 2;

// How long the audio device stays open after a sound: the sounds of one
// action (a hold, then a roll) reuse it; afterwards it is closed and SDL's
// audio stopped, so that an idle game's threads sleep.
inline constexpr std::chrono::milliseconds soundIdleClose{1500};

// Frames per buffer handed to the device: about 12 ms at 44.1 kHz, the most a
// sound can start late or end late.
// A freshly opened device hands over one buffer of silence before the
// first sound's (SDL opens it paused), so this is also what the first sound
// after a quiet spell waits for.
inline constexpr int soundBufferFrames = 512;

} // namespace quorbel
