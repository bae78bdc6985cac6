#include "generation/DigitSource.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace nadrevo::detail;

namespace {

std::vector<std::int32_t> Nexts(TDigitSource &Source, int Count)
{
    std::vector<std::int32_t> Values;
    for (int I = 0; I < Count; ++I)
        Values.push_back(Source.Next());
    return Values;
}

std::vector<std::int32_t> Digits(TDigitSource &Source)
{
    std::vector<std::int32_t> Values;
    for (int I = 0; I < 7; ++I)
        Values.push_back(Source.Draw(10));
    return Values;
}

using Seq = std::vector<std::int32_t>;

struct SeededCase
{
    std::uint32_t Seed;
    Seq FirstNexts; // empty where only the digits are pinned
    Seq SevenDigits;
};

} // namespace

class SeededSource : public testing::TestWithParam<SeededCase>
{};

INSTANTIATE_TEST_SUITE_P(KnownSeeds, SeededSource,
                         testing::Values(SeededCase{0,
                                                    {0, 346, 13854878, 1621890440, 816282396,
                                                     1778554774, 821126358},
                                                    {0, 6, 8, 0, 6, 4, 8}},
                                         SeededCase{1, {}, {6, 8, 0, 6, 4, 8, 2}},
                                         SeededCase{1000000000,
                                                    {255137333, 536066971, 183627504, 1754930465,
                                                     1801279129, 1651155442, 242158593},
                                                    {3, 1, 4, 5, 9, 2, 3}},
                                         SeededCase{1000000001, {255137679}, {9, 3, 6, 1, 9, 5, 8}},
                                         SeededCase{4294967295, {}, {4, 4, 8, 3, 9, 4, 6}}),
                         [](const auto &Info) { return "Seed" + std::to_string(Info.param.Seed); });

TEST_P(SeededSource, GivesTheKnownSequence)
{
    const SeededCase &Case = GetParam();
    TDigitSource Source;
    Source.Seed(Case.Seed);
    EXPECT_EQ(Nexts(Source, static_cast<int>(Case.FirstNexts.size())), Case.FirstNexts);
    Source.Seed(Case.Seed);
    EXPECT_EQ(Digits(Source), Case.SevenDigits);
}

TEST(DigitSource, NeverSeededBehavesAsSeededWithOne)
{
    TDigitSource Source;
    EXPECT_EQ(Digits(Source), (Seq{6, 8, 0, 6, 4, 8, 2}));
}

TEST(DigitSource, ReseedingRestartsTheSequenceWhateverWasDrawn)
{
    TDigitSource Source;
    Source.Seed(4294967295);
    Nexts(Source, 1000); // leaves the upper half of the state set
    Source.Seed(1000000000);
    EXPECT_EQ(Nexts(Source, 2), (Seq{255137333, 536066971}));
}

TEST(DigitSource, DrawOfBoundZeroReturnsZeroWithoutAdvancing)
{
    TDigitSource Source;
    Source.Seed(1000000000);
    EXPECT_EQ(Source.Draw(0), 0);
    EXPECT_EQ(Source.Next(), 255137333);
}

TEST(DigitSource, DrawTruncatesTowardZeroForAnyBound)
{
    TDigitSource Source;
    Source.Seed(1000000000); // first Next is 255137333
    EXPECT_EQ(Source.Draw(-10), 255137333 % -10);
    Source.Seed(1000000000);
    EXPECT_EQ(Source.Draw(1), 0);
}

TEST(DigitSource, LookingAheadAndSkippingAgreeWithStepping)
{
    for (const std::uint32_t Seed : {0u, 1u, 1000000000u, 4294967295u}) {
        TDigitSource Source;
        Source.Seed(Seed);
        Nexts(Source, 37); // a state with its upper half set
        for (std::size_t Steps = 1; Steps <= 8; ++Steps) {
            TDigitSource Stepped = Source;
            const Seq Expected = Nexts(Stepped, static_cast<int>(Steps));
            Seq Ahead;
            for (std::size_t I = 0; I < Steps; ++I)
                Ahead.push_back(Source.Ahead(I));
            EXPECT_EQ(Ahead, Expected) << "seed " << Seed << ", " << Steps << " steps";
            TDigitSource Skipped = Source;
            Skipped.Skip(Steps);
            EXPECT_EQ(Skipped.Next(), Stepped.Next())
                << "seed " << Seed << ", " << Steps << " steps";
        }
    }
}

TEST(DigitSource, EachThreadHasItsOwnSource)
{
    ThreadDigitSource().Seed(1000000000);
    std::int32_t Other = 0;
    std::thread([&Other] { Other = ThreadDigitSource().Next(); }).join();
    EXPECT_EQ(Other, 346); // a fresh source, state 1
    EXPECT_EQ(ThreadDigitSource().Next(), 255137333);
}
