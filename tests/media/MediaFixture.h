// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small files for the media tests: a scratch folder, WAV tones and pictures
// made on the spot, and a capture of what the process writes to stderr.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace quorbel::test {

namespace fs = std::filesystem;

// A fresh folder, removed with its contents at the end of the test.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "quorbel-media-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() { std::error_code ignored; fs::remove_all(path_, ignored); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PCM samples of a square tone that never crosses zero exactly, so its bytes
// are easy to find again in a device's output.
inline std::string toneSamples(int frequency, int channels, int bits, double seconds)
{
    const int frames = static_cast<int>(frequency * seconds);
    std::string samples;
    for (int i = 0; i < frames; ++i) {
        const bool high = (i / 50) % 2 == 0;
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                samples.push_back(static_cast<char>(high ? 0xC0 : 0x40)); // unsigned 8-bit
            } else {
                const std::int16_t value = static_cast<std::int16_t>((high ? 8000 : -8000) + i % 50 + c);
                samples.push_back(static_cast<char>(value & 0xFF));
                samples.push_back(static_cast<char>((value >> 8) & 0xFF));
            }
        }
    }
    return samples;
}

// A PCM WAV file around the given samples.
inline std::string wavFile(int frequency, int channels, int bits, const std::string& samples)
{
    std::string out;
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
    out += "RIFF";
    put(static_cast<std::uint32_t>(36 + samples.size()), 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(frequency), 4);
    put(static_cast<std::uint32_t>(frequency) * blockAlign, 4);
    put(blockAlign, 2);
    put(static_cast<std::uint32_t>(bits), 2);
    out += "data";
    put(static_cast<std::uint32_t>(samples.size()), 4);
    return out + samples;
}

// Everything written to file descriptor 2 while it lives.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()), saved_(::dup(2))
    {
        std::fflush(stderr);
        ::dup2(::fileno(file_), 2);
    }
    ~StderrCapture()
    {
        restore();
        std::fclose(file_);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string text()
    {
        restore();
        std::string captured;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;)
            captured.push_back(static_cast<char>(c));
        return captured;
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }

    std::FILE* file_;
    int saved_;
};

// Sets an environment variable for one test and puts back the old value.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old, hadOld_ = true;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (hadOld_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

} // namespace quorbel::test
