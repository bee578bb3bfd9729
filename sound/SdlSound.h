// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound back end on SDL's audio subsystem. SDL's audio subsystem starts
// at the first sound, and one audio device stays open between sounds while
// they share a format (a sound of another format reopens it). After
// soundIdleClose without a sound a thread of the back end closes the device
// and stops SDL's audio, so that nothing wakes while the game is idle; the
// next sound starts them again.

#include <memory>

#include "SoundBackEnd.h"

namespace quorbel {

class SdlSound final : public SoundBackEnd {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void playFile(const std::uint8_t* bytes, std::size_t size, Clock::time_point calledAt) override;
    void play(const WavSound& sound, Clock::time_point calledAt) override;
    std::chrono::nanoseconds lastStartDelay() const override;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

} // namespace quorbel
