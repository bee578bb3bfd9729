/*
 * Decodes WAV bytes with SDL's own loader, refuses any result other than 8-, 16- or 32-bit samples
 * on one to eight channels, and copies only the whole frames into a WavSound.
 */
#include "Wav.h"

#include <climits>
#include <memory>

#include <SDL.h>

namespace quorbel {

std::size_t WavSound::frameBytes() const
{
    return static_cast<std::size_t>(SDL_AUDIO_BITSIZE(sampleFormat) / 8) * static_cast<std::size_t>(channels);
}

std::optional<WavSound> loadWav(const void* bytes, std::size_t size)
{
    // SDL_RWFromConstMem takes an int size, so larger inputs are refused rather than cut short.
    if (!bytes || size == 0 || size > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!source)
        return std::nullopt;
    SDL_AudioSpec spec {};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 1 /* closes source */, &spec, &samples, &length))
        return std::nullopt;
    // Frees SDL's sample buffer on every return below, the refusals included.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(samples, &SDL_FreeWAV);

    const int bits = SDL_AUDIO_BITSIZE(spec.format);
    if (spec.freq <= 0 || spec.channels == 0 || spec.channels > 8 || (bits != 8 && bits != 16 && bits != 32))
        return std::nullopt;
    WavSound sound;
    sound.frequency = spec.freq;
    sound.sampleFormat = spec.format;
    sound.channels = spec.channels;
    // Drops a trailing partial frame. The check above keeps frameBytes nonzero. For 16-bit stereo,
    // 4-byte frames and 1027 bytes, 1024 are kept.
    const std::size_t whole = length - length % sound.frameBytes();
    sound.data.assign(samples, samples + whole);
    return sound;
}

} // namespace quorbel
