#pragma once

#include "generation/Kinds.h"

#include <nadrevo/decode.h>
#include <nadrevo/validate.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// TooLongText and Validation::Message, declared in <nadrevo/validate.h>, are defined beside
// these.

// The kind of Text when Validate would find it valid, found as IsValid finds it; none otherwise.
std::optional<Kind> ValidKind(std::string_view Text, KindSet Accepted, BusinessRule Rule);

// A length fault of a text of so many characters, judged as Kind or as none: "8 characters
// long, not 10". NoKind, LengthNoKind or CompleteLengthNoKind, tells a text without a kind, and
// whether it is a whole number or one without its check digit.
std::string LengthFault(std::size_t Characters, std::optional<Kind> Kind, Language In,
                        TText NoKind = TText::LengthNoKind);

} // namespace detail
NADREVO_END_NAMESPACE
