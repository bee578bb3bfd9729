// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WAV sounds decoded into memory: PCM samples and their format, as the audio
// device is fed with them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorbel {

struct WavSound {
    int frequency = 0;              // frames per second
    std::uint16_t sampleFormat = 0; // an SDL_AudioFormat, e.g. AUDIO_S16LSB (0x8010)
    int channels = 0;
    std::vector<std::uint8_t> data; // whole frames only

    // The low byte of an SDL_AudioFormat is its bits per sample.
    std::size_t frameBytes() const {
        return static_cast<std::size_t>((sampleFormat & 0xFFu) / 8u) * static_cast<std::size_t>(channels);
    }
    std::size_t frames() const { return frameBytes() ? data.size() / frameBytes() : 0; }
    double seconds() const { return frequency ? static_cast<double>(frames()) / frequency : 0.0; }
};

// The lowest frame rate of a real recording. A sound is played until its
// last buffer has run out, which at an absurd rate (a buffer of 1024 frames
// lasts 64 s at 16 Hz) would hold the game for minutes.
inline constexpr int minPlayableFrequency = 8000;

// Whether a sound has a plausible format: at least minPlayableFrequency
// frames per second and at least one frame. Others are treated as silence.
bool playable(const WavSound& sound);

// Decodes the bytes of a WAV file (any encoding SDL reads: PCM, float,
// IMA/MS ADPCM, A-law, mu-law). Returns nothing for bytes that are not a
// playable WAV, including a sound that is not `playable`; never reads outside
// [bytes, bytes + size).
std::optional<WavSound> loadWav(const void* bytes, std::size_t size);

} // namespace quorbel
