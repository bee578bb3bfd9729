// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SHA-256 over byte strings built up field by field, each field framed so
// that no two different lists of fields give the same input.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorbel::net {

using Bytes32 = std::array<std::uint8_t, 32>;

class Hashing {
public:
    // `purpose` names what the hash is for, so a digest made for one use is
    // never taken for another.
    explicit Hashing(std::string_view purpose);
    Hashing& add(std::uint64_t number);   // eight bytes, big-endian
    Hashing& add(std::string_view text);  // its length (eight bytes), then its bytes
    Hashing& add(const Bytes32& bytes);   // 32 bytes as they are
    Bytes32 digest() const;

private:
    std::string input_;
};

// Base64url without padding (RFC 4648, section 5): 43 characters.
std::string toBase64(const Bytes32& bytes);
// Exactly 43 characters of that alphabet, the last one's two unused bits
// zero (so every value has one text); false (and `out` untouched) otherwise.
bool fromBase64(std::string_view text, Bytes32& out);

} // namespace quorbel::net
