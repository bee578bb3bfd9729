#pragma once
// Text helpers of the rules.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorbel {

// The first `maxChars` characters of a UTF-8 text, never cutting inside a
// multi-byte character.
std::string cutChars(std::string_view utf8, std::size_t maxChars);

} // namespace quorbel
