#pragma once
// Text helpers of the rules.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorbel {

// Raised when a text that must hold a decimal number does not.
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The number in a decimal text (an optional sign, then digits, within 32 bits).
// Throws ConversionError naming the text otherwise.
int toNumber(std::string_view text);

// The first `maxChars` characters of a UTF-8 text, never cutting inside a
// multi-byte character.
std::string cutChars(std::string_view utf8, std::size_t maxChars);

} // namespace quorbel
