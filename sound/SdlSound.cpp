// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlSound.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include <SDL.h>

#include "QuietAlsa.h"

namespace quorbel {

namespace {

using Clock = SoundBackEnd::Clock;

// The sound being played, shared with SDL's audio thread.
struct Playback {
    std::mutex mutex;
    std::condition_variable finished;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
    std::uint8_t silence = 0;
    Clock::time_point firstFrameAt {};
    Clock::time_point lastFrameAt {};
    bool started = false;
    bool done = false;
};

// SDL's audio thread asks for the next buffer: the rest of the sound, padded
// with silence.
void SDLCALL feedDevice(void* userdata, Uint8* stream, int length)
{
    auto& playback = *static_cast<Playback*>(userdata);
    const std::lock_guard lock(playback.mutex);
    std::size_t copied = 0;
    if (playback.data && playback.position < playback.size) {
        copied = std::min(static_cast<std::size_t>(length), playback.size - playback.position);
        std::memcpy(stream, playback.data + playback.position, copied);
        playback.position += copied;
        const auto now = Clock::now();
        if (!playback.started) {
            playback.started = true;
            playback.firstFrameAt = now;
        }
        if (playback.position == playback.size) {
            playback.done = true;
            playback.lastFrameAt = now;
            playback.finished.notify_one();
        }
    }
    std::memset(stream + copied, playback.silence, static_cast<std::size_t>(length) - copied);
}

bool sameFormat(const SDL_AudioSpec& audioSpec, const WavSound& sound)
{
    return audioSpec.freq == sound.frequency && audioSpec.format == sound.sampleFormat && audioSpec.channels == sound.channels;
}

} // namespace

struct SdlSound::Device {
    // Held by play() for a whole sound and by the idle closer while it
    // closes: SDL is used by one thread at a time.
    std::mutex use;
    Playback playback;
    bool audioStarted = false;
    bool audioFailed = false; // no audio subsystem for this run
    SDL_AudioDeviceID id = 0;
    SDL_AudioSpec audioSpec {}; // as obtained; our format, SDL converts for the hardware
    SDL_AudioSpec failedSpec {}; // the last format no device could be opened for
    bool hasFailedSpec = false;
    std::chrono::nanoseconds startDelay {0};

    // The idle closer: once no sound has played for soundIdleClose, it
    // closes the device and stops SDL's audio, whose threads otherwise wake
    // for every buffer (silence included) and to look for new devices. It
    // sleeps without waking while nothing is due.
    std::condition_variable closeDue;
    std::optional<Clock::time_point> closeAt; // under `use`
    bool ending = false;                      // under `use`
    std::thread closer;                       // made last: it uses the members above

    Device() : closer([this] { closeWhenIdle(); }) {}

    ~Device()
    {
        {
            const std::lock_guard lock(use);
            ending = true;
        }
        closeDue.notify_one();
        closer.join();
        rest();
    }

    void closeWhenIdle()
    {
        std::unique_lock lock(use);
        while (!ending) {
            if (!closeAt) {
                closeDue.wait(lock);
                continue;
            }
            const Clock::time_point due = *closeAt;
            closeDue.wait_until(lock, due);
            // A sound since then has set a later time, or none while it plays.
            if (closeAt && Clock::now() >= *closeAt) {
                closeAt.reset();
                rest();
            }
        }
    }

    // Under `use`: the device closed and SDL's audio stopped; the next sound
    // starts them again.
    void rest()
    {
        close();
        if (audioStarted)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted = false;
    }

    bool startAudio()
    {
        if (audioStarted || audioFailed)
            return audioStarted;
        // SDL must leave SIGINT and SIGTERM to their defaults, so they still end the game.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        quietAlsa();
        audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        audioFailed = !audioStarted;
        return audioStarted;
    }

    void close()
    {
        if (id)
            SDL_CloseAudioDevice(id); // waits for the audio thread to end
        id = 0;
    }

    bool openFor(const WavSound& sound)
    {
        if (id && sameFormat(audioSpec, sound) && SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return true; // open, with this format, and not lost
        if (hasFailedSpec && sameFormat(failedSpec, sound))
            return false; // no device takes this format: keep the one that is open
        close();
        SDL_AudioSpec wanted {};
        wanted.freq = sound.frequency;
        wanted.format = sound.sampleFormat;
        wanted.channels = static_cast<Uint8>(sound.channels);
        wanted.samples = soundBufferFrames;
        wanted.callback = feedDevice;
        wanted.userdata = &playback;
        id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &audioSpec, 0); // paused
        if (!id) {
            failedSpec = wanted;
            hasFailedSpec = true;
            return false;
        }
        hasFailedSpec = false;
        const std::lock_guard lock(playback.mutex);
        playback.silence = audioSpec.silence;
        return true;
    }

    void play(const WavSound& sound, Clock::time_point calledAt)
    {
        const std::lock_guard lock(use);
        startDelay = {};
        closeAt.reset();
        if (!playable(sound) || !startAudio() || !openFor(sound))
            return;
        playOpen(sound, calledAt);
        closeAt = Clock::now() + soundIdleClose;
        closeDue.notify_one();
    }

    // Under `use`, on the open device.
    void playOpen(const WavSound& sound, Clock::time_point calledAt)
    {
        {
            const std::lock_guard lock(playback.mutex);
            playback.data = sound.data.data();
            playback.size = sound.data.size();
            playback.position = 0;
            playback.started = playback.done = false;
        }
        // Never while holding playback.mutex: SDL takes its device lock here,
        // and its audio thread holds that lock while it waits in feedDevice.
        SDL_PauseAudioDevice(id, 0);
        std::unique_lock lock(playback.mutex);
        // A lost device stops asking for data: give up well after the sound's end.
        const auto limit = std::chrono::duration<double>(sound.seconds() + 2.0);
        const bool played = playback.finished.wait_for(lock, limit, [this] { return playback.done; });
        playback.data = nullptr;
        if (playback.started)
            startDelay = std::chrono::duration_cast<std::chrono::nanoseconds>(playback.firstFrameAt - calledAt);
        const auto lastFrameAt = playback.lastFrameAt;
        lock.unlock();
        if (!played) {
            close(); // reopened at the next sound
            return;
        }
        // The last buffer handed over plays for one buffer's time.
        std::this_thread::sleep_until(lastFrameAt + std::chrono::duration<double>(
                                                        static_cast<double>(audioSpec.samples) / audioSpec.freq));
        SDL_PauseAudioDevice(id, 1); // unpausing is immediate: the audio thread keeps running
    }
};

SdlSound::SdlSound() : device_(std::make_unique<Device>()) {}

SdlSound::~SdlSound() = default;

void SdlSound::playFile(const std::uint8_t* bytes, std::size_t size, Clock::time_point calledAt)
{
    device_->startDelay = {};
    if (const auto sound = loadWav(bytes, size))
        device_->play(*sound, calledAt);
}

void SdlSound::play(const WavSound& sound, Clock::time_point calledAt)
{
    device_->play(sound, calledAt);
}

std::chrono::nanoseconds SdlSound::lastStartDelay() const
{
    return device_->startDelay;
}

} // namespace quorbel
