#pragma once

/// @file
/// Validating numbers: the kind recognised or given, and the reason a number fails.

#include <nadrevo/detail/judge.h>
#include <nadrevo/fault.h>
#include <nadrevo/kind.h>
#include <nadrevo/language.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

NADREVO_BEGIN_NAMESPACE

/// The judgement of one text. Its views are into the text validated, and hold as long as it does.
struct Validation
{
    /// The text without its surrounding blanks.
    std::string_view Number{};
    /// The kind it was judged as; none when its first characters fit no kind.
    std::optional<nadrevo::Kind> Kind{};
    /// None for a valid number.
    std::optional<nadrevo::Fault> Fault{};
    /// What Message() is made from. Length: the length in characters; TooLong: in bytes;
    /// Character: the character's place, from 1; ControlCharacter: the byte.
    std::size_t Where = 0;
    /// Character and CheckDigit: the offending character, as it stands in the text.
    std::string_view Offender{};
    /// CheckDigit: the digits the other characters allow, one bit each (bit 0 for 0).
    std::uint16_t Expected = 0;

    [[nodiscard]] constexpr bool Valid() const { return !Fault; }
    /// Whether Number is UTF-8 without control characters, and short: safe to show back.
    [[nodiscard]] constexpr bool Showable() const
    {
        return !Fault || *Fault > nadrevo::Fault::ControlCharacter;
    }
    /// Why, as a phrase such as "check digit 8 should be 9" (檢查碼應為 9，不是 8); empty for a
    /// valid number. Built on request, so that a check asks for none.
    [[nodiscard]] std::string Message() const;
    [[nodiscard]] std::string Message(Language In) const;
};

/// Judges one text, a line or an argument, as a number of one of the Accepted kinds. With one
/// kind it is judged as that kind; with more, its kind is recognised from its first characters
/// and its length. Blanks and tabs around it, and a carriage return at its end, are ignored.
/// Business numbers are judged under Rule. Usable in constant expressions:
/// static_assert(nadrevo::Validate("A123456789").Valid()).
[[nodiscard]] constexpr Validation Validate(std::string_view Text NADREVO_LIFETIMEBOUND,
                                            KindSet Accepted = KindSet::All(),
                                            BusinessRule Rule = BusinessRule::Current) noexcept
{
    const detail::TJudgement Check = detail::JudgeText(Text, Accepted, Rule);
    return {Check.Number,
            Check.Kind ? std::optional<nadrevo::Kind>(Check.Kind->Id) : std::nullopt,
            Check.Failed ? std::optional<nadrevo::Fault>(Check.Fault) : std::nullopt,
            Check.Where,
            Check.Offender,
            Check.Expected};
}

/// A validation of a temporary string would view a text that is gone: refused. Take the string
/// into a variable first; IsValid, which keeps no view, takes any.
template <class TString, std::enable_if_t<std::is_same_v<TString, std::string>, int> = 0>
Validation Validate(TString &&Text, KindSet Accepted = KindSet::All(),
                    BusinessRule Rule = BusinessRule::Current) = delete;

/// Whether Validate would find Text valid: the same judgement, without its details. Usable in
/// constant expressions: static_assert(nadrevo::IsValid("A123456789", {Kind::National})).
[[nodiscard]] constexpr bool IsValid(std::string_view Text, KindSet Accepted = KindSet::All(),
                                     BusinessRule Rule = BusinessRule::Current) noexcept
{
    return detail::ValidKindRule(Text, Accepted, Rule) != nullptr;
}

/// The validation of a text refused for its length, Bytes, before it was read whole, such as a
/// line too long to keep.
[[nodiscard]] Validation TooLongText(std::size_t Bytes) noexcept;

NADREVO_END_NAMESPACE
