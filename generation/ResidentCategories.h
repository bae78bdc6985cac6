#pragma once

#include <nadrevo/kind.h>

#include <array>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The groups the category digit of a current resident number tells apart: the name generate's
// --category takes, the digits of the group and what it means.
inline constexpr std::array<nadrevo::ResidentCategory, 4> CategoryRows{{
    {"foreign", "0123456", "foreign national or stateless", nadrevo::Category::Foreign},
    {"unregistered-national", "7", "national without household registration",
     nadrevo::Category::UnregisteredNational},
    {"hong-kong-macao", "8", "resident of Hong Kong or Macao", nadrevo::Category::HongKongMacao},
    {"mainland-china", "9", "resident of mainland China", nadrevo::Category::MainlandChina},
}};

inline constexpr std::string_view AllCategories = "0123456789";

// The group of a digit 0 to 9.
constexpr const nadrevo::ResidentCategory &CategoryOfDigit(char Digit)
{
    for (const nadrevo::ResidentCategory &Category : CategoryRows)
        if (Category.Digits.find(Digit) != std::string_view::npos)
            return Category;
    return CategoryRows.front();
}

} // namespace detail
NADREVO_END_NAMESPACE
