// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paths.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <unistd.h>

namespace quorbel {

namespace {

// The kernel's link to the program file: already free of symbolic links.
std::string programFile()
{
    std::vector<char> buffer(512);
    for (;;) {
        // readlink neither ends the text with a null nor says whether it cut it, so a result
        // filling the buffer may be cut.
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            throw std::runtime_error(std::string("Cannot find the program file: /proc/self/exe: ")
                                     + std::strerror(errno));
        // Only a length below the buffer's size is surely whole; otherwise the buffer doubles, 512
        // to 1024 and on, and the link is read again.
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2); // possibly cut: try again with more room
    }
}

} // namespace

std::string programFolder()
{
    const std::string file = programFile();
    // The folder keeps its last '/': "/opt/q/game" gives "/opt/q/".
    const auto slash = file.rfind('/');
    if (slash == std::string::npos)
        throw std::runtime_error("Cannot find the program folder: " + file);
    return file.substr(0, slash + 1);
}

std::string imagePathFrom(const std::string& programFolder)
{
    // Only one trailing '/' is dropped: "/opt/q/" gives "/opt/q", and "/" gives "", so literals
    // starting with '/' still make "/Images/...".
    if (!programFolder.empty() && programFolder.back() == '/')
        return programFolder.substr(0, programFolder.size() - 1);
    return programFolder;
}

std::string InitImagePath()
{
    return imagePathFrom(programFolder());
}

std::string_view diceFaceLiteral(int face)
{
    static constexpr std::array<std::string_view, 6> faces = {
        "/Images/Dice1.jpg", "/Images/Dice2.jpg", "/Images/Dice3.jpg",
        "/Images/Dice4.jpg", "/Images/Dice5.jpg", "/Images/Dice6.jpg"};
    // Faces outside 1 to 6 throw rather than read past the table; face 1 is at index 0.
    if (face < 1 || face > 6)
        throw std::out_of_range("No picture for die face " + std::to_string(face));
    return faces[static_cast<std::size_t>(face - 1)];
}

std::string_view soundLiteral(Sound sound)
{
    switch (sound) {
    case Sound::DiceRattle1: return "Sounds/DiceRattle1.wav";
    case Sound::DiceRattle2: return "Sounds/DiceRattle2.wav";
    case Sound::Hold: return "Sounds/Hold.wav";
    case Sound::Release: return "Sounds/Release.wav";
    case Sound::Select: return "Sounds/Select.wav";
    case Sound::Quorbel: return "Sounds/Quorbel.wav";
    }
    // Reached only by a value matching no case above, such as one cast from an integer.
    throw std::out_of_range("Unknown sound");
}

std::string soundPath(Sound sound)
{
    // programFolder reads /proc/self/exe at each call and may throw std::runtime_error, so
    // building any sound's path can throw.
    return programFolder() + std::string(soundLiteral(sound));
}

} // namespace quorbel
