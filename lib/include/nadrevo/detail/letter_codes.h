#pragma once

#include <nadrevo/common.h>

#include <array>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The two digits that stand for a region's letter in the check sum, weighted 1 and 9.
struct TLetterCode
{
    int FirstDigit;
    int SecondDigit;
};

// From A to Z. The codes do not follow the letters evenly (I is 34, O is 35, and W to Z, which
// the window's region list does not offer, fall between those of the list), which is why they
// are stored rather than derived from the letter.
inline constexpr std::array<TLetterCode, 26> LetterCodes{{
    {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {3, 4},
    {1, 8}, {1, 9}, {2, 0}, {2, 1}, {2, 2}, {3, 5}, {2, 3}, {2, 4}, {2, 5},
    {2, 6}, {2, 7}, {2, 8}, {2, 9}, {3, 2}, {3, 0}, {3, 1}, {3, 3},
}};

} // namespace detail
NADREVO_END_NAMESPACE
