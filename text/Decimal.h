#pragma once

#include <nadrevo/common.h>

#include <charconv>
#include <optional>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// A whole number written in decimal digits alone: from_chars by itself would take a leading minus
// sign for signed types and stop quietly at the first non-digit. None for any other text, or for
// a value T cannot hold.
template <class T> std::optional<T> ParseDecimal(std::string_view Text)
{
    T Value{};
    const char *End = Text.data() + Text.size();
    if (Text.empty() || Text.front() < '0' || Text.front() > '9')
        return std::nullopt;
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
    if (Error != std::errc{} || Stop != End)
        return std::nullopt;
    return Value;
}

} // namespace detail
NADREVO_END_NAMESPACE
