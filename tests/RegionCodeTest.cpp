#include "generation/RegionCode.h"

#include <gtest/gtest.h>

#include <limits>

using namespace nadrevo::detail;

TEST(FindRegionCode, NoRowOutsideTheList)
{
    for (std::int32_t Position : {-1, 22, 23, 1000, -2, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max()})
        EXPECT_FALSE(FindRegionCode(Position).has_value()) << Position;
}

struct ExpectedRow
{
    std::int32_t Position;
    char Letter;
    int FirstDigit;
    int SecondDigit;
};

class FindRegionCodeRow : public testing::TestWithParam<ExpectedRow>
{};

// The ends of the table and the rows where the codes break their even run.
INSTANTIATE_TEST_SUITE_P(UnevenCodes, FindRegionCodeRow,
                         testing::Values(ExpectedRow{0, 'A', 1, 0}, ExpectedRow{7, 'H', 1, 7},
                                         ExpectedRow{8, 'I', 3, 4}, ExpectedRow{9, 'J', 1, 8},
                                         ExpectedRow{13, 'N', 2, 2}, ExpectedRow{14, 'O', 3, 5},
                                         ExpectedRow{15, 'P', 2, 3}, ExpectedRow{21, 'V', 2, 9}),
                         [](const auto &Info) { return std::string(1, Info.param.Letter); });

TEST_P(FindRegionCodeRow, GivesTheRowOfThePosition)
{
    const ExpectedRow &Expected = GetParam();
    const auto Row = FindRegionCode(Expected.Position);
    ASSERT_TRUE(Row.has_value());
    EXPECT_EQ(Row->ListPosition, Expected.Position);
    EXPECT_EQ(Row->Letter, Expected.Letter);
    EXPECT_EQ(Row->FirstDigit, Expected.FirstDigit);
    EXPECT_EQ(Row->SecondDigit, Expected.SecondDigit);
}

TEST(RegionCodes, PositionsAndLettersRunInOrder)
{
    for (std::size_t I = 0; I < RegionCodes.size(); ++I) {
        EXPECT_EQ(RegionCodes[I].ListPosition, static_cast<int>(I));
        EXPECT_EQ(RegionCodes[I].Letter, static_cast<char>('A' + I));
    }
}
