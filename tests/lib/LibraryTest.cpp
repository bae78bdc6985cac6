// libnadrevo through its public interface only, as a program that installed it would use it.
#include <nadrevo/nadrevo.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(Library, NamesEveryKindBothWays)
{
    for (const nadrevo::Kind Kind : nadrevo::AllKinds) {
        EXPECT_EQ(nadrevo::FindKind(nadrevo::KindName(Kind)), Kind);
        EXPECT_FALSE(nadrevo::KindSummary(Kind).empty());
    }
    EXPECT_EQ(nadrevo::KindName(nadrevo::Kind::ResidentOld), "resident-old");
    EXPECT_FALSE(nadrevo::FindKind("passport"));
    EXPECT_TRUE(nadrevo::Takes(nadrevo::Kind::Resident, nadrevo::DrawOption::Category));
    EXPECT_FALSE(nadrevo::Takes(nadrevo::Kind::Business, nadrevo::DrawOption::Sex));
    EXPECT_EQ(nadrevo::DefaultLetters(nadrevo::Kind::National), "ABCDEFGHIJKLMNOPQRSTUV");
    EXPECT_EQ(nadrevo::DefaultLetters(nadrevo::Kind::Resident), nadrevo::AllLetters());
}

TEST(Library, ListsThePlacesAndCategories)
{
    const auto Places = nadrevo::Places();
    ASSERT_EQ(Places.size(), 26u);
    EXPECT_EQ(Places[1].Name, "台中市(B)");
    EXPECT_EQ(Places[1].ListPosition, 1);
    EXPECT_EQ(Places[8].Code, 34);
    EXPECT_FALSE(Places[24].ListPosition);
    EXPECT_FALSE(Places[24].Issued);
    EXPECT_EQ(nadrevo::IssuedLetters(), "ABCDEFGHIJKMNOPQTUVWXZ");
    ASSERT_EQ(nadrevo::ResidentCategories().size(), 4u);
    EXPECT_EQ(nadrevo::ResidentCategories()[0].Digits, "0123456");
}

TEST(Library, GeneratesTheWindowsNumberForTheSeed)
{
    auto Made =
        nadrevo::MakeGenerator(nadrevo::Kind::National, {.Letters = "B", .Male = true}, 1000000000);
    ASSERT_TRUE(Made.Numbers);
    nadrevo::Generator Numbers = std::move(*Made.Numbers);
    EXPECT_EQ(Numbers.Next(), "B131459231");
    EXPECT_EQ(nadrevo::ComposeIdNumber(1, true, 1000000000), "B131459231");
    EXPECT_EQ(Numbers.Capacity(), 10'000'000u);
}

TEST(Library, GeneratesValidNumbersOfEveryKindReproducibly)
{
    for (const nadrevo::Kind Kind : nadrevo::AllKinds)
        for (const bool Unique : {false, true}) {
            auto First = nadrevo::MakeGenerator(Kind, {}, 77, Unique);
            auto Again = nadrevo::MakeGenerator(Kind, {}, 77, Unique);
            ASSERT_TRUE(First.Numbers && Again.Numbers) << First.Problem;
            std::set<std::string> Seen;
            for (int I = 0; I < 2000; ++I) {
                const std::string Number(First.Numbers->Next());
                EXPECT_EQ(Again.Numbers->Next(), Number);
                const nadrevo::Validation Check = nadrevo::Validate(Number);
                ASSERT_TRUE(Check.Valid()) << Number << ": " << Check.Message;
                ASSERT_EQ(Check.Kind, Kind) << Number;
                Seen.insert(Number);
            }
            if (Unique) {
                EXPECT_EQ(Seen.size(), 2000u) << nadrevo::KindName(Kind);
            }
        }
}

TEST(Library, SaysWhyOptionsAllowNoNumbers)
{
    const struct
    {
        nadrevo::Kind Kind;
        nadrevo::DrawOptions Options;
        const char *Problem;
    } Cases[] = {
        {nadrevo::Kind::Business, {.Male = true}, "sex does not apply to business numbers"},
        {nadrevo::Kind::Certificate, {.Letters = "A"}, "letters does not apply"},
        {nadrevo::Kind::National, {.Categories = "7"}, "categories does not apply"},
        {nadrevo::Kind::Resident, {.CurrentRule = true}, "the current rule does not apply"},
        {nadrevo::Kind::National, {.Letters = "AA"}, "none twice"},
        {nadrevo::Kind::National, {.Letters = "a"}, "capital letters"},
        {nadrevo::Kind::Resident, {.Categories = "x"}, "digits 0 to 9"},
    };
    for (const auto &Case : Cases) {
        const auto Made = nadrevo::MakeGenerator(Case.Kind, Case.Options, 1);
        EXPECT_FALSE(Made.Numbers);
        EXPECT_NE(Made.Problem.find(Case.Problem), std::string::npos) << Made.Problem;
    }
}

TEST(Library, ValidatesWithTheKindAndTheReason)
{
    const nadrevo::Validation Wrong = nadrevo::Validate(" A123456788 ");
    EXPECT_EQ(Wrong.Number, "A123456788");
    EXPECT_EQ(Wrong.Kind, nadrevo::Kind::National);
    EXPECT_EQ(Wrong.Fault, nadrevo::Fault::CheckDigit);
    EXPECT_EQ(nadrevo::FaultCode(*Wrong.Fault), "check-digit");
    EXPECT_EQ(Wrong.Message, "check digit 8 should be 9");

    EXPECT_TRUE(nadrevo::Validate("04595252").Valid());
    const struct
    {
        nadrevo::Fault Fault;
        const char *Code;
    } Codes[] = {{nadrevo::Fault::Blank, "blank"},
                 {nadrevo::Fault::TooLong, "too-long"},
                 {nadrevo::Fault::NulByte, "nul-byte"},
                 {nadrevo::Fault::NotUtf8, "not-utf8"},
                 {nadrevo::Fault::ControlCharacter, "control-character"},
                 {nadrevo::Fault::Length, "length"},
                 {nadrevo::Fault::Character, "character"},
                 {nadrevo::Fault::CheckDigit, "check-digit"},
                 {nadrevo::Fault::KindNotAccepted, "kind"}};
    for (const auto &Case : Codes)
        EXPECT_EQ(nadrevo::FaultCode(Case.Fault), Case.Code);
    const auto Refused = nadrevo::Validate("A800000014", {nadrevo::Kind::National});
    EXPECT_EQ(Refused.Fault, nadrevo::Fault::Character);
    const auto NotAsked =
        nadrevo::Validate("A800000014", {nadrevo::Kind::Business, nadrevo::Kind::National});
    EXPECT_EQ(NotAsked.Fault, nadrevo::Fault::KindNotAccepted);
    EXPECT_EQ(NotAsked.Kind, nadrevo::Kind::Resident);

    const auto Hidden = nadrevo::Validate("\x1b[2J");
    EXPECT_FALSE(Hidden.Showable());
    EXPECT_EQ(Hidden.Message, "contains the control character 0x1B");
    EXPECT_TRUE(nadrevo::Validate("A123456789").Showable());
    EXPECT_TRUE(nadrevo::Validate("台北市").Showable()); // invalid, but safe to show
    EXPECT_FALSE(nadrevo::Validate("\x1b]0;title\x07").Showable());
    EXPECT_FALSE(nadrevo::Validate("\xfe").Showable());
    EXPECT_FALSE(nadrevo::TooLongText(1000).Showable());
    EXPECT_EQ(nadrevo::TooLongText(1000).Message, "is 1000 bytes long");
    EXPECT_EQ(nadrevo::Validate(std::string(nadrevo::MaxTextBytes + 1, '1')).Fault,
              nadrevo::Fault::TooLong);
}

TEST(Library, DecodesWhatANumberTells)
{
    const nadrevo::Decoding Resident = nadrevo::Decode("F981234560");
    ASSERT_TRUE(Resident.Facts);
    EXPECT_TRUE(Resident.Check.Valid());
    EXPECT_EQ(Resident.Facts->Place, "台北縣(F)");
    EXPECT_EQ(Resident.Facts->Male, false);
    EXPECT_EQ(Resident.Facts->Category, "resident of Hong Kong or Macao");
    EXPECT_EQ(Resident.Facts->CheckDigit, 0);

    const nadrevo::Decoding Business = nadrevo::Decode("10458570");
    EXPECT_EQ(Business.Facts->Rules, "current only (since 2023-04-01)");
    EXPECT_FALSE(nadrevo::Decode("A12").Facts);
    EXPECT_EQ(nadrevo::Decode("A123456788").Check.Fault, nadrevo::Fault::CheckDigit);
}

TEST(Library, KindSetsHoldWhatIsAdded)
{
    nadrevo::KindSet Set;
    EXPECT_TRUE(Set.Empty());
    Set.Add(nadrevo::Kind::Business);
    EXPECT_TRUE(Set.Contains(nadrevo::Kind::Business));
    EXPECT_FALSE(Set.Contains(nadrevo::Kind::National));
    for (const nadrevo::Kind Kind : nadrevo::AllKinds)
        EXPECT_TRUE(nadrevo::KindSet::All().Contains(Kind));
}
