#pragma once

#include "generation/Kinds.h"

#include <nadrevo/decode.h>
#include <nadrevo/validate.h>

#include <cstddef>
#include <optional>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// TooLongText and Validation::Message, declared in <nadrevo/validate.h>, are defined beside
// these.

// The kind of Text when Validate would find it valid, found as IsValid finds it; none otherwise.
std::optional<Kind> ValidKind(std::string_view Text, KindSet Accepted, BusinessRule Rule);

// What a number tells, once its characters are all in place; its check digit right or not.
std::optional<Facts> DecodeNumber(const Validation &Check);

} // namespace detail
NADREVO_END_NAMESPACE
