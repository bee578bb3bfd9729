// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays WAV files synchronously: play() returns when the sound has been
// played to its end. The playing itself is done by the sound back end in the
// module quorbel-sound.so (SoundBackEnd.h), loaded when the first sound is
// due, or earlier in the background once prepare() has been called. Nothing
// is ever reported: without the module, without an audio device, or with a
// file that is missing or not a playable WAV, play() returns at once and
// prints nothing.
//
// The caller applies the mute rule: a muted game never calls play().

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "LazyModule.h"
#include "SoundBackEnd.h"

namespace quorbel {

class SoundPlayer {
public:
    // Touches neither the module nor a device. `modulePath`: the back end's
    // module; by default quorbel-sound.so beside the program.
    explicit SoundPlayer(std::string modulePath = {});
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Begins loading the back end's module in the background, so the first
    // sound does not wait for it; returns at once.
    void prepare();

    // Reads the WAV file at `path` again and plays it to its end.
    void play(const std::string& path);
    // Plays a decoded sound to its end.
    void play(const WavSound& sound);

    // Time from the start of the last play() to the moment its first frame
    // was handed to the audio device; zero when nothing was played.
    std::chrono::nanoseconds lastStartDelay() const;

    // True when the back end's module could be loaded (loading it now if
    // need be); false means every sound is silence.
    bool available();

    // Frames per buffer handed to the device: about 23 ms at 44.1 kHz, the
    // most a sound can start late or end late.
    static constexpr int bufferFrames = soundBufferFrames;

private:
    SoundBackEnd* backEnd(); // null without the module

    LazyModule module_;
    std::once_flag made_;
    std::unique_ptr<SoundBackEnd> backEnd_;
};

} // namespace quorbel
