// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayer.h"

#include <filesystem>
#include <system_error>

#include "AssetFile.h"
#include "Paths.h"

namespace quorbel {

namespace {

std::string besideProgram(const char* file) {
    try {
        return programFolder() + file;
    } catch (const std::exception&) {
        return file; // no program folder: the module is not found, sound is silence
    }
}

} // namespace

SoundPlayer::SoundPlayer(std::string modulePath)
    : module_(modulePath.empty() ? besideProgram(soundModuleFile) : std::move(modulePath)) {}

// The back end is destroyed before its module's loader (declared first).
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::prepare() { module_.startLoading(); }

SoundBackEnd* SoundPlayer::backEnd() {
    std::call_once(made_, [this] {
        using Kind = Fault::Kind;
        fault_.path = module_.path();
        if (!module_.available()) {
            std::error_code error;
            const bool exists = std::filesystem::exists(module_.path(), error);
            fault_.kind = exists || error ? Kind::Unloadable : Kind::Missing;
            fault_.detail = module_.error();
            return;
        }
        // A module of another version would be called through a class it
        // does not have: its back end is never made.
        auto* version = module_.function<SoundInterfaceVersion>(soundVersionEntry);
        if (!version || version() != soundInterfaceVersion) {
            fault_.kind = Kind::OtherVersion;
            return;
        }
        if (auto* make = module_.function<MakeSoundBackEnd>(soundBackEndEntry)) backEnd_.reset(make());
        fault_.kind = backEnd_ ? Kind::None : Kind::NoBackEnd;
    });
    return backEnd_.get();
}

bool SoundPlayer::available() { return backEnd() != nullptr; }

SoundPlayer::Fault SoundPlayer::fault() {
    backEnd();
    return fault_;
}

void SoundPlayer::play(const std::string& path) {
    const auto calledAt = SoundBackEnd::Clock::now();
    SoundBackEnd* sound = backEnd();
    if (!sound) return;
    const AssetFile file = readAssetFile(path);
    if (file.ok())
        sound->playFile(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size(), calledAt);
}

void SoundPlayer::play(const WavSound& sound) {
    const auto calledAt = SoundBackEnd::Clock::now();
    if (SoundBackEnd* backEnd = this->backEnd()) backEnd->play(sound, calledAt);
}

std::chrono::nanoseconds SoundPlayer::lastStartDelay() const {
    return backEnd_ ? backEnd_->lastStartDelay() : std::chrono::nanoseconds{0};
}

} // namespace quorbel
