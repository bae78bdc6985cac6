#pragma once

#include <nadrevo/common.h>

#include <array>
#include <cstdint>
#include <optional>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// One household-registration region: its place in the region list, the letter that opens the
// identity number and the two digits that stand for that letter in the check sum.
struct TRegionCode
{
    int ListPosition;
    char Letter;
    int FirstDigit;
    int SecondDigit;
};

// In region-list order. The codes do not follow the letters evenly (I is 34, O is 35), which is
// why the digits are stored rather than derived from the letter.
inline constexpr std::array<TRegionCode, 22> RegionCodes{{
    {0, 'A', 1, 0},  {1, 'B', 1, 1},  {2, 'C', 1, 2},  {3, 'D', 1, 3},  {4, 'E', 1, 4},
    {5, 'F', 1, 5},  {6, 'G', 1, 6},  {7, 'H', 1, 7},  {8, 'I', 3, 4},  {9, 'J', 1, 8},
    {10, 'K', 1, 9}, {11, 'L', 2, 0}, {12, 'M', 2, 1}, {13, 'N', 2, 2}, {14, 'O', 3, 5},
    {15, 'P', 2, 3}, {16, 'Q', 2, 4}, {17, 'R', 2, 5}, {18, 'S', 2, 6}, {19, 'T', 2, 7},
    {20, 'U', 2, 8}, {21, 'V', 2, 9},
}};

// The row at a region-list position; none outside 0..21 (the list reports -1 for no selection).
constexpr std::optional<TRegionCode> FindRegionCode(std::int32_t Position)
{
    if (Position < 0 || Position >= static_cast<std::int32_t>(RegionCodes.size()))
        return std::nullopt;
    return RegionCodes[static_cast<std::size_t>(Position)];
}

} // namespace detail
NADREVO_END_NAMESPACE
