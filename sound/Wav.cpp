// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wav.h"

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include <SDL.h>

namespace quorbel {

static_assert(SDL_AUDIO_MASK_BITSIZE == 0xFF, "WavSound::frameBytes reads the bits per sample so");

bool playable(const WavSound& sound)
{
    return sound.frequency >= minPlayableFrequency && sound.frames() > 0;
}

namespace {

std::uint32_t readLe32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
        | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// A WAV file is a RIFF file of form WAVE; SDL would also take other shapes
// (a bare WAVE header, for one), and trusts the lengths they declare.
bool isRiffWave(const std::uint8_t* bytes, std::size_t size)
{
    return size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WAVE", 4) == 0;
}

// SDL allocates a chunk's declared length before it reads the chunk, so a
// header claiming gigabytes costs gigabytes even when the file is tiny. Any
// chunk that claims more bytes than follow it is cut to what is there, in a
// copy: a truncated recording still plays what it holds. Returns an empty
// vector when no chunk needs cutting.
std::vector<std::uint8_t> clampChunks(const std::uint8_t* bytes, std::size_t size)
{
    std::vector<std::uint8_t> out;
    std::size_t offset = 12;
    while (offset + 8 <= size) {
        const std::size_t available = size - offset - 8;
        const std::uint32_t length = readLe32(bytes + offset + 4);
        if (length > available) {
            out.assign(bytes, bytes + size);
            const auto clamped = static_cast<std::uint32_t>(available);
            for (int i = 0; i < 4; ++i)
                out[offset + 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(clamped >> (8 * i));
            return out;
        }
        offset += 8 + length + (length & 1u);
    }
    return out;
}

} // namespace

std::optional<WavSound> loadWav(const void* bytes, std::size_t size)
{
    if (!bytes || size == 0 || size > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    if (!isRiffWave(static_cast<const std::uint8_t*>(bytes), size))
        return std::nullopt;
    const std::vector<std::uint8_t> clamped = clampChunks(static_cast<const std::uint8_t*>(bytes), size);
    if (!clamped.empty())
        bytes = clamped.data();
    SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!source)
        return std::nullopt;
    SDL_AudioSpec audioSpec {};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 1 /* closes source */, &audioSpec, &samples, &length))
        return std::nullopt;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(samples, &SDL_FreeWAV);

    const int bits = SDL_AUDIO_BITSIZE(audioSpec.format);
    if (audioSpec.freq <= 0 || audioSpec.channels == 0 || audioSpec.channels > 8 || (bits != 8 && bits != 16 && bits != 32))
        return std::nullopt;
    WavSound sound;
    sound.frequency = audioSpec.freq;
    sound.sampleFormat = audioSpec.format;
    sound.channels = audioSpec.channels;
    const std::size_t whole = length - length % sound.frameBytes();
    sound.data.assign(samples, samples + whole);
    if (!playable(sound))
        return std::nullopt;
    return sound;
}

} // namespace quorbel
