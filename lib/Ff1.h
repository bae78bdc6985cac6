#pragma once

#include "lib/Aes.h"

#include <cstdint>
#include <span>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// FF1, the format-preserving encryption of NIST SP 800-38G, in radix 10 over a library's AES: a
// keyed permutation of the numerals of Digits decimal digits, 2 to 18, each held as its value
// below 10^Digits. The tweak, at most MaxTweakBytes, picks one permutation of many under a key.
inline constexpr std::size_t MaxTweakBytes = 32;

std::uint64_t Ff1Encrypt(TAes &Aes, std::uint64_t Value, unsigned Digits,
                         std::span<const std::uint8_t> Tweak);
std::uint64_t Ff1Decrypt(TAes &Aes, std::uint64_t Value, unsigned Digits,
                         std::span<const std::uint8_t> Tweak);

} // namespace detail
NADREVO_END_NAMESPACE
