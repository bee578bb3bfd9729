// SPDX-License-Identifier: GPL-3.0-or-later
#include "Digest.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>

namespace quorbel::net {

Hashing::Hashing(std::string_view purpose) { add(purpose); }

Hashing& Hashing::add(std::uint64_t number) {
    // Big-endian, top byte first: 258 appends 00 00 00 00 00 00 01 02.
    for (int shift = 56; shift >= 0; shift -= 8) input_.push_back(static_cast<char>((number >> shift) & 0xffu));
    return *this;
}

Hashing& Hashing::add(std::string_view text) {
    // The length prefix frames the text, so "ab" then "c" gives other input than "a" then "bc".
    add(static_cast<std::uint64_t>(text.size()));
    input_.append(text);
    return *this;
}

Hashing& Hashing::add(const Bytes32& bytes) {
    // No prefix is needed: the width is always 32 bytes, which frames the field already.
    for (const std::uint8_t b : bytes) input_.push_back(static_cast<char>(b));
    return *this;
}

Bytes32 Hashing::digest() const {
    // SHA-256 of everything added so far. The input stays as it is, so more can be added and
    // digested again.
    const QByteArray d = QCryptographicHash::hash(
        QByteArrayView(input_.data(), static_cast<qsizetype>(input_.size())), QCryptographicHash::Sha256);
    Bytes32 out{};
    std::transform(d.begin(), d.end(), out.begin(), [](char c) { return static_cast<std::uint8_t>(c); });
    return out;
}

namespace {
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// 42 characters carry 252 bits; the 43rd carries the last 4 bits and two zero bits.
constexpr std::size_t base64Chars = 43; // 256 bits in six-bit characters
} // namespace

std::string toBase64(const Bytes32& bytes) {
    std::string out;
    std::uint32_t bits = 0;
    int held = 0;
    for (const std::uint8_t b : bytes) {
        // Only the low held bits are still unwritten. At most 13 are held at once, and the mask
        // ignores the older bits above them.
        bits = (bits << 8) | b;
        held += 8;
        while (held >= 6) {
            held -= 6;
            out.push_back(alphabet[(bits >> held) & 0x3fu]);
        }
    }
    // After 32 bytes, 256 mod 6 = 4 bits remain; they are shifted left to fill a character, with
    // zeros on the right.
    if (held > 0) out.push_back(alphabet[(bits << (6 - held)) & 0x3fu]);
    return out;
}

bool fromBase64(std::string_view text, Bytes32& out) {
    // 43 characters give 258 bits: exactly 32 bytes plus 2 bits. So the length check also keeps
    // `at` within `read`.
    if (text.size() != base64Chars) return false;
    const auto value = [](char c) {
        return c >= 'A' && c <= 'Z'   ? c - 'A'
               : c >= 'a' && c <= 'z' ? c - 'a' + 26
               : c >= '0' && c <= '9' ? c - '0' + 52
               : c == '-'             ? 62
               : c == '_'             ? 63
                                      : -1;
    };
    Bytes32 read{};
    std::uint32_t bits = 0;
    int held = 0;
    std::size_t at = 0;
    for (const char c : text) {
        const int v = value(c);
        if (v < 0) return false;
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        held += 6;
        if (held >= 8) {
            held -= 8;
            read[at++] = static_cast<std::uint8_t>((bits >> held) & 0xffu);
        }
    }
    // At the end, 2 bits are held. They must be zero, so no two texts decode to the same value.
    if ((bits & ((1u << held) - 1)) != 0) return false; // the last character's unused bits
    // `out` is written only here, after every check has passed.
    out = read;
    return true;
}

} // namespace quorbel::net
