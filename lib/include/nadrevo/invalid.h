#pragma once

/// @file
/// Numbers that fail on purpose, for negative tests.

#include <nadrevo/kind.h>
#include <nadrevo/validate.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

NADREVO_BEGIN_NAMESPACE

/// Why a number is to fail, as validation names it.
enum class InvalidReason : std::uint8_t
{
    /// Right shape, wrong check digit.
    CheckDigit,
    /// One character too many or too few.
    Length,
    /// One character outside its class.
    Character,
    /// Any of these that the kind can fail for.
    Any,
};

/// Whether numbers of the kind can fail for Reason: all can, but for a check digit, which only
/// the kinds with one have.
[[nodiscard]] bool CanFailFor(Kind Of, InvalidReason Reason) noexcept;

/// Valid, a valid number of kind Of, changed so that validation rejects it for Reason (with Any,
/// one Seed chooses), judged as any kind or as Of, and that no kind's rule accepts it. Seed
/// chooses the change. Empty where Of cannot fail for Reason, and for a Valid that is not, as it
/// stands, a valid number of kind Of.
[[nodiscard]] std::string MakeInvalid(std::string_view Valid, Kind Of, InvalidReason Reason,
                                      std::uint32_t Seed);

/// The fault validation reports for a number made for Reason, which is not Any.
[[nodiscard]] Fault FaultOf(InvalidReason Reason) noexcept;

NADREVO_END_NAMESPACE
