#include "generation/Kinds.h"
#include "generation/Regions.h"
#include "validation/NumberCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace nadrevo::detail;

namespace {

std::string Composed(const TKind &Kind, const nadrevo::DrawOptions &Filter, std::uint64_t Index)
{
    TNumberText Text;
    Kind.Compose(Filter, Index, Text);
    return std::string(Text.View());
}

// The first and last indexes and a spread between them.
std::vector<std::uint64_t> SampleIndexes(std::uint64_t Capacity)
{
    std::vector<std::uint64_t> Indexes{0, Capacity - 1};
    for (std::uint64_t I = 1; I < 2000; ++I)
        Indexes.push_back(Capacity / 2000 * I + I * 7919 % 1000);
    return Indexes;
}

nadrevo::DrawOptions DefaultFilter(const TKind &Kind)
{
    return {.Regions = Kind.DefaultRegions, .Categories = AllCategories};
}

} // namespace

TEST(Kinds, ComposeValidNumbersThatAreRecognisedAsTheirKind)
{
    for (const TKind *Kind : Kinds) {
        const nadrevo::DrawOptions Filter = DefaultFilter(*Kind);
        for (const std::uint64_t Index : SampleIndexes(Kind->Capacity(Filter))) {
            const std::string Number = Composed(*Kind, Filter, Index);
            const nadrevo::Validation Check = nadrevo::Validate(Number);
            ASSERT_FALSE(Check.Fault)
                << Kind->Name() << " " << Index << " " << Number << ": " << Check.Message();
            ASSERT_EQ(Check.Kind, Kind->Id) << Number;
        }
    }
}

// KindRow finds a public kind's description by its place.
TEST(Kinds, StandInThePlacesOfThePublicKinds)
{
    for (std::size_t I = 0; I < Kinds.size(); ++I)
        EXPECT_EQ(Kinds[I]->Id, nadrevo::AllKinds[I]) << I;
}

// A text whose kind is not given is taken as the first kind told by it, so a kind that claimed the
// texts of another would hide it.
TEST(Kinds, NoTwoAreToldByTheSameText)
{
    for (char First = '!'; First <= '~'; ++First)
        for (char Second = '!'; Second <= '~'; ++Second)
            for (std::size_t Count = 1; Count <= 17; ++Count) {
                std::string Told;
                for (const TKind *Kind : Kinds) {
                    const TToldBy &By = Kind->ToldBy;
                    if (Kind->Shape[0].Contains(First) &&
                        (!By.Second || (Count >= 2 && By.Second->Contains(Second))) &&
                        Count >= By.Shortest && Count <= By.Longest)
                        Told += " " + std::string(Kind->Name());
                }
                EXPECT_LE(std::count(Told.begin(), Told.end(), ' '), 1)
                    << First << Second << " of " << Count << ":" << Told;
            }
}

TEST(Kinds, CountTheNumbersTheFiltersAllow)
{
    const nadrevo::DrawOptions OneOfEach{
        .Regions = "B", .Sex = nadrevo::Sex::Male, .Categories = "7"};
    EXPECT_EQ(NationalKind.Capacity(DefaultFilter(NationalKind)), 440'000'000u);
    EXPECT_EQ(NationalKind.Capacity(OneOfEach), 10'000'000u);
    EXPECT_EQ(NationalKind.Capacity({.Regions = AllRegions}), 520'000'000u);
    // The letters still issued, 22 of 26.
    EXPECT_EQ(ResidentKind.Capacity(DefaultFilter(ResidentKind)), 440'000'000u);
    EXPECT_EQ(ResidentKind.Capacity(OneOfEach), 1'000'000u);
    EXPECT_EQ(ResidentOldKind.Capacity(DefaultFilter(ResidentOldKind)), 1'040'000'000u);
    EXPECT_EQ(ResidentOldKind.Capacity(OneOfEach), 20'000'000u);
    EXPECT_EQ(CertificateKind.Capacity({}), 67'600'000'000'000'000u);
    EXPECT_EQ(MobileBarcodeKind.Capacity({}), 137'231'006'679u);
    EXPECT_EQ(DonationCodeKind.Capacity({}), 11'111'000u);
}

TEST(Kinds, KeepToTheFilter)
{
    const struct
    {
        const TKind *Kind;
        nadrevo::DrawOptions Filter;
    } Cases[] = {
        {&NationalKind, {.Regions = "W", .Sex = nadrevo::Sex::Female}},
        {&NationalKind, {.Regions = IssuedRegions, .Sex = nadrevo::Sex::Male}},
        {&ResidentKind, {.Regions = "Z", .Sex = nadrevo::Sex::Female, .Categories = "0123456"}},
        {&ResidentKind, {.Regions = IssuedRegions, .Sex = nadrevo::Sex::Male, .Categories = "9"}},
        {&ResidentOldKind, {.Regions = "L", .Sex = nadrevo::Sex::Female}},
        {&ResidentOldKind, {.Regions = AllRegions, .Sex = nadrevo::Sex::Male}},
    };
    for (const auto &Case : Cases)
        for (const std::uint64_t Index : SampleIndexes(Case.Kind->Capacity(Case.Filter))) {
            const std::string Number = Composed(*Case.Kind, Case.Filter, Index);
            const auto Facts = DecodeNumber(nadrevo::Validate(Number, {Case.Kind->Id}));
            ASSERT_TRUE(Facts) << Number;
            EXPECT_NE(Case.Filter.Regions.find(Number[0]), std::string_view::npos) << Number;
            EXPECT_EQ(Facts->Sex, Case.Filter.Sex) << Number;
            if (Case.Kind == &ResidentKind) {
                EXPECT_NE(Case.Filter.Categories.find(Number[2]), std::string_view::npos) << Number;
            }
        }
}

// Masking reads a number's index back: under every kind's default filter, narrower ones and each
// business rule, the index of each composed number is the one it was composed from.
TEST(Kinds, IndexComposedNumbersBack)
{
    std::vector<std::pair<const TKind *, nadrevo::DrawOptions>> Cases{
        {&NationalKind, {.Regions = "W", .Sex = nadrevo::Sex::Female}},
        {&ResidentKind, {.Regions = "BZ", .Sex = nadrevo::Sex::Male, .Categories = "0123456"}},
        {&ResidentOldKind, {.Regions = "L", .Sex = nadrevo::Sex::Female}},
        {&BusinessKind, {.Rule = nadrevo::BusinessRule::Current}},
        {&BusinessKind, {.Rule = nadrevo::BusinessRule::CurrentOnly}},
    };
    for (const TKind *Kind : Kinds)
        Cases.emplace_back(Kind, DefaultFilter(*Kind));
    for (const auto &[Kind, Filter] : Cases)
        for (const std::uint64_t Index : SampleIndexes(Kind->Capacity(Filter)))
            ASSERT_EQ(Kind->Index(Filter, Composed(*Kind, Filter, Index)), Index)
                << Kind->Name() << " " << Composed(*Kind, Filter, Index);
}

// A prefix of seven digits is completed by one check digit under the legacy rule and two under
// the current one, and by as many again when its seventh digit is 7; composing yields each of
// them once.
TEST(Kinds, ComposeEveryBusinessNumberOfTheRuleOnce)
{
    for (const bool Current : {false, true}) {
        const nadrevo::DrawOptions Filter{.Rule = Current ? nadrevo::BusinessRule::Current
                                                          : nadrevo::BusinessRule::Both};
        std::string Prefix = "0000000";
        for (int Value = 0; Value < 10'000'000; Value += 997) {
            for (int I = 6, Rest = Value; I >= 0; --I, Rest /= 10)
                Prefix[static_cast<std::size_t>(I)] = static_cast<char>('0' + Rest % 10);
            int Accepted = 0;
            for (char Check = '0'; Check <= '9'; ++Check) {
                const std::string Number = Prefix + Check;
                const auto Rules = DecodeNumber(nadrevo::Validate(Number))->Rules;
                Accepted += Rules == nadrevo::RulesPassed::CurrentAndLegacy ||
                            (Current && Rules != nadrevo::RulesPassed::Neither);
            }
            EXPECT_EQ(Accepted, (Current ? 2 : 1) * (Prefix[6] == '7' ? 2 : 1)) << Prefix;
        }
        EXPECT_EQ(BusinessKind.Capacity(Filter), (Current ? 22'000'000u : 11'000'000u));

        std::vector<bool> Seen(100'000'000);
        for (std::uint64_t Index = 0; Index < BusinessKind.Capacity(Filter); ++Index) {
            const std::string Number = Composed(BusinessKind, Filter, Index);
            const auto Facts = DecodeNumber(nadrevo::Validate(Number));
            ASSERT_TRUE(Facts && (Current ? Facts->Rules != nadrevo::RulesPassed::Neither
                                          : Facts->Rules == nadrevo::RulesPassed::CurrentAndLegacy))
                << Number;
            const auto Value = static_cast<std::size_t>(std::stoul(Number));
            ASSERT_FALSE(Seen[Value]) << Number << " twice";
            Seen[Value] = true;
        }
    }
}

TEST(Kinds, ComposeEachLengthOfDonationCode)
{
    const nadrevo::DrawOptions Filter;
    EXPECT_EQ(Composed(DonationCodeKind, Filter, 0), "000");
    EXPECT_EQ(Composed(DonationCodeKind, Filter, 999), "999");
    EXPECT_EQ(Composed(DonationCodeKind, Filter, 1000), "0000");
    EXPECT_EQ(Composed(DonationCodeKind, Filter, 11'110'999), "9999999");
    EXPECT_EQ(Composed(MobileBarcodeKind, Filter, 0), "/0000000");
    EXPECT_EQ(Composed(MobileBarcodeKind, Filter, 137'231'006'678u), "/.......");
    EXPECT_EQ(Composed(CertificateKind, Filter, 0), "AA00000000000000");
    EXPECT_EQ(Composed(CertificateKind, Filter, 67'599'999'999'999'999u), "ZZ99999999999999");
}

TEST(RegionTable, MarkTheLettersNoLongerIssued)
{
    std::string NotIssued;
    for (const nadrevo::Region &Row : RegionTable)
        if (!Row.Issued)
            NotIssued += Row.Letter;
    EXPECT_EQ(NotIssued, "LRSY");
    EXPECT_EQ(RegionOf('W').Name, "金門縣(W)");
    EXPECT_EQ(RegionOf('Y').Name, "陽明山管理局(Y)");
    EXPECT_EQ(RegionOf('B').Name, "台中市(B)");
}
