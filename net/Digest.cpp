// SPDX-License-Identifier: GPL-3.0-or-later
#include "Digest.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>

namespace quorbel::net {

Hashing::Hashing(std::string_view purpose) { add(purpose); }

Hashing& Hashing::add(std::uint64_t number) {
    for (int shift = 56; shift >= 0; shift -= 8) input_.push_back(static_cast<char>((number >> shift) & 0xffu));
    return *this;
}

Hashing& Hashing::add(std::string_view text) {
    add(static_cast<std::uint64_t>(text.size()));
    input_.append(text);
    return *this;
}

Hashing& Hashing::add(const Bytes32& bytes) {
    for (const std::uint8_t b : bytes) input_.push_back(static_cast<char>(b));
    return *this;
}

Bytes32 Hashing::digest() const {
    const QByteArray d = QCryptographicHash::hash(
        QByteArrayView(input_.data(), static_cast<qsizetype>(input_.size())), QCryptographicHash::Sha256);
    Bytes32 out{};
    std::transform(d.begin(), d.end(), out.begin(), [](char c) { return static_cast<std::uint8_t>(c); });
    return out;
}

std::string toHex(const Bytes32& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (const std::uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0xfu]);
    }
    return out;
}

bool fromHex(std::string_view text, Bytes32& out) {
    if (text.size() != 64) return false;
    Bytes32 read{};
    const auto value = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    for (std::size_t i = 0; i < read.size(); ++i) {
        const int hi = value(text[2 * i]), lo = value(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        read[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = read;
    return true;
}

} // namespace quorbel::net
