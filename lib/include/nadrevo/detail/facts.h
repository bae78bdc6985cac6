#pragma once

// What each kind's numbers tell: the one description that decoding, at run time and in constant
// expressions, and generating both read.

#include <nadrevo/detail/rules.h>
#include <nadrevo/fault.h>
#include <nadrevo/kind.h>
#include <nadrevo/validate.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The groups the category digit of a current resident number tells apart: the name generate's
// --category takes, the digits of the group and the category they mean.
inline constexpr std::array<nadrevo::ResidentCategory, 4> CategoryRows{{
    {"foreign", "0123456", nadrevo::Category::Foreign},
    {"unregistered-national", "7", nadrevo::Category::UnregisteredNational},
    {"hong-kong-macao", "8", nadrevo::Category::HongKongMacao},
    {"mainland-china", "9", nadrevo::Category::MainlandChina},
}};

inline constexpr std::string_view AllCategories = "0123456789";

// The group of a digit 0 to 9.
constexpr const nadrevo::ResidentCategory &CategoryOfDigit(char Digit)
{
    for (const nadrevo::ResidentCategory &Category : CategoryRows)
        if (Category.Digits.find(Digit) != std::string_view::npos)
            return Category;
    return CategoryRows.front();
}

// What every number that opens with a region letter tells: the letter, the sex its second
// character gives, the serial from Serial on and the check digit that ends its ten characters.
constexpr Facts LetterNumberFacts(std::string_view Number, bool Male, std::size_t Serial)
{
    Facts Told{};
    Told.Letter = Number[0];
    Told.Sex = Male ? Sex::Male : Sex::Female;
    Told.Serial = Number.substr(Serial, 9 - Serial);
    Told.CheckDigit = Number[9] - '0';
    return Told;
}

constexpr Facts NationalFacts(std::string_view Number)
{
    return LetterNumberFacts(Number, Number[1] == '1', 2);
}

// The category digit comes before a serial of six.
constexpr Facts ResidentFacts(std::string_view Number)
{
    Facts Told = LetterNumberFacts(Number, Number[1] == '8', 3);
    Told.Format = ResidentFormat::Current;
    Told.Category = CategoryOfDigit(Number[2]).Group;
    return Told;
}

// The second letter tells the sex, A and C for men, and the category, C and D for foreign
// nationals.
constexpr Facts ResidentOldFacts(std::string_view Number)
{
    Facts Told = LetterNumberFacts(Number, Number[1] == 'A' || Number[1] == 'C', 2);
    Told.Format = ResidentFormat::Earlier;
    Told.Category =
        Number[1] >= 'C' ? Category::EarlierForeign : Category::EarlierNationalOrChinese;
    return Told;
}

// The rules a business number passes: every sum divisible by 10 is divisible by 5.
constexpr Facts BusinessFacts(std::string_view Number)
{
    const TBusinessPrefix Prefix = BusinessPrefixOf(Number);
    Facts Told{};
    Told.CheckDigit = Number[7] - '0';
    Told.Rules = BusinessAccepts(Prefix, Told.CheckDigit, 10)  ? RulesPassed::CurrentAndLegacy
                 : BusinessAccepts(Prefix, Told.CheckDigit, 5) ? RulesPassed::CurrentOnly
                                                               : RulesPassed::Neither;
    return Told;
}

// The facts of a number of the kind Of whose characters fit its shape, its check digit right or
// not. A switch, as for the check digits, so that a decoding compiles into its caller.
constexpr Facts FactsOf(nadrevo::Kind Of, std::string_view Number)
{
    switch (Of) {
    case nadrevo::Kind::National:
        return NationalFacts(Number);
    case nadrevo::Kind::Resident:
        return ResidentFacts(Number);
    case nadrevo::Kind::ResidentOld:
        return ResidentOldFacts(Number);
    case nadrevo::Kind::Business:
        return BusinessFacts(Number);
    case nadrevo::Kind::Certificate:
    case nadrevo::Kind::MobileBarcode:
    case nadrevo::Kind::DonationCode:
        break;
    }
    return {};
}

// What a judged number tells once its characters are all in place, its check digit right or
// not; none before.
constexpr std::optional<Facts> DecodeNumber(const Validation &Check)
{
    if (!Check.Kind || (Check.Fault && *Check.Fault != Fault::CheckDigit))
        return std::nullopt;
    return FactsOf(*Check.Kind, Check.Number);
}

} // namespace detail
NADREVO_END_NAMESPACE
