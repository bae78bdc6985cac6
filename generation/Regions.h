#pragma once

#include "generation/RegionCode.h"
#include "messages/Catalog.h"

#include <nadrevo/kind.h>

#include <algorithm>
#include <array>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

inline constexpr std::string_view AllRegions = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The window's region list: A to V.
inline constexpr std::string_view ListRegions = AllRegions.substr(0, RegionCodes.size());

// The letters numbers are still issued under, in letter order.
inline constexpr auto IssuedRegionChars = [] {
    constexpr auto Count = std::count_if(RegionRows.begin(), RegionRows.end(),
                                         [](const TRegion &Row) { return Row.Issued; });
    std::array<char, Count> Letters{};
    std::size_t I = 0;
    for (const TRegion &Row : RegionRows)
        if (Row.Issued)
            Letters[I++] = Row.Letter;
    return Letters;
}();
inline constexpr std::string_view IssuedRegions{IssuedRegionChars.data(), IssuedRegionChars.size()};

// The regions as the public interface gives them, indexed from A.
inline constexpr std::array<Region, 26> RegionTable = [] {
    std::array<Region, 26> Letters{};
    for (std::size_t I = 0; I < RegionRows.size(); ++I)
        Letters[I] = {RegionRows[I].Letter,
                      LetterCodes[I].FirstDigit * 10 + LetterCodes[I].SecondDigit,
                      RegionRows[I].Name, RegionRows[I].Issued, RegionRows[I].ListPosition};
    return Letters;
}();

// The row of a capital letter A to Z.
constexpr const Region &RegionOf(char Letter)
{
    return RegionTable[static_cast<std::size_t>(Letter - 'A')];
}

// The letters whose region has changed its name: merged into a city (L, R, S, Y, whose region is
// today another letter's) or made one (F, H); the year the former name ended.
struct TRenaming
{
    char Letter;
    char Today;
    TText FormerName;
    int Until;
};
inline constexpr std::array<TRenaming, 6> Renamings{{
    {'F', 'F', TText::FormerTaipeiCounty, 2010},
    {'H', 'H', TText::FormerTaoyuanCounty, 2014},
    {'L', 'B', TText::FormerTaichungCounty, 2010},
    {'R', 'D', TText::FormerTainanCounty, 2010},
    {'S', 'E', TText::FormerKaohsiungCounty, 2010},
    {'Y', 'A', TText::FormerYangmingshan, 1974},
}};

} // namespace detail
NADREVO_END_NAMESPACE
