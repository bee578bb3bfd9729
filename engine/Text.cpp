#include "Text.h"

#include <charconv>

namespace quorbel {

int toNumber(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || ec != std::errc() || ptr != end)
        throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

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
