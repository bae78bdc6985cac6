// What a C++ caller writes: streams, formatting, the generator as a range, numbers completed.
#include <nadrevo/nadrevo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A fresh stream for each value keeps flags and earlier output out of the result, so the string
// holds what the value's own operator<< writes and nothing else.
template <class T> std::string Streamed(const T &Value)
{
    std::ostringstream Out;
    Out << Value;
    return Out.str();
}

TEST(Streams, WriteTheStableNamesAndTheCommandLinesLine)
{
    EXPECT_EQ(Streamed(nadrevo::Kind::ResidentOld), "resident-old");
    EXPECT_EQ(Streamed(nadrevo::Fault::CheckDigit), "check-digit");
    const struct
    {
        std::string_view Text;
        nadrevo::KindSet Accepted;
        std::string_view Line;
    } Cases[] = {
        {" A123456789 ", nadrevo::KindSet::All(), "A123456789 valid national"},
        {"A123456788", nadrevo::KindSet::All(),
         "A123456788 invalid national: check digit 8 should be 9"},
        // A kind refused is named in the message alone, as nadrevo-cli has it.
        {"123",
         {nadrevo::Kind::National, nadrevo::Kind::Business},
         "123 invalid: a donation-code number, not a kind asked for"},
        {"x", nadrevo::KindSet::All(), "x invalid: 1 character long, which fits no kind"},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(Streamed(nadrevo::Validate(Case.Text, Case.Accepted)), Case.Line) << Case.Text;
}

TEST(Streams, WriteOnlyTheFactsANumberTells)
{
    // The 1 after the letter reads as male, 2345678 is the serial and the final 9 the check digit.
    // No format or category is written, since a national number has neither.
    EXPECT_EQ(Streamed(*nadrevo::Decode("A123456789").Facts),
              "letter=A; sex=male; serial=2345678; check_digit=9");
    // In H923456782 the 9 gives the sex, the 2 after it the category, 345678 is the serial and the
    // last 2 the check digit.
    EXPECT_EQ(Streamed(*nadrevo::Decode("H923456782").Facts),
              "format=current, issued since 2021-01-02; letter=H; sex=female; "
              "category=foreign national or stateless; serial=345678; check_digit=2");
    // Facts is present for a mobile barcode, with its fields at their defaults, so the dereference
    // holds and the stream writes nothing.
    EXPECT_EQ(Streamed(*nadrevo::Decode("/U.5+A33").Facts), "");
}

#if defined(__cpp_lib_format)
TEST(Formatting, TakesTheTextsSpecification)
{
    EXPECT_EQ(std::format("[{:>10}]", nadrevo::Kind::Business), "[  business]");
    EXPECT_EQ(std::format("{}", nadrevo::Validate("A123456789")), "A123456789 valid national");
}
#endif

// Each call starts again from seed 7 and region B, so two generators made with the same Unique
// give the same numbers in the same order. The dereference needs options that MakeGenerator
// accepts.
nadrevo::Generator National(bool Unique)
{
    return *nadrevo::MakeGenerator(nadrevo::Kind::National, {.Regions = "B"}, 7, Unique).Numbers;
}

TEST(GeneratorRange, GivesWhatNextGives)
{
    static_assert(std::ranges::input_range<nadrevo::Generator>);
    nadrevo::Generator ByNext = National(false);
    std::vector<std::string> Expected;
    for (int I = 0; I < 5; ++I)
        Expected.emplace_back(ByNext.Next());

    nadrevo::Generator Ranged = National(false);
    std::vector<std::string> Taken;
    // clang 14 cannot use GCC 12's views; the same three numbers by hand there.
#if !defined(__clang__) || __clang_major__ >= 15
    for (const std::string_view Number : Ranged | std::views::take(3))
        Taken.emplace_back(Number);
#else
    // The increment after the third number still runs before the size is tested, as it does under
    // views::take. The second pass must nevertheless begin with the fourth number, so advancing
    // must not lose one.
    for (auto Each = Ranged.begin(); Taken.size() < 3; ++Each)
        Taken.emplace_back(*Each);
#endif
    // A second pass goes on where the first stopped.
    for (const std::string_view Number : Ranged) {
        Taken.emplace_back(Number);
        if (Taken.size() == 5)
            break;
    }
    EXPECT_EQ(Taken, Expected);
    EXPECT_EQ(nadrevo::Generate(nadrevo::Kind::National, {.Regions = "B"}, 7, 5), Expected);
}

TEST(GeneratorRange, IsEmptyWithoutARun)
{
    nadrevo::Generator Taken = National(true);
    nadrevo::Generator Left = std::move(Taken);
    EXPECT_EQ(Taken.begin(), Taken.end()); // NOLINT(bugprone-use-after-move): moved from on purpose
    EXPECT_NE(Left.begin(), Left.end());
    // Business numbers take no region, so the options are refused; Generate returns only the
    // numbers, and a refusal shows as an empty vector.
    EXPECT_TRUE(nadrevo::Generate(nadrevo::Kind::Business, {.Regions = "A"}, 7, 5).empty());
}

TEST(CompletedNumbers, AreTheNumbersOfEachCheckDigit)
{
    using Numbers = std::vector<std::pair<std::string, nadrevo::Kind>>;
    const struct
    {
        // The number without its check digit; a blank in front is dropped, so " A12345678"
        // completes to A123456789.
        std::string_view Partial;
        Numbers Expected;
    } Cases[] = {
        {" A12345678", {{"A123456789", nadrevo::Kind::National}}},
        // A seventh digit 7 leaves two check digits under both rules.
        {"1234567", {{"12345675", nadrevo::Kind::Business}, {"12345676", nadrevo::Kind::Business}}},
        {"A1234", {}},
        {"12", {}},
    };
    for (const auto &Case : Cases) {
        Numbers Got;
        for (const nadrevo::CompletedNumber &Each : nadrevo::CompletedNumbers(Case.Partial))
            Got.emplace_back(Each.Number, Each.Kind);
        EXPECT_EQ(Got, Case.Expected) << Case.Partial;
    }
}

} // namespace
