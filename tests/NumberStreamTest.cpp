#include "cli/NumberStream.h"

#include "generation/IdNumber.h"
#include "generation/RegionCode.h"
#include "validation/IdCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

TEST(NumberStream, StartsWithTheWindowsNumberForTheSeed)
{
    for (const std::uint32_t Seed : {0u, 1u, 1000000000u, 4294967295u})
        for (const bool Unique : {false, true})
            for (const std::int32_t Position : {0, 8, 21})
                for (const bool Male : {true, false}) {
                    TNumberStream Numbers({Position, Male}, Seed, Unique);
                    EXPECT_EQ(Numbers.Next().Text, ComposeIdNumber(Position, Male, Seed))
                        << Seed << " " << Unique;
                }
}

TEST(NumberStream, AnyRegionOrSexKeepsTheSerialDigitsOfTheSeed)
{
    for (const bool Unique : {false, true}) {
        TNumberStream Numbers({std::nullopt, std::nullopt}, 1000000000, Unique);
        const TDrawnNumber First = Numbers.Next();
        EXPECT_EQ(First.Text, ComposeIdNumber(First.Position, First.Male, 1000000000));
    }
}

TEST(NumberStream, KeepsToTheFilter)
{
    for (const bool Unique : {false, true}) {
        TNumberStream Numbers({std::nullopt, false}, 42, Unique);
        std::set<char> Letters;
        for (int I = 0; I < 5000; ++I) {
            const TDrawnNumber Number = Numbers.Next();
            EXPECT_FALSE(Number.Male);
            EXPECT_EQ(Number.Text[1], '2');
            EXPECT_EQ(Number.Text[0],
                      RegionCodes[static_cast<std::size_t>(Number.Position)].Letter);
            EXPECT_FALSE(CheckIdNumber(Number.Text).Fault) << Number.Text;
            Letters.insert(Number.Text[0]);
        }
        EXPECT_EQ(Letters.size(), RegionCodes.size());
    }
}

TEST(NumberStream, UniqueVisitsEveryNumberOfOneRegionAndSexOnce)
{
    TNumberStream Numbers({8, true}, 7, true);
    std::vector<bool> Seen(10'000'000);
    for (int I = 0; I < 10'000'000; ++I) {
        const TDrawnNumber Number = Numbers.Next();
        int Serial = 0;
        for (std::size_t D = 2; D < 9; ++D)
            Serial = Serial * 10 + (Number.Text[D] - '0');
        ASSERT_FALSE(Seen[static_cast<std::size_t>(Serial)]) << Number.Text << " at " << I;
        Seen[static_cast<std::size_t>(Serial)] = true;
    }
}

TEST(DrawFilter, CountsTheDistinctNumbers)
{
    EXPECT_EQ((TDrawFilter{3, true}.Capacity()), 10'000'000u);
    EXPECT_EQ((TDrawFilter{3, std::nullopt}.Capacity()), 20'000'000u);
    EXPECT_EQ((TDrawFilter{std::nullopt, false}.Capacity()), 220'000'000u);
    EXPECT_EQ((TDrawFilter{std::nullopt, std::nullopt}.Capacity()), 440'000'000u);
}
