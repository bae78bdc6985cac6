#pragma once

#include <array>
#include <string_view>

// The groups the category digit of a current resident number tells apart: the name generate's
// --category takes, the digits of the group and what it means.
struct TResidentCategory
{
    std::string_view Name;
    std::string_view Digits;
    std::string_view Meaning;
};

inline constexpr std::array<TResidentCategory, 4> ResidentCategories{{
    {"foreign", "0123456", "foreign national or stateless"},
    {"unregistered-national", "7", "national without household registration"},
    {"hong-kong-macao", "8", "resident of Hong Kong or Macao"},
    {"mainland-china", "9", "resident of mainland China"},
}};

inline constexpr std::string_view AllCategories = "0123456789";

// The group of a digit 0 to 9.
constexpr const TResidentCategory &ResidentCategory(char Digit)
{
    for (const TResidentCategory &Category : ResidentCategories)
        if (Category.Digits.find(Digit) != std::string_view::npos)
            return Category;
    return ResidentCategories.front();
}
