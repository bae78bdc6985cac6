#include "generation/NumberStream.h"

#include "generation/IdNumber.h"
#include "generation/Kinds.h"
#include "generation/RegionCode.h"
#include "generation/Regions.h"
#include "validation/NumberCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace nadrevo::detail;

TEST(Shuffle, IsAPermutationOfEverySize)
{
    for (std::uint64_t Size : {1u, 2u, 3u, 5u, 16u, 17u, 1000u, 4099u}) {
        const TShuffle Shuffle(Size, Size * 7919);
        std::vector<bool> Seen(Size);
        for (std::uint64_t I = 0; I < Size; ++I) {
            const std::uint64_t Value = Shuffle(I);
            ASSERT_LT(Value, Size);
            EXPECT_FALSE(Seen[Value]) << "size " << Size << " index " << I;
            Seen[Value] = true;
        }
    }
}

TEST(Shuffle, DependsOnTheKey)
{
    const TShuffle First(10'000'000, 1), Second(10'000'000, 2);
    int Same = 0;
    for (std::uint64_t I = 0; I < 100; ++I)
        Same += First(I) == Second(I);
    EXPECT_LT(Same, 5);
}

namespace {

std::string NextNumber(TNumberStream &Numbers)
{
    TNumberText Text;
    Numbers.Next(Text);
    return std::string(Text.View());
}

nadrevo::DrawOptions National(std::string_view Letters, nadrevo::Sex Sex)
{
    return {.Regions = Letters, .Sex = Sex};
}

nadrevo::Sex SexOf(bool Male)
{
    return Male ? nadrevo::Sex::Male : nadrevo::Sex::Female;
}

} // namespace

TEST(NumberStream, StartsWithTheWindowsNumberForTheSeed)
{
    for (const std::uint32_t Seed : {0u, 1u, 1000000000u, 4294967295u})
        for (const bool Unique : {false, true})
            for (const std::int32_t Position : {0, 8, 21})
                for (const bool Male : {true, false}) {
                    TNumberStream Numbers(
                        NationalKind,
                        National(ListRegions.substr(static_cast<std::size_t>(Position), 1),
                                 SexOf(Male)),
                        Seed, Unique);
                    EXPECT_EQ(NextNumber(Numbers), nadrevo::ComposeIdNumber(Position, Male, Seed))
                        << Seed << " " << Unique;
                }
}

TEST(NumberStream, AnyRegionOrSexKeepsTheSerialDigitsOfTheSeed)
{
    for (const bool Unique : {false, true}) {
        TNumberStream Numbers(NationalKind, National(ListRegions, nadrevo::Sex::Either), 1000000000,
                              Unique);
        const std::string First = NextNumber(Numbers);
        const auto Position = static_cast<std::int32_t>(ListRegions.find(First[0]));
        EXPECT_EQ(First, nadrevo::ComposeIdNumber(Position, First[1] == '1', 1000000000));
    }
}

TEST(NumberStream, KeepsToTheFilter)
{
    for (const bool Unique : {false, true}) {
        TNumberStream Numbers(NationalKind, National(ListRegions, nadrevo::Sex::Female), 42,
                              Unique);
        std::set<char> Letters;
        for (int I = 0; I < 5000; ++I) {
            const std::string Number = NextNumber(Numbers);
            EXPECT_EQ(Number[1], '2');
            EXPECT_FALSE(nadrevo::Validate(Number).Fault) << Number;
            Letters.insert(Number[0]);
        }
        EXPECT_EQ(Letters.size(), RegionCodes.size());
    }
}

TEST(NumberStream, UniqueVisitsEveryNumberOfOneRegionAndSexOnce)
{
    TNumberStream Numbers(NationalKind, National("I", nadrevo::Sex::Male), 7, true);
    std::vector<bool> Seen(10'000'000);
    for (int I = 0; I < 10'000'000; ++I) {
        const std::string Number = NextNumber(Numbers);
        const auto Serial = static_cast<std::size_t>(std::stoul(Number.substr(2, 7)));
        ASSERT_FALSE(Seen[Serial]) << Number << " at " << I;
        Seen[Serial] = true;
    }
    TNumberText Past;
    EXPECT_FALSE(Numbers.Next(Past));
    EXPECT_TRUE(Numbers.Exhausted());
}

// Every kind: the first number is the one drawn for the seed, and a unique stream shows no number
// twice.
TEST(NumberStream, UniqueStartsAsTheDrawForEveryKind)
{
    for (const TKind *Kind : Kinds) {
        const nadrevo::DrawOptions Filter{
            .Regions = "K", .Sex = nadrevo::Sex::Female, .Categories = "8"};
        TNumberStream Drawn(*Kind, Filter, 99, false), Unique(*Kind, Filter, 99, true);
        const std::string First = NextNumber(Drawn);
        EXPECT_EQ(NextNumber(Unique), First) << Kind->Name();
        std::set<std::string> Seen{First};
        for (int I = 0; I < 20'000; ++I)
            ASSERT_TRUE(Seen.insert(NextNumber(Unique)).second) << Kind->Name() << " at " << I;
        EXPECT_NE(NextNumber(Drawn), First) << Kind->Name();
    }
}
