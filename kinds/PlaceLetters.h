#pragma once

#include "generation/RegionCode.h"
#include "generation/RegionListText.h"

#include <array>
#include <string_view>

// A letter of the place of registration or issue that opens the national and resident numbers:
// the two digits of its code in the check sum, the name of its place, and whether numbers are
// still issued under it.
struct TPlaceLetter
{
    char Letter;
    int FirstDigit;
    int SecondDigit;
    std::string_view Name;
    bool Issued;
};

inline constexpr std::string_view AllLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The window's region list: A to V.
inline constexpr std::string_view RegionListLetters = AllLetters.substr(0, RegionCodes.size());
// L, R and S went with the counties merged into cities in 2010, Y with the Yangmingshan
// administration in 1974.
inline constexpr std::string_view IssuedLetters = "ABCDEFGHIJKMNOPQTUVWXZ";

namespace PlaceLetterRows {

// The letters the region list does not offer; their codes fall between those of the list.
struct TOutlying
{
    char Letter;
    int FirstDigit;
    int SecondDigit;
    std::string_view Name;
};
inline constexpr std::array<TOutlying, 4> Outlying{{
    {'W', 3, 2, "金門縣(W)"},
    {'X', 3, 0, "澎湖縣(X)"},
    {'Y', 3, 1, "陽明山管理局(Y)"},
    {'Z', 3, 3, "連江縣(Z)"},
}};

} // namespace PlaceLetterRows

// All 26, indexed from A; A to V as the region table has them, named by their list text.
inline constexpr std::array<TPlaceLetter, 26> PlaceLetters = [] {
    std::array<TPlaceLetter, 26> Letters{};
    const auto IsIssued = [](char Letter) {
        return IssuedLetters.find(Letter) != std::string_view::npos;
    };
    for (const TRegionCode &Row : RegionCodes)
        Letters[static_cast<std::size_t>(Row.Letter - 'A')] = {
            Row.Letter, Row.FirstDigit, Row.SecondDigit,
            RegionListTexts[static_cast<std::size_t>(Row.ListPosition)], IsIssued(Row.Letter)};
    for (const auto &Row : PlaceLetterRows::Outlying)
        Letters[static_cast<std::size_t>(Row.Letter - 'A')] = {
            Row.Letter, Row.FirstDigit, Row.SecondDigit, Row.Name, IsIssued(Row.Letter)};
    return Letters;
}();

// The row of a capital letter A to Z.
constexpr const TPlaceLetter &PlaceLetter(char Letter)
{
    return PlaceLetters[static_cast<std::size_t>(Letter - 'A')];
}
