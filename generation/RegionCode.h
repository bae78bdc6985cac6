#pragma once

#include <nadrevo/detail/letter_codes.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// One letter that opens the national and resident numbers: the place of household registration,
// or of issue for a resident.
struct TRegion
{
    char Letter;
    // As the window's region list shows it: each ends in its letter in parentheses. Its name
    // today stands in the catalog of messages, in each language.
    std::string_view Name;
    // L, R and S went with the counties merged into cities in 2010, Y with the Yangmingshan
    // administration in 1974.
    bool Issued;
    // In the window's region list, which offers A to V in letter order.
    std::optional<int> ListPosition;
};

// All 26, indexed from A; the letters' codes in the check sum are LetterCodes.
inline constexpr std::array<TRegion, 26> RegionRows{{
    {'A', "台北市(A)", true, 0},
    {'B', "台中市(B)", true, 1},
    {'C', "基隆市(C)", true, 2},
    {'D', "台南市(D)", true, 3},
    {'E', "高雄市(E)", true, 4},
    {'F', "台北縣(F)", true, 5},
    {'G', "宜蘭縣(G)", true, 6},
    {'H', "桃園縣(H)", true, 7},
    {'I', "嘉義市(I)", true, 8},
    {'J', "新竹縣(J)", true, 9},
    {'K', "苗栗縣(K)", true, 10},
    {'L', "台中縣(L)", false, 11},
    {'M', "南投縣(M)", true, 12},
    {'N', "彰化縣(N)", true, 13},
    {'O', "新竹市(O)", true, 14},
    {'P', "雲林縣(P)", true, 15},
    {'Q', "嘉義縣(Q)", true, 16},
    {'R', "台南縣(R)", false, 17},
    {'S', "高雄縣(S)", false, 18},
    {'T', "屏東縣(T)", true, 19},
    {'U', "花蓮縣(U)", true, 20},
    {'V', "台東縣(V)", true, 21},
    {'W', "金門縣(W)", true, std::nullopt},
    {'X', "澎湖縣(X)", true, std::nullopt},
    {'Y', "陽明山管理局(Y)", false, std::nullopt},
    {'Z', "連江縣(Z)", true, std::nullopt},
}};

// One household-registration region of the window's list: its place in the list, the letter that
// opens the identity number and the two digits that stand for that letter in the check sum.
struct TRegionCode
{
    int ListPosition;
    char Letter;
    int FirstDigit;
    int SecondDigit;
};

// The regions of the list, in list order.
inline constexpr std::array<TRegionCode, 22> RegionCodes = [] {
    std::array<TRegionCode, 22> Codes{};
    for (const TRegion &Row : RegionRows)
        if (Row.ListPosition) {
            const TLetterCode &Code = LetterCodes[static_cast<std::size_t>(Row.Letter - 'A')];
            Codes[static_cast<std::size_t>(*Row.ListPosition)] = {
                *Row.ListPosition, Row.Letter, Code.FirstDigit, Code.SecondDigit};
        }
    return Codes;
}();

// Each row at the place of its letter, and the list's rows A to V in letter order.
static_assert([] {
    for (std::size_t I = 0; I < RegionRows.size(); ++I)
        if (RegionRows[I].Letter != static_cast<char>('A' + I) ||
            RegionRows[I].ListPosition.has_value() != (I < RegionCodes.size()) ||
            (RegionRows[I].ListPosition && *RegionRows[I].ListPosition != static_cast<int>(I)))
            return false;
    return true;
}());

// The row at a region-list position; none outside 0..21 (the list reports -1 for no selection).
constexpr std::optional<TRegionCode> FindRegionCode(std::int32_t Position)
{
    if (Position < 0 || Position >= static_cast<std::int32_t>(RegionCodes.size()))
        return std::nullopt;
    return RegionCodes[static_cast<std::size_t>(Position)];
}

} // namespace detail
NADREVO_END_NAMESPACE
