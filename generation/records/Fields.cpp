#include "generation/records/Fields.h"

#include "generation/data/LetterDates.h"
#include "generation/data/Streets.h"
#include "generation/records/Calendar.h"

#include <algorithm>
#include <array>

NADREVO_BEGIN_NAMESPACE
namespace detail {
namespace {

constexpr std::string_view OldTai = "臺";
constexpr std::string_view Tai = "台";

// The surnames' shares summed, for drawing by a share.
constexpr auto SurnameBounds = [] {
    std::array<std::uint32_t, Surnames.size()> Bounds{};
    std::uint32_t Sum = 0;
    for (std::size_t I = 0; I < Surnames.size(); ++I)
        Bounds[I] = Sum += Surnames[I].Share;
    return Bounds;
}();

template <std::size_t N>
const TSyllable &Pick(const std::array<TSyllable, N> &Rows, TFieldRandom &Random)
{
    return Rows[Random.Below(N)];
}

void AppendDigits(std::string &Into, TFieldRandom &Random, int Count)
{
    for (int I = 0; I < Count; ++I)
        Into.push_back(static_cast<char>('0' + Random.Below(10)));
}

// A decimal from 1 up to Most.
void AppendCount(std::string &Into, TFieldRandom &Random, std::uint32_t Most)
{
    Into.append(std::to_string(1 + Random.Below(Most)));
}

void AppendLower(std::string &Into, std::string_view Latin)
{
    for (const char Letter : Latin)
        if (Letter >= 'A' && Letter <= 'Z')
            Into.push_back(static_cast<char>(Letter - 'A' + 'a'));
}

constexpr std::array<std::string_view, 4> EmailDomains{"example.com", "example.org", "example.net",
                                                       "mail.test"};

std::string DigitsOnly(std::string_view Text)
{
    std::string Only;
    for (const char Character : Text)
        if (Character >= '0' && Character <= '9')
            Only.push_back(Character);
    return Only;
}

std::string_view LatinOfCharacter(std::string_view Character)
{
    for (const TSurname &Row : Surnames)
        if (Row.Name.Character == Character)
            return Row.Name.Latin;
    for (const auto *Rows : {&MaleFirst, &MaleSecond, &FemaleFirst, &FemaleSecond})
        for (const TSyllable &Row : *Rows)
            if (Row.Character == Character)
                return Row.Latin;
    return {};
}

} // namespace

bool SamePlaceText(std::string_view Text, std::string_view Expected, bool Prefix)
{
    while (!Text.empty() && !Expected.empty()) {
        const bool OldA = Text.substr(0, OldTai.size()) == OldTai;
        const bool OldB = Expected.substr(0, OldTai.size()) == OldTai;
        const bool TaiA = OldA || Text.substr(0, Tai.size()) == Tai;
        const bool TaiB = OldB || Expected.substr(0, Tai.size()) == Tai;
        if (TaiA != TaiB || (!TaiA && Text.front() != Expected.front()))
            return false;
        Text.remove_prefix(TaiA ? (OldA ? OldTai.size() : Tai.size()) : 1);
        Expected.remove_prefix(TaiB ? (OldB ? OldTai.size() : Tai.size()) : 1);
    }
    return Expected.empty() && (Prefix || Text.empty());
}

const TDistrict *FindDistrict(std::string_view City, std::string_view District)
{
    for (const TDistrict &Row : Districts)
        if (SamePlaceText(Row.Name, District) && SamePlaceText(CityOf(Row), City))
            return &Row;
    return nullptr;
}

bool IsCity(std::string_view City)
{
    return std::any_of(Cities.begin(), Cities.end(),
                       [&](const TCity &Row) { return SamePlaceText(Row.Name, City); });
}

std::string_view CityOf(const TDistrict &District)
{
    return Cities[District.City].Name;
}

const TPhoneArea &PhoneAreaOf(const TDistrict &District)
{
    for (const TPhoneException &Row : PhoneExceptions)
        if (Row.District == District.Name)
            return Row.Phone;
    return Cities[District.City].Phone;
}

TBirthWindow BirthWindow(char Letter)
{
    for (const TLetterDates &Row : LetterDates)
        if (Row.Letter == Letter)
            return {Row.First, Row.Last};
    return {Ever, Never};
}

std::vector<std::uint16_t> DistrictsOfLetter(char Letter, bool AfterMerger)
{
    // After the mergers the cities' letters are given across the whole city.
    constexpr std::string_view Cities = "BDE", Counties = "LRS";
    const auto Merged = Cities.find(Letter);
    const char County = AfterMerger && Merged != std::string_view::npos ? Counties[Merged] : Letter;
    std::vector<std::uint16_t> Found;
    for (std::size_t I = 0; I < Districts.size(); ++I)
        if (Districts[I].Letter == Letter || Districts[I].Earlier == Letter ||
            Districts[I].Letter == County)
            Found.push_back(static_cast<std::uint16_t>(I));
    return Found;
}

TName DrawName(TFieldRandom &Random, bool Male)
{
    const std::uint32_t Share = Random.Below(SurnameBounds.back());
    const auto Row = std::upper_bound(SurnameBounds.begin(), SurnameBounds.end(), Share);
    const TSurname &Surname = Surnames[static_cast<std::size_t>(Row - SurnameBounds.begin())];
    if (Male)
        return {&Surname, {&Pick(MaleFirst, Random), &Pick(MaleSecond, Random)}};
    return {&Surname, {&Pick(FemaleFirst, Random), &Pick(FemaleSecond, Random)}};
}

void AppendName(std::string &Into, const TName &Name)
{
    Into.append(Name.Surname->Name.Character);
    Into.append(Name.Given[0]->Character);
    Into.append(Name.Given[1]->Character);
}

void AppendLatinName(std::string &Into, const TName &Name)
{
    Into.append(Name.Surname->Name.Latin);
    Into.append(", ");
    Into.append(Name.Given[0]->Latin);
    Into.push_back('-');
    Into.append(Name.Given[1]->Latin);
}

std::optional<std::string> LatinLetters(std::string_view Name)
{
    std::string Letters;
    // Every character of the tables is three bytes of UTF-8.
    if (Name.empty() || Name.size() % 3 != 0)
        return std::nullopt;
    for (std::size_t At = 0; At < Name.size(); At += 3) {
        const std::string_view Latin = LatinOfCharacter(Name.substr(At, 3));
        if (Latin.empty())
            return std::nullopt;
        Letters.append(Latin);
    }
    return Letters;
}

nadrevo::Date DrawDate(TFieldRandom &Random, nadrevo::Date First, nadrevo::Date Last)
{
    const std::int32_t Day = DayNumber(First);
    return DateOfDay(Day + static_cast<std::int32_t>(Random.Below(
                               static_cast<std::uint32_t>(DayNumber(Last) - Day + 1))));
}

void AppendPostalCode(std::string &Into, const TDistrict &District)
{
    Into.append(std::to_string(District.PostalCode));
}

void AppendStreet(std::string &Into, TFieldRandom &Random)
{
    const TRoad &Road = Roads[Random.Below(Roads.size())];
    Into.append(Road.Name);
    if (Road.Long)
        Into.append(Sections[Random.Below(Sections.size())]);
    if (Random.Chance(40)) {
        AppendCount(Into, Random, 300);
        Into.append("巷");
        if (Random.Chance(30)) {
            AppendCount(Into, Random, 20);
            Into.append("弄");
        }
    }
    AppendCount(Into, Random, 300);
    Into.append("號");
    if (Random.Chance(50)) {
        Into.append(std::to_string(2 + Random.Below(14)));
        Into.append("樓");
    }
}

void AppendMobile(std::string &Into, TFieldRandom &Random)
{
    std::uint32_t Count = 0;
    for (const TPrefixRange &Range : MobilePrefixes)
        Count += static_cast<std::uint32_t>(Range.Last - Range.First + 1);
    std::uint32_t Chosen = Random.Below(Count);
    for (const TPrefixRange &Range : MobilePrefixes) {
        const auto Size = static_cast<std::uint32_t>(Range.Last - Range.First + 1);
        if (Chosen < Size) {
            Into.push_back('0');
            Into.append(std::to_string(Range.First + static_cast<int>(Chosen)));
            break;
        }
        Chosen -= Size;
    }
    Into.push_back('-');
    AppendDigits(Into, Random, 3);
    Into.push_back('-');
    AppendDigits(Into, Random, 3);
}

void AppendLandline(std::string &Into, const TPhoneArea &Area, TFieldRandom &Random)
{
    Into.append(Area.Code);
    Into.push_back('-');
    Into.push_back(
        Area.FirstDigits[Random.Below(static_cast<std::uint32_t>(Area.FirstDigits.size()))]);
    // Eight digits are written 4-4 and seven 3-4; shorter numbers go unbroken.
    const int Head = Area.Length == 8 ? 4 : Area.Length == 7 ? 3 : Area.Length;
    AppendDigits(Into, Random, Head - 1);
    if (Head < Area.Length) {
        Into.push_back('-');
        AppendDigits(Into, Random, Area.Length - Head);
    }
}

void AppendEmail(std::string &Into, const TName &Name, TFieldRandom &Random)
{
    AppendLower(Into, Name.Given[0]->Latin);
    AppendLower(Into, Name.Given[1]->Latin);
    Into.push_back('.');
    AppendLower(Into, Name.Surname->Name.Latin);
    AppendDigits(Into, Random, 2);
    Into.push_back('@');
    Into.append(EmailDomains[Random.Below(EmailDomains.size())]);
}

bool IsMobile(std::string_view Number)
{
    const std::string Only = DigitsOnly(Number);
    if (Only.size() != 10 || Only[0] != '0' || Only[1] != '9')
        return false;
    const int Prefix = (Only[1] - '0') * 100 + (Only[2] - '0') * 10 + (Only[3] - '0');
    return std::any_of(MobilePrefixes.begin(), MobilePrefixes.end(), [&](const TPrefixRange &R) {
        return Prefix >= R.First && Prefix <= R.Last;
    });
}

bool IsLandlineOf(std::string_view Number, const TPhoneArea &Area)
{
    const std::string Only = DigitsOnly(Number);
    return Only.size() == Area.Code.size() + static_cast<std::size_t>(Area.Length) &&
           std::string_view(Only).substr(0, Area.Code.size()) == Area.Code;
}

bool IsReservedEmail(std::string_view Address)
{
    const auto At = Address.rfind('@');
    if (At == std::string_view::npos || At == 0)
        return false;
    std::string Domain;
    for (const char Character : Address.substr(At + 1))
        Domain.push_back(Character >= 'A' && Character <= 'Z'
                             ? static_cast<char>(Character - 'A' + 'a')
                             : Character);
    constexpr std::string_view Test = ".test";
    return Domain == "example.com" || Domain == "example.org" || Domain == "example.net" ||
           (Domain.size() > Test.size() && Domain.ends_with(Test));
}

} // namespace detail
NADREVO_END_NAMESPACE
