#pragma once

/// @file
/// Why a text is not a valid number.

#include <nadrevo/common.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

NADREVO_BEGIN_NAMESPACE

/// Why a text is not a valid number. The first five describe texts that should not be shown back
/// to a user as they stand.
enum class Fault : std::uint8_t
{
    Blank,
    TooLong,
    NulByte,
    NotUtf8,
    ControlCharacter,
    Length,
    Character,
    CheckDigit,
    /// A number of a kind that was not accepted.
    KindNotAccepted,
};

/// Texts longer than this are refused unread.
inline constexpr std::size_t MaxTextBytes = 256;

/// A stable name of the fault for scripts: "length", "character", "check-digit", "kind", ...
[[nodiscard]] std::string_view FaultCode(Fault Of) noexcept;

NADREVO_END_NAMESPACE
