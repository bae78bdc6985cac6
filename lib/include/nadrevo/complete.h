#pragma once

/// @file
/// Completing numbers: the check digits that end a number given without its last character.

#include <nadrevo/language.h>
#include <nadrevo/validate.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

NADREVO_BEGIN_NAMESPACE

/// The kinds whose numbers end in a check digit.
inline constexpr KindSet CheckDigitKinds{Kind::National, Kind::Resident, Kind::ResidentOld,
                                         Kind::Business};

/// The Accepted kinds that a partial number can be completed as: those with a check digit. None
/// of them, and Complete refuses.
[[nodiscard]] constexpr KindSet CompletedKinds(KindSet Accepted)
{
    return KindSet::FromMask(Accepted.Mask() & CheckDigitKinds.Mask());
}

struct Completion
{
    /// The partial number without the blanks around it: a view into the text given.
    std::string_view Partial{};
    /// The kind the partial number is of; none when it fits no kind accepted.
    std::optional<nadrevo::Kind> Kind{};
    /// The check digits that make it a valid number, one bit each (bit 0 for 0): one, or two for
    /// a business number whose seventh digit is 7.
    std::uint16_t CheckDigits = 0;
    /// Why it completes to no number, such as "9 characters long, not 7" or "character 2 '3'
    /// is not 1, 2, 8, 9 or a capital letter"; empty when it does.
    std::string Problem{};
    /// Whether Partial can be shown back to a user as it stands (see Validation::Showable).
    bool Showable = true;
};

/// The check digits that complete Partial, a number of one of the Accepted kinds (those of them
/// with a check digit) without its last character, the blanks around it ignored; where none of
/// them has a check digit, none, and Problem says so. Business numbers
/// are completed under Rule: by default to those valid under both rules, which every system
/// accepts, so one digit, or two where the seventh is 7. Problem is written in the language In.
[[nodiscard]] Completion Complete(std::string_view Partial, KindSet Accepted = CheckDigitKinds,
                                  BusinessRule Rule = BusinessRule::Both);
[[nodiscard]] Completion Complete(std::string_view Partial, KindSet Accepted, BusinessRule Rule,
                                  Language In);

/// The view into a text about to go would dangle: a temporary string is refused (for Validate
/// and Decode too), a literal, a view and a string that lives on are taken.
template <class TString, std::enable_if_t<std::is_same_v<TString, std::string>, int> = 0>
Completion Complete(TString &&Partial, KindSet Accepted = CheckDigitKinds,
                    BusinessRule Rule = BusinessRule::Both) = delete;

/// A number Complete completes a partial number to.
struct CompletedNumber
{
    std::string Number;
    nadrevo::Kind Kind;
};

/// The numbers Complete's check digits make of Partial, smallest check digit first; none where it
/// finds no check digit (its Problem says why). They own their text.
[[nodiscard]] std::vector<CompletedNumber> CompletedNumbers(std::string_view Partial,
                                                            KindSet Accepted = CheckDigitKinds,
                                                            BusinessRule Rule = BusinessRule::Both);

NADREVO_END_NAMESPACE
