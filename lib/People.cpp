#include "generation/data/LetterDates.h"
#include "generation/records/Calendar.h"
#include "generation/records/Fields.h"

#include "messages/Catalog.h"

#include <nadrevo/decode.h>
#include <nadrevo/options.h>
#include <nadrevo/people.h>

#include <array>
#include <tuple>

NADREVO_BEGIN_NAMESPACE

using namespace detail;

namespace {

// The days a person of that letter may be born on within the options' range; First after Last
// for none.
TBirthWindow BirthDays(Kind Of, char Letter, const PersonOptions &Options)
{
    if (Of != Kind::National)
        return {Options.BornFrom, Options.BornTo};
    const TBirthWindow Given = BirthWindow(Letter);
    return {Given.First < Options.BornFrom ? Options.BornFrom : Given.First,
            Options.BornTo < Given.Last ? Options.BornTo : Given.Last};
}

// The letters the options ask for of which some were given to people born in their range.
std::string LettersBorn(const PersonOptions &Options)
{
    const std::string_view Asked =
        Options.Draw.Regions.empty() ? DefaultRegions(Options.Of) : Options.Draw.Regions;
    std::string Kept;
    for (const char Letter : Asked) {
        const TBirthWindow Days = BirthDays(Options.Of, Letter, Options);
        if (!(Days.Last < Days.First))
            Kept.push_back(Letter);
    }
    return Kept;
}

} // namespace

struct People::State
{
    State(Generator Numbers, const PersonOptions &Options, std::uint32_t Seed)
        : Numbers(std::move(Numbers)), Options(Options), Random(Seed)
    {
        for (std::size_t I = 0; I < 26; ++I)
            for (const bool After : {false, true})
                ByLetter[I][After] = DistrictsOfLetter(static_cast<char>('A' + I), After);
        for (std::size_t I = 0; I < Districts.size(); ++I)
            Anywhere.push_back(static_cast<std::uint16_t>(I));
    }

    const Person *Next()
    {
        const std::string_view Drawn = Numbers.Next();
        if (Drawn.empty())
            return nullptr;
        const nadrevo::Facts Facts = Numbers.Facts();
        Made.Number = Drawn;
        Made.Sex = Facts.Sex;
        const bool Male = Facts.Sex == Sex::Male;
        const TName Name = DrawName(Random, Male);
        for (std::string &Text : Texts)
            Text.clear();
        AppendName(Texts[0], Name);
        AppendLatinName(Texts[1], Name);

        const TBirthWindow Days = BirthDays(Options.Of, Facts.Letter, Options);
        Made.Birth = DrawDate(Random, Days.First, Days.Last);
        AppendIso(Texts[2], Made.Birth);
        AppendRoc(Texts[3], Made.Birth);
        AppendRocWords(Texts[4], Made.Birth);

        const std::vector<std::uint16_t> &Places =
            Options.AddressAnywhere
                ? Anywhere
                : ByLetter[static_cast<std::size_t>(Facts.Letter - 'A')][!(Made.Birth < Merger)];
        const TDistrict &District =
            Districts[Places[Random.Below(static_cast<std::uint32_t>(Places.size()))]];
        AppendPostalCode(Texts[5], District);
        AppendStreet(Texts[6], Random);
        Texts[7].append(CityOf(District)).append(District.Name).append(Texts[6]);
        AppendMobile(Texts[8], Random);
        AppendLandline(Texts[9], PhoneAreaOf(District), Random);
        AppendEmail(Texts[10], Name, Random);

        Made.Name = Texts[0];
        Made.NameLatin = Texts[1];
        Made.BirthDate = Texts[2];
        Made.BirthDateRoc = Texts[3];
        Made.BirthDateRocWords = Texts[4];
        Made.PostalCode = Texts[5];
        Made.City = CityOf(District);
        Made.District = District.Name;
        Made.Street = Texts[6];
        Made.Address = Texts[7];
        Made.Mobile = Texts[8];
        Made.Landline = Texts[9];
        Made.Email = Texts[10];
        return &Made;
    }

    Generator Numbers;
    const PersonOptions Options;
    TFieldRandom Random;
    // Indexes into the districts for each letter, before the 2010 mergers and after them.
    std::array<std::array<std::vector<std::uint16_t>, 2>, 26> ByLetter;
    std::vector<std::uint16_t> Anywhere;
    std::array<std::string, 11> Texts;
    Person Made;
};

People::People(std::unique_ptr<State> Run) : Run(std::move(Run)) {}
People::People(People &&) noexcept = default;
People &People::operator=(People &&) noexcept = default;
People::~People() = default;

const Person *People::Next()
{
    return Run ? Run->Next() : nullptr;
}

std::uint64_t People::Capacity() const
{
    return Run ? Run->Numbers.Capacity() : 0;
}

std::string ReadPersonTexts(const PersonTexts &Texts, std::string_view Dashes, PersonOptions &Into)
{
    return ReadPersonTexts(Texts, Dashes, Into, Language::English);
}

std::string ReadPersonTexts(const PersonTexts &Texts, std::string_view Dashes, PersonOptions &Into,
                            Language In)
{
    const auto Named = [&](std::string_view Name) {
        return std::string(Dashes) + std::string(Name);
    };
    // A value refused, with the user's text shown as every refusal shows it.
    const auto Bad = [&](std::string_view Name, TText Wanted, std::string_view Value) {
        return FilledText(TText::MustBeNot, In,
                          {Named(Name), CatalogText(Wanted, In), '"' + Printable(Value) + '"'});
    };
    const std::array AgeAndAsOf{Named("age"), Named("as-of")};
    if (Texts.Address) {
        if (*Texts.Address != "registered" && *Texts.Address != "anywhere")
            return Bad("address", TText::ValueAddress, *Texts.Address);
        Into.AddressAnywhere = *Texts.Address == "anywhere";
    }
    if (Texts.Born && (Texts.Age || Texts.AsOf))
        return FilledText(TText::DoesNotGoWith, In,
                          {Named("born"), ListText(AgeAndAsOf, In, TText::ListAnd)});
    if (Texts.Born) {
        const auto Born = ParseDateRange(*Texts.Born);
        if (!Born)
            return Bad("born", TText::ValueDateRange, *Texts.Born);
        std::tie(Into.BornFrom, Into.BornTo) = *Born;
    } else if (Texts.Age || Texts.AsOf) {
        if (!Texts.Age || !Texts.AsOf)
            return FilledText(TText::AgeWithAsOf, In, {ListText(AgeAndAsOf, In, TText::ListAnd)});
        const auto AsOf = ParseDate(*Texts.AsOf);
        if (!AsOf)
            return Bad("as-of", TText::ValueDay, *Texts.AsOf);
        const auto Born = ParseAges(*Texts.Age, *AsOf);
        if (!Born)
            return Bad("age", TText::ValueAges, *Texts.Age);
        std::tie(Into.BornFrom, Into.BornTo) = *Born;
    }
    return {};
}

PeopleResult MakePeople(const PersonOptions &Options, std::uint32_t Seed)
{
    return MakePeople(Options, Seed, Language::English);
}

PeopleResult MakePeople(const PersonOptions &Options, std::uint32_t Seed, Language In)
{
    const auto Refused = [In](TText Id, std::initializer_list<std::string_view> Values = {}) {
        return PeopleResult{std::nullopt, FilledText(Id, In, Values)};
    };
    if (Options.Of != Kind::National && Options.Of != Kind::Resident)
        return Refused(
            TText::PeopleKinds,
            {ListText(std::array{KindText(Kind::National, In), KindText(Kind::Resident, In)}, In),
             KindText(Options.Of, In)});
    if (!IsRealDate(Options.BornFrom) || !IsRealDate(Options.BornTo) ||
        Options.BornFrom.Year < 1912 || Options.BornTo < Options.BornFrom)
        return Refused(TText::BirthDates);
    DrawOptions Draw = Options.Draw;
    const std::string Letters = LettersBorn(Options);
    if (Letters.empty())
        return Refused(TText::NoRegionBorn);
    Draw.Regions = Letters;
    GeneratorResult Numbers = MakeGenerator(Options.Of, Draw, Seed, Options.Unique);
    if (!Numbers.Numbers)
        return {std::nullopt, Numbers.Message(In)};
    return {People(std::make_unique<People::State>(std::move(*Numbers.Numbers), Options, Seed)),
            {}};
}

std::array<std::string_view, PersonKeys.size()> RecordValues(const Person &Of)
{
    return {Of.Number,       Of.Name,       Of.NameLatin, SexName(Of.Sex), Of.BirthDate,
            Of.BirthDateRoc, Of.PostalCode, Of.City,      Of.District,     Of.Street,
            Of.Address,      Of.Mobile,     Of.Landline,  Of.Email};
}

NADREVO_END_NAMESPACE
