#pragma once

#include "generation/Kinds.h"

#include <nadrevo/validate.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// Why a text is not a valid number: the library's own list.
using TFault = nadrevo::Fault;

// The check of one text: the library's own record.
using TNumberCheck = nadrevo::Validation;

// Texts longer than this are refused unread: the longest number has sixteen characters.
inline constexpr std::size_t MaxNumberTextBytes = nadrevo::MaxTextBytes;

// Judges one text (a line or an argument) as a number of one of the Accepted kinds. With one
// kind it is judged as that kind; with more, its kind is recognised from its first characters
// and its length. Blanks and tabs around it, and a carriage return at its end, are ignored.
// Business numbers are judged under Rule.
TNumberCheck CheckNumber(std::string_view Text, nadrevo::KindSet Accepted = nadrevo::KindSet::All(),
                         nadrevo::BusinessRule Rule = nadrevo::BusinessRule::Current);

// Text without the blanks around it: spaces, tabs and U+3000, and a carriage return at its end.
std::string_view TrimBlanks(std::string_view Text);

// The kind of Text when CheckNumber would find it valid, found as IsValidNumber finds it; none
// otherwise.
std::optional<nadrevo::Kind> ValidKind(std::string_view Text, nadrevo::KindSet Accepted,
                                       nadrevo::BusinessRule Rule);

// Whether CheckNumber would find Text valid, found without the details of a fault.
bool IsValidNumber(std::string_view Text, nadrevo::KindSet Accepted = nadrevo::KindSet::All(),
                   nadrevo::BusinessRule Rule = nadrevo::BusinessRule::Current);

// The check of a text refused for its length before it was read whole.
TNumberCheck TooLongText(std::size_t Bytes);

// The reason, as a phrase to follow "invalid: " or, for a text not shown back, to follow the
// text's name ("line 4 "). Never empty for a faulty text.
std::string DescribeFault(const TNumberCheck &Check);

// What a number tells, once its characters are all in place; its check digit right or not.
std::optional<TFacts> DecodeNumber(const TNumberCheck &Check);

} // namespace detail
NADREVO_END_NAMESPACE
