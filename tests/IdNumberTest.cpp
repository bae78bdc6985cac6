#include "generation/IdNumber.h"
#include <nadrevo/detail/check_sum.h>

#include "generation/DigitSource.h"
#include "generation/RegionCode.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace nadrevo::detail;

struct WorkedNumber
{
    std::int32_t Position;
    bool Male;
    std::uint32_t Seed;
    const char *Text;
};

class ComposeIdNumberCase : public testing::TestWithParam<WorkedNumber>
{};

INSTANTIATE_TEST_SUITE_P(
    WorkedNumbers, ComposeIdNumberCase,
    testing::Values(WorkedNumber{1, true, 1000000000, "B131459231"},
                    WorkedNumber{1, false, 1000000000, "B231459233"},
                    WorkedNumber{8, false, 1000000000, "I231459234"},
                    WorkedNumber{14, true, 1, "O168064820"}, // sum 200: check digit 0, not 10
                    WorkedNumber{0, true, 0, "A106806481"},
                    WorkedNumber{-1, true, 1000000000, "?131459231"}, // no region: digits 0, 0
                    WorkedNumber{22, false, 4294967295, "?244839469"}),
    [](const auto &Info) {
        const std::string Text = Info.param.Text;
        return Text[0] == NoRegionLetter ? "NoRegion" + Text.substr(1) : Text;
    });

TEST_P(ComposeIdNumberCase, BuildsTheKnownText)
{
    const WorkedNumber &Case = GetParam();
    EXPECT_EQ(nadrevo::ComposeIdNumber(Case.Position, Case.Male, Case.Seed), Case.Text);
}

TEST(ComposeIdNumber, ReseedsWhateverWasDrawnBefore)
{
    ThreadDigitSource().Seed(7);
    ThreadDigitSource().Next();
    EXPECT_EQ(nadrevo::ComposeIdNumber(1, true, 1000000000), "B131459231");
    EXPECT_EQ(nadrevo::ComposeIdNumber(1, true, 1000000000), "B131459231");
}

TEST(ComposeIdNumber, ClockFormUsesTheCurrentSecond)
{
    // Retried across a second boundary, which can fall between the two readings.
    for (int Attempt = 0; Attempt < 3; ++Attempt) {
        const std::uint32_t Before = nadrevo::ClockSeed();
        const std::string Number = nadrevo::ComposeIdNumber(5, false);
        if (nadrevo::ClockSeed() == Before) {
            EXPECT_EQ(Number, nadrevo::ComposeIdNumber(5, false, Before));
            return;
        }
    }
    FAIL() << "the clock second never held still";
}

TEST(CheckDigit, WorkedExamples)
{
    EXPECT_EQ(CheckDigit(1, 0, 1, {2, 3, 4, 5, 6, 7, 8}), 9); // A123456789, sum 121
    EXPECT_EQ(CheckDigit(3, 5, 1, {6, 8, 0, 6, 4, 8, 2}), 0); // sum 200
    EXPECT_EQ(CheckDigit(0, 0, 1, {3, 1, 4, 5, 9, 2, 3}), 1); // sum 109
    EXPECT_EQ(CheckDigit(3, 4, 2, {3, 1, 4, 5, 9, 2, 3}), 4); // sum 156
    static_assert(CheckDigit(1, 1, 1, {3, 1, 4, 5, 9, 2, 3}) == 1);
}

namespace {

// The national rule, written from the published letter codes rather than the region table.
bool PassesNationalRule(std::string_view Number)
{
    constexpr std::string_view Letters = "ABCDEFGHJKLMNPQRSTUVXYWZIO";
    if (Number.size() != 10)
        return false;
    const auto Index = Letters.find(Number[0]);
    if (Index == std::string_view::npos || (Number[1] != '1' && Number[1] != '2'))
        return false;
    const int Code = static_cast<int>(Index) + 10;
    int Sum = Code / 10 + Code % 10 * 9;
    constexpr int Weights[] = {8, 7, 6, 5, 4, 3, 2, 1, 1};
    for (int I = 0; I < 9; ++I) {
        const char C = Number[static_cast<std::size_t>(I) + 1];
        if (C < '0' || C > '9')
            return false;
        Sum += (C - '0') * Weights[I];
    }
    return Sum % 10 == 0;
}

} // namespace

TEST(ComposeIdNumber, EveryNumberWithARegionPassesTheNationalRule)
{
    const std::uint32_t Seeds[] = {0,          1,          2,          9,          10,
                                   12345,      1000000000, 1700000000, 2147483647, 2147483648,
                                   4000000000, 4294967294, 4294967295};
    for (const TRegionCode &Row : RegionCodes)
        for (bool Male : {true, false})
            for (std::uint32_t Seed : Seeds) {
                const std::string Number = nadrevo::ComposeIdNumber(Row.ListPosition, Male, Seed);
                EXPECT_TRUE(PassesNationalRule(Number)) << Number;
                EXPECT_EQ(Number[0], Row.Letter);
                EXPECT_EQ(Number[1], Male ? '1' : '2');
            }
}

TEST(ComposeIdNumber, RegionAndSexNeverChangeTheSerialDigits)
{
    const std::string Reference = nadrevo::ComposeIdNumber(0, true, 1234567);
    for (std::int32_t Position : {-1, 3, 8, 21})
        for (bool Male : {true, false})
            EXPECT_EQ(nadrevo::ComposeIdNumber(Position, Male, 1234567).substr(2, 7),
                      Reference.substr(2, 7));
}
