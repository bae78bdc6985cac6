#pragma once

#include "generation/data/Districts.h"
#include "generation/data/Names.h"
#include "generation/records/FieldRandom.h"

#include <nadrevo/people.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The fields of people and companies beside their numbers: drawn from the tables, and each
// field's rule as the check reads it back. One rule, one place: what draws a field and what
// checks it are written side by side.

// Whether Text is Expected, or with Prefix begins with it, 臺 and 台 alike, as forms write them.
bool SamePlaceText(std::string_view Text, std::string_view Expected, bool Prefix = false);

// The district of a city and a district name, 臺 and 台 alike; null for none.
const TDistrict *FindDistrict(std::string_view City, std::string_view District);
// Whether a city of that name exists.
bool IsCity(std::string_view City);
std::string_view CityOf(const TDistrict &District);
const TPhoneArea &PhoneAreaOf(const TDistrict &District);

// The days a national number's letter was given to the newly born.
struct TBirthWindow
{
    nadrevo::Date First;
    nadrevo::Date Last;
};
TBirthWindow BirthWindow(char Letter);

// The indexes of the districts of the letter's place for one born before the 2010 mergers or
// after them.
std::vector<std::uint16_t> DistrictsOfLetter(char Letter, bool AfterMerger);

// A name: surname by its share, given name of the sex.
struct TName
{
    const TSurname *Surname;
    const TSyllable *Given[2];
};
TName DrawName(TFieldRandom &Random, bool Male);
void AppendName(std::string &Into, const TName &Name);
// "CHEN, YI-CHUN".
void AppendLatinName(std::string &Into, const TName &Name);
// The letters of a name's romanisation, by the tables; none where a character is not in them.
std::optional<std::string> LatinLetters(std::string_view Name);

// A day from First to Last.
nadrevo::Date DrawDate(TFieldRandom &Random, nadrevo::Date First, nadrevo::Date Last);

// Each appended to Into.
void AppendPostalCode(std::string &Into, const TDistrict &District);
void AppendStreet(std::string &Into, TFieldRandom &Random);
void AppendMobile(std::string &Into, TFieldRandom &Random);
void AppendLandline(std::string &Into, const TPhoneArea &Area, TFieldRandom &Random);
// At a domain reserved for examples.
void AppendEmail(std::string &Into, const TName &Name, TFieldRandom &Random);

bool IsMobile(std::string_view Number);
// Whether the digits of Number are a number of that area, with or without its area code's
// separators.
bool IsLandlineOf(std::string_view Number, const TPhoneArea &Area);
bool IsReservedEmail(std::string_view Address);

} // namespace detail
NADREVO_END_NAMESPACE
