#include "validation/NumberCheck.h"

#include "generation/Regions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace nadrevo::detail;

using namespace std::string_literals;

struct CheckCase
{
    std::string Text;
    // The kind it is judged as; empty for none.
    std::string_view Kind;
    std::optional<nadrevo::Fault> Fault;
    const char *Reason;
    // Empty for every kind.
    nadrevo::KindSet Accepted{};
};

class ValidateCase : public testing::TestWithParam<CheckCase>
{};

INSTANTIATE_TEST_SUITE_P(
    National, ValidateCase,
    testing::Values(
        CheckCase{"A123456789", "national", std::nullopt, ""},
        CheckCase{" \tA123456789  \r", "national", std::nullopt, ""},
        CheckCase{"O168064820", "national", std::nullopt, ""}, // a sum of 200 needs 0, not 10
        CheckCase{"Y100000000", "national", std::nullopt, ""},
        CheckCase{"A123456788", "national", nadrevo::Fault::CheckDigit,
                  "check digit 8 should be 9"},
        CheckCase{"A12345678", "national", nadrevo::Fault::Length, "9 characters long, not 10"},
        CheckCase{"A1234567890", "national", nadrevo::Fault::Length, "11 characters long, not 10"},
        CheckCase{"A1234 6789", "national", nadrevo::Fault::Character,
                  "character 6 ' ' is not a digit"},
        CheckCase{"A12345678x", "national", nadrevo::Fault::Character,
                  "character 10 'x' is not a digit"},
        CheckCase{"A1234５6789", "national", nadrevo::Fault::Character,
                  "character 6 '５' is not a digit; did you mean 5?"},
        CheckCase{"\u3000A123456789\u3000", "national", std::nullopt, ""},
        CheckCase{"A12\t456789", "", nadrevo::Fault::ControlCharacter,
                  "contains the control character 0x09"},
        CheckCase{"A123456789\u202E", "", nadrevo::Fault::ControlCharacter,
                  "contains the invisible character U+202E (right-to-left override)"},
        CheckCase{"A1\u200B23456789", "", nadrevo::Fault::ControlCharacter,
                  "contains the invisible character U+200B (zero width space)"},
        CheckCase{"\u0085A123456789", "", nadrevo::Fault::ControlCharacter,
                  "contains the control character U+0085"},
        CheckCase{"A", "", nadrevo::Fault::Length, "1 character long, which fits no kind"},
        CheckCase{"a123456789", "national", nadrevo::Fault::Character,
                  "character 1 'a' is not a capital letter A to Z; did you mean A?"},
        CheckCase{"ａ１23456789", "national", nadrevo::Fault::Character,
                  "character 1 'ａ' is not a capital letter A to Z; did you mean A?"},
        CheckCase{"台123456789", "", nadrevo::Fault::Character,
                  "character 1 '台' is not a capital letter, a digit or '/'"},
        CheckCase{"A323456789", "", nadrevo::Fault::Character,
                  "character 2 '3' is not 1, 2, 8, 9 or a capital letter"},
        CheckCase{"A323456789",
                  "national",
                  nadrevo::Fault::Character,
                  "character 2 '3' is not 1 or 2",
                  {nadrevo::Kind::National}},
        CheckCase{"a123456789",
                  "national",
                  nadrevo::Fault::Character,
                  "character 1 'a' is not a capital letter A to Z; did you mean A?",
                  {nadrevo::Kind::National}}));

INSTANTIATE_TEST_SUITE_P(
    Resident, ValidateCase,
    testing::Values(
        // One of each category, 0 to 9.
        CheckCase{"F901234566", "resident", std::nullopt, ""},
        CheckCase{"F911234569", "resident", std::nullopt, ""},
        CheckCase{"F921234562", "resident", std::nullopt, ""},
        CheckCase{"F931234565", "resident", std::nullopt, ""},
        CheckCase{"F941234568", "resident", std::nullopt, ""},
        CheckCase{"F951234561", "resident", std::nullopt, ""},
        CheckCase{"F961234564", "resident", std::nullopt, ""},
        CheckCase{"F971234567", "resident", std::nullopt, ""},
        CheckCase{"F981234560", "resident", std::nullopt, ""},
        CheckCase{"F991234563", "resident", std::nullopt, ""},
        CheckCase{"A800000014", "resident", std::nullopt, ""},
        CheckCase{"A800000015", "resident", nadrevo::Fault::CheckDigit,
                  "check digit 5 should be 4"},
        CheckCase{"A80000001", "resident", nadrevo::Fault::Length, "9 characters long, not 10"},
        // The earlier format: the second letter counts by the last digit of its code.
        CheckCase{"AA00000009", "resident-old", std::nullopt, ""},
        CheckCase{"HA12345672", "resident-old", std::nullopt, ""},
        CheckCase{"HB12345674", "resident-old", std::nullopt, ""},
        CheckCase{"HC12345676", "resident-old", std::nullopt, ""},
        CheckCase{"HD12345678", "resident-old", std::nullopt, ""},
        CheckCase{"HD12345677", "resident-old", nadrevo::Fault::CheckDigit,
                  "check digit 7 should be 8"},
        CheckCase{"HD1234567", "resident-old", nadrevo::Fault::Length, "9 characters long, not 10"},
        // Ten characters: an earlier resident number with a second letter out of place, not a
        // short certificate.
        CheckCase{"HE12345678", "resident-old", nadrevo::Fault::Character,
                  "character 2 'E' is not A, B, C or D"},
        CheckCase{"HE123456789012", "certificate", nadrevo::Fault::Length,
                  "14 characters long, not 16"},
        CheckCase{"HE12345678",
                  "resident-old",
                  nadrevo::Fault::Character,
                  "character 2 'E' is not A, B, C or D",
                  {nadrevo::Kind::ResidentOld}}));

INSTANTIATE_TEST_SUITE_P(
    Business, ValidateCase,
    testing::Values(
        // Valid under the current rule only: the sums are 35 and 25.
        CheckCase{"04595252", "business", std::nullopt, ""},
        CheckCase{"10458570", "business", std::nullopt, ""},
        // Valid under both; the last with a seventh digit 7, whose sum plus 1 is 30.
        CheckCase{"04595257", "business", std::nullopt, ""},
        CheckCase{"10458575", "business", std::nullopt, ""},
        CheckCase{"10458574", "business", std::nullopt, ""},
        CheckCase{"22099131", "business", std::nullopt, ""},
        CheckCase{"04595253", "business", nadrevo::Fault::CheckDigit,
                  "check digit 3 should be 2 or 7"},
        CheckCase{"10458573", "business", nadrevo::Fault::CheckDigit,
                  "check digit 3 should be 0, 4, 5 or 9"},
        CheckCase{"0459525x",
                  "business",
                  nadrevo::Fault::Character,
                  "character 8 'x' is not a digit",
                  {nadrevo::Kind::Business}},
        CheckCase{"0459525",
                  "business",
                  nadrevo::Fault::Length,
                  "7 characters long, not 8",
                  {nadrevo::Kind::Business}},
        CheckCase{"045952521", "", nadrevo::Fault::Length,
                  "9 characters long, which fits no kind"}));

INSTANTIATE_TEST_SUITE_P(
    CodesWithoutCheckDigits, ValidateCase,
    testing::Values(
        CheckCase{"AB12345678901234", "certificate", std::nullopt, ""},
        CheckCase{"ZZ00000000000000", "certificate", std::nullopt, ""},
        CheckCase{"AB1234567890123", "certificate", nadrevo::Fault::Length,
                  "15 characters long, not 16"},
        CheckCase{"AB123456789012X4", "certificate", nadrevo::Fault::Character,
                  "character 15 'X' is not a digit"},
        CheckCase{"/U.5+A33", "mobile-barcode", std::nullopt, ""},
        CheckCase{"/-------", "mobile-barcode", std::nullopt, ""},
        CheckCase{"/U.5+a33", "mobile-barcode", nadrevo::Fault::Character,
                  "character 6 'a' is not a digit, a capital letter, '+', '-' or '.'; did you "
                  "mean A?"},
        CheckCase{"/U.5+A3", "mobile-barcode", nadrevo::Fault::Length, "7 characters long, not 8"},
        CheckCase{"U.5+A33/",
                  "mobile-barcode",
                  nadrevo::Fault::Character,
                  "character 1 'U' is not '/'",
                  {nadrevo::Kind::MobileBarcode}},
        CheckCase{"001", "donation-code", std::nullopt, ""},
        CheckCase{"1234567", "donation-code", std::nullopt, ""},
        CheckCase{"12", "", nadrevo::Fault::Length, "2 characters long, which fits no kind"},
        CheckCase{"12",
                  "donation-code",
                  nadrevo::Fault::Length,
                  "2 characters long, not 3 to 7",
                  {nadrevo::Kind::DonationCode}},
        CheckCase{"12a4", "donation-code", nadrevo::Fault::Character,
                  "character 3 'a' is not a digit"}));

INSTANTIATE_TEST_SUITE_P(
    AcceptedKinds, ValidateCase,
    testing::Values(CheckCase{"A123456789",
                              "national",
                              nadrevo::Fault::KindNotAccepted,
                              "a national number, not a kind asked for",
                              {nadrevo::Kind::Resident, nadrevo::Kind::ResidentOld}},
                    CheckCase{"A800000014",
                              "resident",
                              std::nullopt,
                              "",
                              {nadrevo::Kind::Resident, nadrevo::Kind::ResidentOld}},
                    // Judged as the one kind asked for, whatever its shape.
                    CheckCase{"A800000014",
                              "national",
                              nadrevo::Fault::Character,
                              "character 2 '8' is not 1 or 2",
                              {nadrevo::Kind::National}},
                    CheckCase{"04595252",
                              "donation-code",
                              nadrevo::Fault::Length,
                              "8 characters long, not 3 to 7",
                              {nadrevo::Kind::DonationCode}}));

INSTANTIATE_TEST_SUITE_P(
    Unreadable, ValidateCase,
    testing::Values(CheckCase{"", "", nadrevo::Fault::Blank, "is blank"},
                    CheckCase{" \t ", "", nadrevo::Fault::Blank, "is blank"},
                    CheckCase{"A12\0"
                              "456789"s,
                              "", nadrevo::Fault::NulByte, "contains a NUL byte"},
                    CheckCase{"A12\xff"
                              "456789",
                              "", nadrevo::Fault::NotUtf8, "is not UTF-8 text"},
                    CheckCase{"A12\xc0\xb1"
                              "456789",
                              "", nadrevo::Fault::NotUtf8, "is not UTF-8 text"}, // overlong
                    CheckCase{"A12\xed\xa0\x80"
                              "456789",
                              "", nadrevo::Fault::NotUtf8, "is not UTF-8 text"}, // surrogate
                    CheckCase{"A12\xe5\x8f"
                              "456789",
                              "", nadrevo::Fault::NotUtf8, "is not UTF-8 text"}, // cut short
                    CheckCase{"\x1b[31mA123456789", "", nadrevo::Fault::ControlCharacter,
                              "contains the control character 0x1B"},
                    CheckCase{"A1234\r56789", "", nadrevo::Fault::ControlCharacter,
                              "contains the control character 0x0D"},
                    CheckCase{std::string(257, '1'), "", nadrevo::Fault::TooLong,
                              "is 257 bytes long"}));

TEST_P(ValidateCase, NamesTheKindAndTheFirstFault)
{
    const CheckCase &Case = GetParam();
    const nadrevo::Validation Check = Case.Accepted.Empty()
                                          ? nadrevo::Validate(Case.Text)
                                          : nadrevo::Validate(Case.Text, Case.Accepted);
    EXPECT_EQ(Check.Kind ? nadrevo::KindName(*Check.Kind) : "", Case.Kind);
    EXPECT_EQ(Check.Fault, Case.Fault);
    EXPECT_EQ(Check.Message(), Case.Reason);
}

// Codes from the national scheme, independent of the region table.
constexpr std::pair<char, int> NationalCodes[] = {
    {'A', 10}, {'B', 11}, {'C', 12}, {'D', 13}, {'E', 14}, {'F', 15}, {'G', 16},
    {'H', 17}, {'I', 34}, {'J', 18}, {'K', 19}, {'L', 20}, {'M', 21}, {'N', 22},
    {'O', 35}, {'P', 23}, {'Q', 24}, {'R', 25}, {'S', 26}, {'T', 27}, {'U', 28},
    {'V', 29}, {'W', 32}, {'X', 30}, {'Y', 31}, {'Z', 33},
};

TEST(Validate, KnowsAllTwentySixLettersInEveryLetterKind)
{
    for (const auto &[Letter, Code] : NationalCodes) {
        EXPECT_EQ(RegionOf(Letter).Code, Code);
        // The second character's weight-8 value: the sex digit, or the last digit of the code of
        // the resident's second letter.
        for (const auto &[Second, Value] :
             {std::pair{'1', 1}, {'2', 2}, {'8', 8}, {'9', 9}, {'A', 0}, {'D', 3}}) {
            const std::string Digits = "1234567";
            int Sum = Code / 10 + Code % 10 * 9 + Value * 8;
            for (std::size_t I = 0; I < Digits.size(); ++I)
                Sum += (Digits[I] - '0') * static_cast<int>(7 - I);
            const char Check = static_cast<char>('0' + (10 - Sum % 10) % 10);
            const std::string Number = std::string{Letter, Second} + Digits + Check;
            EXPECT_FALSE(nadrevo::Validate(Number).Fault) << Number;
            const char Wrong = static_cast<char>('0' + (Check - '0' + 1) % 10);
            const std::string Failing = Number.substr(0, 9) + Wrong;
            EXPECT_EQ(nadrevo::Validate(Failing).Fault, nadrevo::Fault::CheckDigit) << Number;
        }
    }
}

TEST(DecodeNumber, TellsWhatEachKindTells)
{
    const auto National = DecodeNumber(nadrevo::Validate("I231459234"));
    ASSERT_TRUE(National);
    EXPECT_EQ(National->Letter, 'I');
    EXPECT_EQ(National->Sex, nadrevo::Sex::Female);
    EXPECT_EQ(National->Serial, "3145923");
    EXPECT_EQ(National->CheckDigit, 4);

    const auto Resident = DecodeNumber(nadrevo::Validate("F981234560"));
    ASSERT_TRUE(Resident);
    EXPECT_EQ(Resident->Format, nadrevo::ResidentFormat::Current);
    EXPECT_EQ(Resident->Sex, nadrevo::Sex::Female);
    EXPECT_EQ(Resident->Category, nadrevo::Category::HongKongMacao);
    EXPECT_EQ(Resident->Serial, "123456");
    EXPECT_EQ(DecodeNumber(nadrevo::Validate("F901234566"))->Category, nadrevo::Category::Foreign);
    EXPECT_EQ(DecodeNumber(nadrevo::Validate("F971234567"))->Category,
              nadrevo::Category::UnregisteredNational);
    EXPECT_EQ(DecodeNumber(nadrevo::Validate("F991234563"))->Category,
              nadrevo::Category::MainlandChina);

    const auto Old = DecodeNumber(nadrevo::Validate("HC12345676"));
    ASSERT_TRUE(Old);
    EXPECT_EQ(Old->Format, nadrevo::ResidentFormat::Earlier);
    EXPECT_EQ(Old->Letter, 'H');
    EXPECT_EQ(Old->Sex, nadrevo::Sex::Male);
    EXPECT_EQ(Old->Category, nadrevo::Category::EarlierForeign);
    EXPECT_EQ(DecodeNumber(nadrevo::Validate("HB12345674"))->Sex, nadrevo::Sex::Female);
    EXPECT_EQ(DecodeNumber(nadrevo::Validate("HB12345674"))->Category,
              nadrevo::Category::EarlierNationalOrChinese);

    EXPECT_EQ(DecodeNumber(nadrevo::Validate("04595252"))->Rules,
              nadrevo::RulesPassed::CurrentOnly);
    EXPECT_EQ(DecodeNumber(nadrevo::Validate("10458574"))->Rules,
              nadrevo::RulesPassed::CurrentAndLegacy);
    EXPECT_EQ(DecodeNumber(nadrevo::Validate("04595253"))->Rules, nadrevo::RulesPassed::Neither);
    EXPECT_TRUE(DecodeNumber(nadrevo::Validate("/U.5+A33")));
}

TEST(DecodeNumber, DecodesAWrongCheckDigitButNothingBroken)
{
    const auto Decoded = DecodeNumber(nadrevo::Validate("Z100000009"));
    ASSERT_TRUE(Decoded);
    EXPECT_EQ(Decoded->Letter, 'Z');
    EXPECT_EQ(Decoded->CheckDigit, 9);
    for (const char *Broken : {"Z10000000", "Z300000007", "z100000007", "Z1000000x7", "12"})
        EXPECT_FALSE(DecodeNumber(nadrevo::Validate(Broken))) << Broken;
}
