// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays WAV files synchronously: play() returns when the sound has been
// played to its end. The playing itself is done by the sound back end in the
// module quorbel-sound.so (SoundBackEnd.h), loaded when the first sound is
// due, or earlier in the background once prepare() has been called. Nothing
// is printed: without the module, without an audio device, or with a file
// that is missing or not a playable WAV, play() returns at once. Why the
// module could not be used is kept (fault()), for the game to tell.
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

    // Why the module cannot be used (loading it now if need be).
    struct Fault {
        enum class Kind {
            None,         // loaded, of this version
            Missing,      // no file at the module's path
            Unloadable,   // not a module the system can load (`detail`: the loader's words)
            OtherVersion, // a module of another version of the game, or an older one without a version
            NoBackEnd,    // a module without the back end's entry, or one that gave none
        };
        Kind kind = Kind::None;
        std::string path;   // the module's file
        std::string detail; // for Unloadable
    };
    Fault fault();

    // Frames per buffer handed to the device: about 12 ms at 44.1 kHz, the
    // most a sound can start late or end late.
    static constexpr int bufferFrames = soundBufferFrames;

private:
    SoundBackEnd* backEnd(); // null without the module

    LazyModule module_;
    std::once_flag made_;
    std::unique_ptr<SoundBackEnd> backEnd_;
    Fault fault_;
};

} // namespace quorbel
