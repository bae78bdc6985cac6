#pragma once

#include <nadrevo/people.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// Days of the Gregorian calendar counted from 1970-01-01, and the ways forms write them.

std::int32_t DayNumber(nadrevo::Date Day);
nadrevo::Date DateOfDay(std::int32_t Number);
bool IsRealDate(nadrevo::Date Day);

// The Republic's calendar counts its years from 1912, year 1.
constexpr int RocYear(nadrevo::Date Day)
{
    return Day.Year - 1911;
}

// Appended to Into: "1991-01-02", "080/01/02", "民國 80 年 1 月 2 日".
void AppendIso(std::string &Into, nadrevo::Date Day);
void AppendRoc(std::string &Into, nadrevo::Date Day);
void AppendRocWords(std::string &Into, nadrevo::Date Day);

// A date in either of the Republic's forms, spaces optional in the one with words.
std::optional<nadrevo::Date> ParseRocDate(std::string_view Text);

} // namespace detail
NADREVO_END_NAMESPACE
