#pragma once
// Plays WAV files synchronously through SDL's audio subsystem: play() returns
// when the sound has been played to its end. One audio device stays open
// between sounds while they share a format; a sound of another format reopens
// it. Nothing is ever reported: without an audio device, or with a file that
// is missing or not a playable WAV (an implausible format included: a rate
// below 8,000 Hz, or no frames), play() returns at once and prints nothing.
//
// The caller applies the mute rule: a muted game never calls play().

#include <chrono>
#include <memory>
#include <string>

#include "Wav.h"

namespace quorbel {

class SoundPlayer {
public:
    // Touches no device: SDL's audio subsystem starts at the first sound.
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Reads the WAV file at `path` again and plays it to its end.
    void play(const std::string& path);
    // Plays a decoded sound to its end.
    void play(const WavSound& sound);

    // Time from the start of the last play() to the moment its first frame
    // was handed to the audio device; zero when nothing was played.
    std::chrono::nanoseconds lastStartDelay() const;

    // Frames per buffer handed to the device: about 23 ms at 44.1 kHz, the
    // most a sound can start late or end late.
    static constexpr int bufferFrames = 1024;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

} // namespace quorbel
