#pragma once

/// @file
/// Decoding numbers: what a number tells (Facts, in `<nadrevo/kind.h>`), the facts in words and
/// codes, and how its check digit is found.

#include <nadrevo/detail/facts.h>
#include <nadrevo/validate.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

NADREVO_BEGIN_NAMESPACE

/// The phrases of the facts, as nadrevo-cli shows them, in the language In; empty for None and
/// Either.
[[nodiscard]] std::string_view SexName(Sex Of) noexcept;
[[nodiscard]] std::string_view SexName(Sex Of, Language In) noexcept;
[[nodiscard]] std::string_view FormatText(ResidentFormat Of) noexcept;
[[nodiscard]] std::string_view FormatText(ResidentFormat Of, Language In) noexcept;
[[nodiscard]] std::string_view CategoryText(Category Of) noexcept;
[[nodiscard]] std::string_view CategoryText(Category Of, Language In) noexcept;
[[nodiscard]] std::string_view RulesText(RulesPassed Of) noexcept;
[[nodiscard]] std::string_view RulesText(RulesPassed Of, Language In) noexcept;

/// The facts as codes for programs to branch on, the same in every language; empty for None and
/// Either. A sex and a category are named as generate takes them ("male", "foreign"), an earlier
/// resident number's category "foreign" (C, D) or "national-or-chinese" (A, B). The format is
/// "current" or "earlier"; the rules "none", "current-only" (the current rule alone) or "both"
/// (the current and the legacy rule), as generate's rule draws the numbers that pass them.
[[nodiscard]] std::string_view SexCode(Sex Of) noexcept;
[[nodiscard]] std::string_view FormatCode(ResidentFormat Of) noexcept;
[[nodiscard]] std::string_view CategoryCode(Category Of) noexcept;
[[nodiscard]] std::string_view RulesCode(RulesPassed Of) noexcept;

/// How long a format's numbers hold, as dates: the day the current format was first issued
/// ("2021-01-02"), the last day the earlier one is valid ("2030-12-31"); empty for the other.
[[nodiscard]] std::string_view FormatIssuedSince(ResidentFormat Of) noexcept;
[[nodiscard]] std::string_view FormatValidUntil(ResidentFormat Of) noexcept;

/// A decoding's views are into the text decoded, and hold as long as it does.
struct Decoding
{
    Validation Check{};
    /// Once every character is in place, the check digit right or not.
    std::optional<nadrevo::Facts> Facts{};
};

/// Validates Text as any kind, and tells what it can of it. Usable in constant expressions:
/// static_assert(nadrevo::Decode("A123456789").Facts->Sex == nadrevo::Sex::Male).
[[nodiscard]] constexpr Decoding Decode(std::string_view Text NADREVO_LIFETIMEBOUND) noexcept
{
    const Validation Check = Validate(Text);
    return {Check, detail::DecodeNumber(Check)};
}

/// A decoding of a temporary string would view a text that is gone: refused, as for Validate.
template <class TString, std::enable_if_t<std::is_same_v<TString, std::string>, int> = 0>
Decoding Decode(TString &&Text) = delete;

/// One digit's part in a check sum. A letter stands for the two digits of its code, two terms of
/// the same place.
struct CheckTerm
{
    /// Where its character stands in the number, from 0.
    std::size_t Place = 0;
    int Digit = 0;
    int Weight = 0;
    /// What the sum adds: Digit times Weight, and for a business number that product's digits
    /// added up.
    int Counted = 0;
};

/// How a number's check digit is judged: the sum of its terms, which must be divisible.
struct CheckSum
{
    std::array<CheckTerm, 11> Terms{};
    std::size_t TermCount = 0;
    int Sum = 0;
    /// 10, or 5 for a business number under the current rule.
    int Divisor = 10;
    /// For a business number whose seventh digit is 7, whose product 28 counts 2 + 8 = 10: the sum
    /// with that 10 counted as 1 + 0, which passes as well. Else -1.
    int OtherSum = -1;
    /// Whether the check digit is right, as Validate judges it.
    bool Passes = false;
};

/// Validates Text as any kind under Rule, and works out its check sum: for a number of a kind with
/// a check digit whose every character is in place, the check digit right or not.
[[nodiscard]] std::optional<CheckSum> CheckSumOf(std::string_view Text,
                                                 BusinessRule Rule = BusinessRule::Current);

NADREVO_END_NAMESPACE
