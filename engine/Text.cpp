#include "Text.h"

namespace quorbel {

std::string cutChars(std::string_view utf8, std::size_t maxChars) {
    std::size_t chars = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (chars == maxChars) break;
        // Step over one character: a lead byte and its continuation bytes.
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
        ++chars;
    }
    return std::string(utf8.substr(0, i));
}

} // namespace quorbel
