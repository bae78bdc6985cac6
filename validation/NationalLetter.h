#pragma once

#include "generation/RegionCode.h"
#include "generation/RegionListText.h"

#include <array>
#include <optional>
#include <string_view>

// A letter of the national numbering scheme: the two digits of its code in the check sum and the
// name of the region it stands for.
struct TNationalLetter
{
    char Letter;
    int FirstDigit;
    int SecondDigit;
    std::string_view Name;
};

// The letters the region list does not offer; their codes fall between those of the list.
inline constexpr std::array<TNationalLetter, 4> OutlyingLetters{{
    {'W', 3, 2, "金門縣(W)"},
    {'X', 3, 0, "澎湖縣(X)"},
    {'Y', 3, 1, "陽明山管理局(Y)"},
    {'Z', 3, 3, "連江縣(Z)"},
}};

// All 26, indexed from A; A to V as the region table has them, named by their list text.
inline constexpr std::array<TNationalLetter, 26> NationalLetters = [] {
    std::array<TNationalLetter, 26> Letters{};
    for (const TRegionCode &Row : RegionCodes)
        Letters[static_cast<std::size_t>(Row.Letter - 'A')] = {
            Row.Letter, Row.FirstDigit, Row.SecondDigit,
            RegionListTexts[static_cast<std::size_t>(Row.ListPosition)]};
    for (const TNationalLetter &Outlying : OutlyingLetters)
        Letters[static_cast<std::size_t>(Outlying.Letter - 'A')] = Outlying;
    return Letters;
}();

// Any capital letter A to Z.
constexpr std::optional<TNationalLetter> FindNationalLetter(char Letter)
{
    if (Letter < 'A' || Letter > 'Z')
        return std::nullopt;
    return NationalLetters[static_cast<std::size_t>(Letter - 'A')];
}
