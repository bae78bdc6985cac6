#pragma once

// Decoding numbers: what each kind's numbers tell.

#include <nadrevo/validate.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

NADREVO_BEGIN_NAMESPACE

// The format of a resident number.
enum class ResidentFormat : std::uint8_t
{
    None,
    // Issued since 2021-01-02.
    Current,
    // Valid until 2030-12-31.
    Earlier,
};

// The check rules a business number passes; None for other kinds.
enum class RulesPassed : std::uint8_t
{
    None,
    Neither,
    CurrentOnly,
    CurrentAndLegacy,
};

// What a number tells; None, Either, 0 or empty where its kind tells nothing of the sort.
struct Facts
{
    ResidentFormat Format = ResidentFormat::None;
    // The region letter, 'A' to 'Z'; its region is Regions()[Letter - 'A'].
    char Letter = 0;
    nadrevo::Sex Sex = nadrevo::Sex::Either;
    nadrevo::Category Category = nadrevo::Category::None;
    RulesPassed Rules = RulesPassed::None;
    // A view into the number.
    std::string_view Serial{};
    // -1 for kinds without one.
    int CheckDigit = -1;
};

// The phrases of the facts, as nadrevo-cli shows them; empty for None and Either.
[[nodiscard]] std::string_view SexName(Sex Of);
[[nodiscard]] std::string_view FormatText(ResidentFormat Of);
[[nodiscard]] std::string_view CategoryText(Category Of);
[[nodiscard]] std::string_view RulesText(RulesPassed Of);

// A decoding's views are into the text decoded, and hold as long as it does.
struct Decoding
{
    Validation Check{};
    // Once every character is in place, the check digit right or not.
    std::optional<nadrevo::Facts> Facts{};
};

// Validates Text as any kind, and tells what it can of it.
[[nodiscard]] Decoding Decode(std::string_view Text NADREVO_LIFETIMEBOUND);

// A decoding of a temporary string would view a text that is gone: refused, as for Validate.
template <class TString, std::enable_if_t<std::is_same_v<TString, std::string>, int> = 0>
Decoding Decode(TString &&Text) = delete;

NADREVO_END_NAMESPACE
