#pragma once

// The days between which a national number's letter was given to the newly born: a letter no
// longer issued until its place ended, a place's letter once the place existed. See README.md.

#include <nadrevo/people.h>

#include <array>

NADREVO_BEGIN_NAMESPACE
namespace detail {

struct TLetterDates
{
    char Letter;
    nadrevo::Date First;
    nadrevo::Date Last;
};

inline constexpr nadrevo::Date Ever{1, 1, 1};
inline constexpr nadrevo::Date Never{9999, 12, 31};

// 台中縣, 台南縣 and 高雄縣 merged into their cities on 2010-12-25; 陽明山管理局 ended on
// 1974-01-01; 新竹市 and 嘉義市 became cities of their own on 1982-07-01.
inline constexpr std::array<TLetterDates, 6> LetterDates{{
    {'I', {1982, 7, 1}, Never},
    {'L', Ever, {2010, 12, 24}},
    {'O', {1982, 7, 1}, Never},
    {'R', Ever, {2010, 12, 24}},
    {'S', Ever, {2010, 12, 24}},
    {'Y', Ever, {1973, 12, 31}},
}};

// The day the 2010 mergers took effect, from which B, D and E cover their whole cities.
inline constexpr nadrevo::Date Merger{2010, 12, 25};

} // namespace detail
NADREVO_END_NAMESPACE
