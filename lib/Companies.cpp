#include "generation/data/Streets.h"
#include "generation/records/Calendar.h"
#include "generation/records/Fields.h"

#include <nadrevo/people.h>

#include <array>

NADREVO_BEGIN_NAMESPACE

using namespace detail;

namespace {

// The days companies are founded on, fixed as people's birth dates are.
constexpr Date FoundedFrom{1971, 1, 1};
constexpr Date FoundedTo{2024, 12, 31};

} // namespace

struct Companies::State
{
    State(Generator Numbers, std::uint32_t Seed) : Numbers(std::move(Numbers)), Random(Seed) {}

    const Company *Next()
    {
        const std::string_view Drawn = Numbers.Next();
        if (Drawn.empty())
            return nullptr;
        for (std::string &Text : Texts)
            Text.clear();
        for (int I = 0; I < 2; ++I)
            Texts[0].append(CompanyCharacters[Random.Below(CompanyCharacters.size())]);
        Texts[0].append(Trades[Random.Below(Trades.size())]);
        Texts[0].append(BusinessForms[Random.Below(BusinessForms.size())]);
        AppendName(Texts[1], DrawName(Random, Random.Chance(50)));
        const TDistrict &District = Districts[Random.Below(Districts.size())];
        AppendPostalCode(Texts[2], District);
        AppendStreet(Texts[3], Random);
        Texts[4].append(CityOf(District)).append(District.Name).append(Texts[3]);
        AppendLandline(Texts[5], PhoneAreaOf(District), Random);
        Made.Founded = DrawDate(Random, FoundedFrom, FoundedTo);
        AppendIso(Texts[6], Made.Founded);

        Made.Number = Drawn;
        Made.Name = Texts[0];
        Made.Representative = Texts[1];
        Made.PostalCode = Texts[2];
        Made.City = CityOf(District);
        Made.District = District.Name;
        Made.Street = Texts[3];
        Made.Address = Texts[4];
        Made.Landline = Texts[5];
        Made.FoundedDate = Texts[6];
        return &Made;
    }

    Generator Numbers;
    TFieldRandom Random;
    std::array<std::string, 7> Texts;
    Company Made;
};

Companies::Companies(std::unique_ptr<State> Run) : Run(std::move(Run)) {}
Companies::Companies(Companies &&) noexcept = default;
Companies &Companies::operator=(Companies &&) noexcept = default;
Companies::~Companies() = default;

const Company *Companies::Next()
{
    return Run ? Run->Next() : nullptr;
}

std::uint64_t Companies::Capacity() const
{
    return Run ? Run->Numbers.Capacity() : 0;
}

CompaniesResult MakeCompanies(const CompanyOptions &Options, std::uint32_t Seed)
{
    return MakeCompanies(Options, Seed, Language::English);
}

CompaniesResult MakeCompanies(const CompanyOptions &Options, std::uint32_t Seed, Language In)
{
    DrawOptions Draw;
    Draw.Rule = Options.Rule;
    GeneratorResult Numbers = MakeGenerator(Kind::Business, Draw, Seed, Options.Unique);
    if (!Numbers.Numbers)
        return {std::nullopt, Numbers.Message(In)};
    return {Companies(std::make_unique<Companies::State>(std::move(*Numbers.Numbers), Seed)), {}};
}

std::array<std::string_view, CompanyKeys.size()> RecordValues(const Company &Of)
{
    return {Of.Number,   Of.Name,   Of.Representative, Of.PostalCode, Of.City,
            Of.District, Of.Street, Of.Address,        Of.Landline,   Of.FoundedDate};
}

NADREVO_END_NAMESPACE
