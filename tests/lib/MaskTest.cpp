// Masking through the public interface: stand-ins are valid, keep what they promise, differ for
// different numbers and come back under the same key, and only under it.
#include <nadrevo/nadrevo.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

nadrevo::MaskKey KeyOf(std::uint8_t Seed)
{
    nadrevo::MaskKey Key;
    for (std::size_t I = 0; I < Key.Bytes.size(); ++I)
        Key.Bytes[I] = static_cast<std::uint8_t>(Seed * 31 + I);
    return Key;
}

nadrevo::Masker MaskerOf(std::uint8_t Seed, nadrevo::MaskKeep Keep = nadrevo::MaskKeep::Facts)
{
    auto Made = nadrevo::MakeMasker(KeyOf(Seed), Keep);
    EXPECT_TRUE(Made);
    return std::move(*Made);
}

std::vector<std::string> Generated(nadrevo::Kind Of, const nadrevo::DrawOptions &Options,
                                   std::size_t Count)
{
    auto Made = nadrevo::MakeGenerator(Of, Options, 7, true);
    std::vector<std::string> Numbers;
    while (Numbers.size() < Count)
        Numbers.emplace_back(Made.Numbers->Next());
    return Numbers;
}

// The facts a stand-in keeps, compared as one text.
std::string Kept(std::string_view Number)
{
    const auto Facts = nadrevo::Decode(Number).Facts;
    return std::string(1, Facts->Letter) + std::to_string(static_cast<int>(Facts->Sex)) +
           std::to_string(static_cast<int>(Facts->Category)) +
           std::to_string(static_cast<int>(Facts->Format)) +
           std::to_string(static_cast<int>(Facts->Rules)) + std::to_string(Number.size());
}

} // namespace

// Each class small enough to walk whole, under several keys: every donation code of three and of
// four digits has a stand-in of its own length, no two alike, and each comes back.
TEST(Mask, PermutesWholeClasses)
{
    if (!nadrevo::MaskingAvailable())
        GTEST_SKIP() << "this build does not mask";
    for (const std::uint8_t Seed : {1, 2, 3})
        for (const int Digits : {3, 4}) {
            nadrevo::Masker Masker = MaskerOf(Seed);
            const int Count = Digits == 3 ? 1000 : 10000;
            std::set<std::string> StandIns;
            for (int Value = 0; Value < Count; ++Value) {
                std::string Code = std::to_string(Count + Value).substr(1);
                const std::string StandIn(Masker.Mask(Code));
                ASSERT_EQ(StandIn.size(), Code.size()) << Code;
                ASSERT_TRUE(nadrevo::IsValid(StandIn, {nadrevo::Kind::DonationCode}));
                ASSERT_EQ(Masker.Unmask(StandIn), Code);
                StandIns.insert(StandIn);
            }
            EXPECT_EQ(StandIns.size(), static_cast<std::size_t>(Count));
        }
}

// Numbers of every kind, with each letter and sex, resident category, second letter, business
// rule and donation code length among them: each stand-in valid, of the same kind and facts, no
// two alike, each back again; with only the kind kept, valid and of the kind.
TEST(Mask, KeepsWhatItPromisesForEveryKind)
{
    if (!nadrevo::MaskingAvailable())
        GTEST_SKIP() << "this build does not mask";
    const struct
    {
        nadrevo::Kind Kind;
        nadrevo::DrawOptions Options;
    } Cases[] = {
        {nadrevo::Kind::National, {.Regions = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}},
        {nadrevo::Kind::Resident, {.Regions = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}},
        {nadrevo::Kind::ResidentOld, {}},
        {nadrevo::Kind::Business, {.Rule = nadrevo::BusinessRule::Current}},
        {nadrevo::Kind::Certificate, {}},
        {nadrevo::Kind::MobileBarcode, {}},
        {nadrevo::Kind::DonationCode, {}},
    };
    for (const nadrevo::MaskKeep Keep : {nadrevo::MaskKeep::Facts, nadrevo::MaskKeep::Kind}) {
        nadrevo::Masker Masker = MaskerOf(9, Keep);
        for (const auto &Case : Cases) {
            std::set<std::string> StandIns;
            std::size_t Unchanged = 0;
            const auto Numbers = Generated(Case.Kind, Case.Options, 5000);
            for (const std::string &Number : Numbers) {
                const std::string StandIn(Masker.Mask(Number));
                const nadrevo::Validation Check = nadrevo::Validate(StandIn);
                ASSERT_TRUE(Check.Valid() && Check.Kind == Case.Kind) << Number << " " << StandIn;
                // What lets a stand-in tell the rules it passes apart, whatever is kept.
                EXPECT_EQ(nadrevo::Decode(StandIn).Facts->Rules,
                          nadrevo::Decode(Number).Facts->Rules);
                if (Keep == nadrevo::MaskKeep::Facts) {
                    ASSERT_EQ(Kept(StandIn), Kept(Number)) << Number << " " << StandIn;
                }
                ASSERT_EQ(Masker.Unmask(StandIn), Number);
                StandIns.insert(StandIn);
                Unchanged += StandIn == Number;
            }
            EXPECT_EQ(StandIns.size(), Numbers.size()) << nadrevo::KindName(Case.Kind);
            EXPECT_LT(Unchanged, 5u) << nadrevo::KindName(Case.Kind);
        }
    }
}

TEST(Mask, GivesTheSameStandInsUnderAKeyAndOthersUnderAnother)
{
    if (!nadrevo::MaskingAvailable())
        GTEST_SKIP() << "this build does not mask";
    nadrevo::Masker First = MaskerOf(1), Again = MaskerOf(1), Other = MaskerOf(2);
    std::size_t Alike = 0;
    for (const std::string &Number : Generated(nadrevo::Kind::National, {}, 1000)) {
        const std::string StandIn(First.Mask(Number));
        EXPECT_EQ(Again.Mask(Number), StandIn);
        Alike += Other.Mask(Number) == StandIn;
        // The wrong key turns it back into another valid number, not a refusal.
        EXPECT_TRUE(nadrevo::IsValid(Other.Unmask(StandIn)));
    }
    EXPECT_LT(Alike, 5u);
}

TEST(Mask, ReplacesOnlyValidNumbersOfTheKindsAsked)
{
    if (!nadrevo::MaskingAvailable())
        GTEST_SKIP() << "this build does not mask";
    nadrevo::Masker Masker = MaskerOf(1);
    for (const char *Text : {"A123456788", " A123456789", "A123456789 ", "a123456789", "", "12"})
        EXPECT_EQ(Masker.Mask(Text), "") << Text;
    EXPECT_EQ(Masker.Mask("04595252", {nadrevo::Kind::National}), "");
    EXPECT_EQ(Masker.Mask("A123456789", {nadrevo::Kind::National}).size(), 10u);
}

TEST(Mask, ReadsAndMakesKeys)
{
    const std::string Digits(64, 'a');
    EXPECT_TRUE(nadrevo::ParseMaskKey(Digits));
    EXPECT_TRUE(nadrevo::ParseMaskKey(" " + Digits + "\r\n"));
    EXPECT_EQ(nadrevo::ParseMaskKey("0F" + Digits.substr(2))->Bytes[0], 0x0F);
    for (const std::string &Text : {Digits.substr(1), Digits + "a", "g" + Digits.substr(1),
                                    Digits.substr(0, 32) + " " + Digits.substr(32), std::string()})
        EXPECT_FALSE(nadrevo::ParseMaskKey(Text)) << Text;
    const std::string Key = nadrevo::NewMaskKeyText();
    if (!nadrevo::MaskingAvailable()) {
        EXPECT_EQ(Key, "");
        return;
    }
    EXPECT_TRUE(nadrevo::ParseMaskKey(Key));
    EXPECT_EQ(Key.back(), '\n');
    EXPECT_NE(nadrevo::NewMaskKeyText(), Key);
}
