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
    std::uint16_t sampleFormat = 0; // an SDL_AudioFormat, e.g. AUDIO_S16LSB
    int channels = 0;
    std::vector<std::uint8_t> data; // whole frames only

    std::size_t frameBytes() const;
    std::size_t frames() const { return frameBytes() ? data.size() / frameBytes() : 0; }
    double seconds() const { return frequency ? static_cast<double>(frames()) / frequency : 0.0; }
};

// Decodes the bytes of a WAV file (any encoding SDL reads: PCM, float,
// IMA/MS ADPCM, A-law, mu-law). Returns nothing for bytes that are not a
// playable WAV; never reads outside [bytes, bytes + size).
std::optional<WavSound> loadWav(const void* bytes, std::size_t size);

} // namespace quorbel
