#pragma once

// Decoding numbers: what each kind's numbers tell.

#include <nadrevo/validate.h>

#include <optional>
#include <string_view>

namespace nadrevo {

// What a number tells; empty where its kind tells nothing of the sort. The views are into the
// number or into the library's constant tables.
struct Facts
{
    // The format of resident numbers: "current, issued since 2021-01-02" or "earlier, valid
    // until 2030-12-31".
    std::string_view Format{};
    std::string_view Letter{};
    std::string_view Place{};
    std::optional<bool> Male{};
    // The group of a resident number.
    std::string_view Category{};
    // The check rules a business number passes: "current and legacy", "current only (since
    // 2023-04-01)" or "none".
    std::string_view Rules{};
    std::string_view Serial{};
    std::optional<int> CheckDigit{};
};

struct Decoding
{
    Validation Check{};
    // Once every character is in place, the check digit right or not.
    std::optional<nadrevo::Facts> Facts{};
};

// Validates Text as any kind, and tells what it can of it.
Decoding Decode(std::string_view Text);

} // namespace nadrevo
