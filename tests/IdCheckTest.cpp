#include "validation/IdCheck.h"

#include "validation/IdDecoding.h"
#include "validation/NationalLetter.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

struct FaultCase
{
    std::string Text;
    std::optional<TIdFault> Fault;
    const char *Reason;
};

class CheckIdNumberCase : public testing::TestWithParam<FaultCase>
{};

INSTANTIATE_TEST_SUITE_P(
    Texts, CheckIdNumberCase,
    testing::Values(
        FaultCase{"A123456789", std::nullopt, ""}, FaultCase{" \tA123456789  \r", std::nullopt, ""},
        FaultCase{"O168064820", std::nullopt, ""}, // a sum of 200 needs 0, not 10
        FaultCase{"A123456788", TIdFault::CheckDigit, "check digit 8 should be 9"},
        FaultCase{"A12345678", TIdFault::Length, "9 characters long, not 10"},
        FaultCase{"A1234567890", TIdFault::Length, "11 characters long, not 10"},
        FaultCase{"A", TIdFault::Length, "1 character long, not 10"},
        FaultCase{"A1234 6789", TIdFault::NotDigit, "character 6 ' ' is not a digit"},
        FaultCase{"a123456789", TIdFault::Letter,
                  "first character 'a' is not a capital letter A to Z"},
        FaultCase{"1123456789", TIdFault::Letter,
                  "first character '1' is not a capital letter A to Z"},
        FaultCase{"台123456789", TIdFault::Letter,
                  "first character '台' is not a capital letter A to Z"},
        FaultCase{"A323456789", TIdFault::SexDigit, "second character '3' is not 1 or 2"},
        FaultCase{"A12345678x", TIdFault::NotDigit, "character 10 'x' is not a digit"},
        FaultCase{"A1234５6789", TIdFault::NotDigit, "character 6 '５' is not a digit"},
        FaultCase{"", TIdFault::Blank, "is blank"}, FaultCase{" \t ", TIdFault::Blank, "is blank"},
        FaultCase{"A12\0"
                  "456789"s,
                  TIdFault::NulByte, "contains a NUL byte"},
        FaultCase{"A12\xff"
                  "456789",
                  TIdFault::NotUtf8, "is not UTF-8 text"},
        FaultCase{"A12\xc0\xb1"
                  "456789",
                  TIdFault::NotUtf8, "is not UTF-8 text"}, // overlong
        FaultCase{"A12\xed\xa0\x80"
                  "456789",
                  TIdFault::NotUtf8, "is not UTF-8 text"}, // surrogate
        FaultCase{"A12\xe5\x8f"
                  "456789",
                  TIdFault::NotUtf8, "is not UTF-8 text"}, // cut short
        FaultCase{"\x1b[31mA123456789", TIdFault::ControlCharacter,
                  "contains the control character 0x1B"},
        FaultCase{"A1234\r56789", TIdFault::ControlCharacter,
                  "contains the control character 0x0D"},
        FaultCase{std::string(257, '1'), TIdFault::TooLong, "is 257 bytes long"}));

TEST_P(CheckIdNumberCase, NamesTheFirstFault)
{
    const FaultCase &Case = GetParam();
    const TIdCheck Check = CheckIdNumber(Case.Text);
    EXPECT_EQ(Check.Fault, Case.Fault);
    EXPECT_EQ(DescribeFault(Check), Case.Reason);
}

TEST(CheckIdNumber, ShowsBackOnlySafeText)
{
    EXPECT_TRUE(CanShowBack(CheckIdNumber("A123456789")));
    EXPECT_TRUE(CanShowBack(CheckIdNumber("台北市")));
    EXPECT_FALSE(CanShowBack(CheckIdNumber("\x1b]0;title\x07")));
    EXPECT_FALSE(CanShowBack(CheckIdNumber("\xfe")));
    EXPECT_FALSE(CanShowBack(TooLongText(5'000'000)));
    EXPECT_EQ(DescribeFault(TooLongText(5'000'000)), "is 5000000 bytes long");
}

// Codes from the national scheme, independent of the region table.
constexpr std::pair<char, int> NationalCodes[] = {
    {'A', 10}, {'B', 11}, {'C', 12}, {'D', 13}, {'E', 14}, {'F', 15}, {'G', 16},
    {'H', 17}, {'I', 34}, {'J', 18}, {'K', 19}, {'L', 20}, {'M', 21}, {'N', 22},
    {'O', 35}, {'P', 23}, {'Q', 24}, {'R', 25}, {'S', 26}, {'T', 27}, {'U', 28},
    {'V', 29}, {'W', 32}, {'X', 30}, {'Y', 31}, {'Z', 33},
};

TEST(CheckIdNumber, KnowsAllTwentySixLetters)
{
    for (const auto &[Letter, Code] : NationalCodes) {
        const std::string Digits = "12345678";
        int Sum = Code / 10 + Code % 10 * 9;
        for (std::size_t I = 0; I < Digits.size(); ++I)
            Sum += (Digits[I] - '0') * static_cast<int>(8 - I);
        const char Check = static_cast<char>('0' + (10 - Sum % 10) % 10);
        EXPECT_FALSE(CheckIdNumber(Letter + Digits + Check).Fault) << Letter;
        const char Wrong = static_cast<char>('0' + (Check - '0' + 1) % 10);
        EXPECT_EQ(CheckIdNumber(Letter + Digits + Wrong).Fault, TIdFault::CheckDigit) << Letter;
        const auto Found = FindNationalLetter(Letter);
        EXPECT_EQ(Found->FirstDigit * 10 + Found->SecondDigit, Code) << Letter;
    }
    EXPECT_FALSE(FindNationalLetter('a'));
    EXPECT_FALSE(FindNationalLetter('['));
}

TEST(DecodeIdNumber, GivesThePartsOfANumber)
{
    const auto Decoded = DecodeIdNumber(CheckIdNumber("I231459234"));
    ASSERT_TRUE(Decoded);
    EXPECT_EQ(Decoded->Letter, 'I');
    EXPECT_EQ(Decoded->Region, "嘉義市(I)");
    EXPECT_FALSE(Decoded->Male);
    EXPECT_EQ(Decoded->Serial, "3145923");
    EXPECT_EQ(Decoded->CheckDigit, 4);
    EXPECT_TRUE(Decoded->Valid());
}

TEST(DecodeIdNumber, NamesTheOutlyingRegions)
{
    EXPECT_EQ(FindNationalLetter('W')->Name, "金門縣(W)");
    EXPECT_EQ(FindNationalLetter('X')->Name, "澎湖縣(X)");
    EXPECT_EQ(FindNationalLetter('Y')->Name, "陽明山管理局(Y)");
    EXPECT_EQ(FindNationalLetter('Z')->Name, "連江縣(Z)");
}

TEST(DecodeIdNumber, DecodesAWrongCheckDigitButNothingBroken)
{
    const auto Decoded = DecodeIdNumber(CheckIdNumber("Z100000009"));
    ASSERT_TRUE(Decoded);
    EXPECT_EQ(Decoded->Region, "連江縣(Z)");
    EXPECT_TRUE(Decoded->Male);
    EXPECT_FALSE(Decoded->Valid());
    EXPECT_EQ(Decoded->ExpectedCheck, 2);
    for (const char *Broken : {"Z10000000", "Z300000007", "z100000007", "Z1000000x7"})
        EXPECT_FALSE(DecodeIdNumber(CheckIdNumber(Broken))) << Broken;
}
