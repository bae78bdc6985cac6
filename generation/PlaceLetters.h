#pragma once

#include "generation/RegionCode.h"

#include <nadrevo/kind.h>

#include <algorithm>
#include <array>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

inline constexpr std::string_view AllLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The window's region list: A to V.
inline constexpr std::string_view RegionListLetters = AllLetters.substr(0, RegionCodes.size());

// The letters numbers are still issued under, in letter order.
inline constexpr auto IssuedLetterChars = [] {
    constexpr auto Count = std::count_if(Regions.begin(), Regions.end(),
                                         [](const TRegion &Row) { return Row.Issued; });
    std::array<char, Count> Letters{};
    std::size_t I = 0;
    for (const TRegion &Row : Regions)
        if (Row.Issued)
            Letters[I++] = Row.Letter;
    return Letters;
}();
inline constexpr std::string_view IssuedLetters{IssuedLetterChars.data(), IssuedLetterChars.size()};

// The regions as the public interface gives them, indexed from A.
inline constexpr std::array<Place, 26> PlaceLetters = [] {
    std::array<Place, 26> Letters{};
    for (std::size_t I = 0; I < Regions.size(); ++I)
        Letters[I] = {Regions[I].Letter, Regions[I].FirstDigit * 10 + Regions[I].SecondDigit,
                      Regions[I].Name, Regions[I].Issued, Regions[I].ListPosition};
    return Letters;
}();

// The row of a capital letter A to Z.
constexpr const Place &PlaceLetter(char Letter)
{
    return PlaceLetters[static_cast<std::size_t>(Letter - 'A')];
}

} // namespace detail
NADREVO_END_NAMESPACE
