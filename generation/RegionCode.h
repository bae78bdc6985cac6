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
    // As the window's region list shows it: each ends in its letter in parentheses.
    std::string_view Name;
    // As it is called today, with the name it had before a merger or an upgrade and the year that
    // name ended.
    std::string_view Today;
    // L, R and S went with the counties merged into cities in 2010, Y with the Yangmingshan
    // administration in 1974.
    bool Issued;
    // In the window's region list, which offers A to V in letter order.
    std::optional<int> ListPosition;
};

// All 26, indexed from A; the letters' codes in the check sum are LetterCodes.
inline constexpr std::array<TRegion, 26> RegionRows{{
    {'A', "台北市(A)", "台北市", true, 0},
    {'B', "台中市(B)", "台中市", true, 1},
    {'C', "基隆市(C)", "基隆市", true, 2},
    {'D', "台南市(D)", "台南市", true, 3},
    {'E', "高雄市(E)", "高雄市", true, 4},
    {'F', "台北縣(F)", "新北市 (台北縣 until 2010)", true, 5},
    {'G', "宜蘭縣(G)", "宜蘭縣", true, 6},
    {'H', "桃園縣(H)", "桃園市 (桃園縣 until 2014)", true, 7},
    {'I', "嘉義市(I)", "嘉義市", true, 8},
    {'J', "新竹縣(J)", "新竹縣", true, 9},
    {'K', "苗栗縣(K)", "苗栗縣", true, 10},
    {'L', "台中縣(L)", "台中市 (台中縣 until 2010)", false, 11},
    {'M', "南投縣(M)", "南投縣", true, 12},
    {'N', "彰化縣(N)", "彰化縣", true, 13},
    {'O', "新竹市(O)", "新竹市", true, 14},
    {'P', "雲林縣(P)", "雲林縣", true, 15},
    {'Q', "嘉義縣(Q)", "嘉義縣", true, 16},
    {'R', "台南縣(R)", "台南市 (台南縣 until 2010)", false, 17},
    {'S', "高雄縣(S)", "高雄市 (高雄縣 until 2010)", false, 18},
    {'T', "屏東縣(T)", "屏東縣", true, 19},
    {'U', "花蓮縣(U)", "花蓮縣", true, 20},
    {'V', "台東縣(V)", "台東縣", true, 21},
    {'W', "金門縣(W)", "金門縣", true, std::nullopt},
    {'X', "澎湖縣(X)", "澎湖縣", true, std::nullopt},
    {'Y', "陽明山管理局(Y)", "台北市 (陽明山管理局 until 1974)", false, std::nullopt},
    {'Z', "連江縣(Z)", "連江縣", true, std::nullopt},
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
