#include "generation/records/Calendar.h"

#include "text/Decimal.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {
namespace {

// Years from March, so that the leap day ends a year.
constexpr int MarchYear(nadrevo::Date Day)
{
    return Day.Month <= 2 ? Day.Year - 1 : Day.Year;
}

void AppendNumber(std::string &Into, int Value, int Width)
{
    char Digits[8];
    int Size = 0;
    do {
        Digits[Size++] = static_cast<char>('0' + Value % 10);
        Value /= 10;
    } while (Value > 0 || Size < Width);
    while (Size > 0)
        Into.push_back(Digits[--Size]);
}

// A decimal with no more than MaxDigits digits at the front of Text, which it consumes.
std::optional<int> TakeNumber(std::string_view &Text, std::size_t MaxDigits)
{
    std::size_t Size = 0;
    while (Size < Text.size() && Size < MaxDigits && Text[Size] >= '0' && Text[Size] <= '9')
        ++Size;
    const auto Value = ParseDecimal<int>(Text.substr(0, Size));
    Text.remove_prefix(Size);
    return Value;
}

bool Take(std::string_view &Text, std::string_view Expected)
{
    while (!Text.empty() && Text.front() == ' ')
        Text.remove_prefix(1);
    if (Text.substr(0, Expected.size()) != Expected)
        return false;
    Text.remove_prefix(Expected.size());
    while (!Text.empty() && Text.front() == ' ')
        Text.remove_prefix(1);
    return true;
}

std::optional<nadrevo::Date> RealDate(nadrevo::Date Day)
{
    return IsRealDate(Day) ? std::optional(Day) : std::nullopt;
}

} // namespace

std::int32_t DayNumber(nadrevo::Date Day)
{
    const int Year = MarchYear(Day);
    const int Era = (Year >= 0 ? Year : Year - 399) / 400;
    const int YearOfEra = Year - Era * 400;
    const int DayOfYear = (153 * (Day.Month + (Day.Month > 2 ? -3 : 9)) + 2) / 5 + Day.Day - 1;
    const int DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
    return Era * 146097 + DayOfEra - 719468;
}

nadrevo::Date DateOfDay(std::int32_t Number)
{
    const std::int32_t Shifted = Number + 719468;
    const std::int32_t Era = (Shifted >= 0 ? Shifted : Shifted - 146096) / 146097;
    const std::int32_t DayOfEra = Shifted - Era * 146097;
    const std::int32_t YearOfEra =
        (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
    const std::int32_t DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
    const std::int32_t MonthFromMarch = (5 * DayOfYear + 2) / 153;
    const int Day = static_cast<int>(DayOfYear - (153 * MonthFromMarch + 2) / 5 + 1);
    const int Month =
        static_cast<int>(MonthFromMarch < 10 ? MonthFromMarch + 3 : MonthFromMarch - 9);
    const int Year = static_cast<int>(YearOfEra + Era * 400) + (Month <= 2 ? 1 : 0);
    return {Year, Month, Day};
}

bool IsRealDate(nadrevo::Date Day)
{
    return Day.Month >= 1 && Day.Month <= 12 && Day.Day >= 1 && Day.Day <= 31 &&
           DateOfDay(DayNumber(Day)) == Day;
}

void AppendIso(std::string &Into, nadrevo::Date Day)
{
    AppendNumber(Into, Day.Year, 4);
    Into.push_back('-');
    AppendNumber(Into, Day.Month, 2);
    Into.push_back('-');
    AppendNumber(Into, Day.Day, 2);
}

void AppendRoc(std::string &Into, nadrevo::Date Day)
{
    AppendNumber(Into, RocYear(Day), 3);
    Into.push_back('/');
    AppendNumber(Into, Day.Month, 2);
    Into.push_back('/');
    AppendNumber(Into, Day.Day, 2);
}

void AppendRocWords(std::string &Into, nadrevo::Date Day)
{
    Into.append("民國 ");
    AppendNumber(Into, RocYear(Day), 1);
    Into.append(" 年 ");
    AppendNumber(Into, Day.Month, 1);
    Into.append(" 月 ");
    AppendNumber(Into, Day.Day, 1);
    Into.append(" 日");
}

std::optional<nadrevo::Date> ParseRocDate(std::string_view Text)
{
    const bool Words = Take(Text, "民國");
    const auto Year = TakeNumber(Text, 3);
    if (!Year || !Take(Text, Words ? "年" : "/"))
        return std::nullopt;
    const auto Month = TakeNumber(Text, 2);
    if (!Month || !Take(Text, Words ? "月" : "/"))
        return std::nullopt;
    const auto Day = TakeNumber(Text, 2);
    if (!Day || (Words && !Take(Text, "日")) || !Text.empty() || *Year < 1)
        return std::nullopt;
    return RealDate({*Year + 1911, *Month, *Day});
}

} // namespace detail

using namespace detail;

std::optional<Date> ParseDate(std::string_view Text)
{
    if (Text.size() != 10 || Text[4] != '-' || Text[7] != '-')
        return std::nullopt;
    const auto Year = ParseDecimal<int>(Text.substr(0, 4));
    const auto Month = ParseDecimal<int>(Text.substr(5, 2));
    const auto Day = ParseDecimal<int>(Text.substr(8, 2));
    if (!Year || !Month || !Day || *Year < 1912)
        return std::nullopt;
    return RealDate({*Year, *Month, *Day});
}

std::optional<std::pair<Date, Date>> BornAtAge(int Youngest, int Oldest, Date AsOf)
{
    if (Youngest < 0 || Youngest > Oldest || Oldest > 150 || !IsRealDate(AsOf))
        return std::nullopt;
    // Born on AsOf's day of the year less Oldest + 1 years, and a day later, makes one Oldest.
    const auto YearsBefore = [&](int Years) {
        Date Day{AsOf.Year - Years, AsOf.Month, AsOf.Day};
        if (!IsRealDate(Day)) // 29 February in a common year: one is a year older on the 28th
            Day.Day = 28;
        return Day;
    };
    const Date First = DateOfDay(DayNumber(YearsBefore(Oldest + 1)) + 1);
    const Date Last = YearsBefore(Youngest);
    if (First.Year < 1912)
        return std::nullopt;
    return std::pair(First, Last);
}

std::optional<std::pair<Date, Date>> ParseDateRange(std::string_view Text)
{
    const auto Dots = Text.find("..");
    if (Dots == std::string_view::npos)
        return std::nullopt;
    const auto From = ParseDate(Text.substr(0, Dots));
    const auto To = ParseDate(Text.substr(Dots + 2));
    if (!From || !To || *To < *From)
        return std::nullopt;
    return std::pair(*From, *To);
}

std::optional<std::pair<Date, Date>> ParseAges(std::string_view Text, Date AsOf)
{
    const auto Dash = Text.find('-');
    const auto Youngest = ParseDecimal<int>(Text.substr(0, Dash));
    const auto Oldest =
        Dash == std::string_view::npos ? Youngest : ParseDecimal<int>(Text.substr(Dash + 1));
    if (!Youngest || !Oldest)
        return std::nullopt;
    return BornAtAge(*Youngest, *Oldest, AsOf);
}

NADREVO_END_NAMESPACE
