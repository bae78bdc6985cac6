// libnadrevo through its public interface only, as a program that installed it would use it.
#include <nadrevo/nadrevo.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(Library, NamesEveryKindBothWays)
{
    for (const nadrevo::Kind Kind : nadrevo::AllKinds) {
        EXPECT_EQ(nadrevo::FindKind(nadrevo::KindName(Kind)), Kind);
        EXPECT_FALSE(nadrevo::KindSummary(Kind).empty());
    }
    EXPECT_EQ(nadrevo::KindName(nadrevo::Kind::ResidentOld), "resident-old");
    for (const char *Other : {"passport", "National", ""})
        EXPECT_FALSE(nadrevo::FindKind(Other)) << Other;
    EXPECT_EQ(nadrevo::DefaultRegions(nadrevo::Kind::National), "ABCDEFGHIJKLMNOPQRSTUV");
    EXPECT_EQ(nadrevo::DefaultRegions(nadrevo::Kind::Resident), nadrevo::IssuedRegions());
    EXPECT_EQ(nadrevo::DefaultRegions(nadrevo::Kind::ResidentOld), nadrevo::AllRegions());
}

TEST(Library, ListsThePlacesAndCategories)
{
    const auto All = nadrevo::Regions();
    ASSERT_EQ(All.size(), 26u);
    EXPECT_EQ(All[1].Name, "台中市(B)");
    EXPECT_EQ(All[1].ListPosition, 1);
    EXPECT_EQ(All[8].Code, 34);
    EXPECT_FALSE(All[24].ListPosition);
    EXPECT_FALSE(All[24].Issued);
    EXPECT_EQ(nadrevo::IssuedRegions(), "ABCDEFGHIJKMNOPQTUVWXZ");
    ASSERT_EQ(nadrevo::ResidentCategories().size(), 4u);
    EXPECT_EQ(nadrevo::ResidentCategories()[0].Digits, "0123456");
}

TEST(Library, GeneratesTheWindowsNumberForTheSeed)
{
    auto Made = nadrevo::MakeGenerator(nadrevo::Kind::National,
                                       {.Regions = "B", .Sex = nadrevo::Sex::Male}, 1000000000);
    ASSERT_TRUE(Made.Numbers);
    nadrevo::Generator Numbers = std::move(*Made.Numbers);
    // Composing by index leaves the run alone.
    EXPECT_EQ(Numbers.At(0), "B100000002");
    EXPECT_EQ(Numbers.At(9'999'999), "B199999990");
    EXPECT_EQ(Numbers.At(10'000'000), "");
    EXPECT_EQ(Numbers.Next(), "B131459231");
    EXPECT_EQ(nadrevo::ComposeIdNumber(1, true, 1000000000), "B131459231");
    EXPECT_EQ(Numbers.Capacity(), 10'000'000u);
}

// What a generator hands out with each number is what decoding it tells.
TEST(Library, GeneratorsTellTheFactsOfTheirNumbers)
{
    for (const nadrevo::Kind Kind : nadrevo::AllKinds) {
        auto Made = nadrevo::MakeGenerator(Kind, {}, 5);
        ASSERT_TRUE(Made.Numbers);
        for (int I = 0; I < 200; ++I) {
            const std::string Number(Made.Numbers->Next());
            const nadrevo::Facts Told = Made.Numbers->Facts();
            const nadrevo::Facts Decoded = *nadrevo::Decode(Number).Facts;
            EXPECT_EQ(Told.Format, Decoded.Format);
            EXPECT_EQ(Told.Letter, Decoded.Letter);
            EXPECT_EQ(Told.Sex, Decoded.Sex);
            EXPECT_EQ(Told.Category, Decoded.Category);
            EXPECT_EQ(Told.Rules, Decoded.Rules);
            EXPECT_EQ(Told.Serial, Decoded.Serial) << Number;
            EXPECT_EQ(Told.CheckDigit, Decoded.CheckDigit);
        }
    }
}

// One letter, one sex and one category digit allow a million resident numbers: each comes once,
// and then none.
TEST(Library, AUniqueGeneratorIsExhaustedAtItsCapacity)
{
    auto Made = nadrevo::MakeGenerator(
        nadrevo::Kind::Resident, {.Regions = "A", .Sex = nadrevo::Sex::Male, .Categories = "7"}, 3,
        true);
    ASSERT_TRUE(Made.Numbers);
    nadrevo::Generator &Numbers = *Made.Numbers;
    ASSERT_EQ(Numbers.Capacity(), 1'000'000u);
    std::vector<bool> Seen(1'000'000);
    for (std::uint64_t I = 0; I < Numbers.Capacity(); ++I) {
        ASSERT_FALSE(Numbers.Exhausted()) << I;
        const std::string_view Number = Numbers.Next();
        ASSERT_EQ(Number.size(), 10u) << I;
        const auto Serial = static_cast<std::size_t>(std::stoul(std::string(Number.substr(3, 6))));
        ASSERT_FALSE(Seen[Serial]) << Number;
        Seen[Serial] = true;
    }
    EXPECT_TRUE(Numbers.Exhausted());
    EXPECT_EQ(Numbers.Next(), "");
    EXPECT_EQ(Numbers.Next(), "");
    // Not unique: drawing never ends.
    auto Drawn = nadrevo::MakeGenerator(nadrevo::Kind::Resident, {.Regions = "A"}, 3);
    EXPECT_FALSE(Drawn.Numbers->Exhausted());
}

TEST(Library, AGeneratorMovedFromIsEmpty)
{
    auto Made = nadrevo::MakeGenerator(nadrevo::Kind::Business, {}, 9);
    nadrevo::Generator Taken = std::move(*Made.Numbers);
    nadrevo::Generator &Left = *Made.Numbers;
    EXPECT_TRUE(Left.Exhausted());
    EXPECT_EQ(Left.Next(), "");
    EXPECT_EQ(Left.At(0), "");
    EXPECT_EQ(Left.Capacity(), 0u);
    EXPECT_EQ(Left.Facts().CheckDigit, -1);
    EXPECT_EQ(Taken.Next().size(), 8u);
    Left = std::move(Taken);
    EXPECT_FALSE(Left.Exhausted());
    EXPECT_EQ(Left.Next().size(), 8u);
}

TEST(Library, GeneratesValidNumbersOfEveryKindReproducibly)
{
    for (const nadrevo::Kind Kind : nadrevo::AllKinds)
        for (const bool Unique : {false, true}) {
            auto First = nadrevo::MakeGenerator(Kind, {}, 77, Unique);
            auto Again = nadrevo::MakeGenerator(Kind, {}, 77, Unique);
            ASSERT_TRUE(First.Numbers && Again.Numbers) << First.Message();
            std::set<std::string> Seen;
            for (int I = 0; I < 2000; ++I) {
                const std::string Number(First.Numbers->Next());
                EXPECT_EQ(Again.Numbers->Next(), Number);
                const nadrevo::Validation Check = nadrevo::Validate(Number);
                ASSERT_TRUE(Check.Valid()) << Number << ": " << Check.Message();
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
        nadrevo::OptionProblem Problem;
        const char *Message;
    } Cases[] = {
        {nadrevo::Kind::Business,
         {.Sex = nadrevo::Sex::Male},
         nadrevo::OptionProblem::SexDoesNotApply,
         "sex does not apply to business numbers"},
        {nadrevo::Kind::Certificate,
         {.Regions = "A"},
         nadrevo::OptionProblem::RegionDoesNotApply,
         "region does not apply to certificate numbers"},
        {nadrevo::Kind::National,
         {.Categories = "7"},
         nadrevo::OptionProblem::CategoriesDoNotApply,
         "categories does not apply to national numbers"},
        {nadrevo::Kind::Resident,
         {.Rule = nadrevo::BusinessRule::Current},
         nadrevo::OptionProblem::RuleDoesNotApply,
         "the current rule does not apply to resident numbers"},
        {nadrevo::Kind::National,
         {.Regions = "AA"},
         nadrevo::OptionProblem::BadRegions,
         "regions must be capital letters A to Z, none twice"},
        {nadrevo::Kind::National,
         {.Regions = "a"},
         nadrevo::OptionProblem::BadRegions,
         "regions must be capital letters A to Z, none twice"},
        {nadrevo::Kind::Resident,
         {.Categories = "x"},
         nadrevo::OptionProblem::BadCategories,
         "categories must be digits 0 to 9, none twice"},
    };
    for (const auto &Case : Cases) {
        const auto Made = nadrevo::MakeGenerator(Case.Kind, Case.Options, 1);
        EXPECT_FALSE(Made.Numbers);
        EXPECT_TRUE(Made.Problem == Case.Problem) << Case.Message;
        EXPECT_EQ(Made.Message(), Case.Message);
    }
    EXPECT_EQ(nadrevo::MakeGenerator(nadrevo::Kind::National, {}, 1).Message(), "");
}

TEST(Library, ValidatesWithTheKindAndTheReason)
{
    const nadrevo::Validation Wrong = nadrevo::Validate(" A123456788 ");
    EXPECT_EQ(Wrong.Number, "A123456788");
    EXPECT_EQ(Wrong.Kind, nadrevo::Kind::National);
    EXPECT_EQ(Wrong.Fault, nadrevo::Fault::CheckDigit);
    EXPECT_EQ(nadrevo::FaultCode(*Wrong.Fault), "check-digit");
    EXPECT_EQ(Wrong.Message(), "check digit 8 should be 9");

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
    EXPECT_EQ(Hidden.Message(), "contains the control character 0x1B");
    EXPECT_TRUE(nadrevo::Validate("A123456789").Showable());
    EXPECT_TRUE(nadrevo::Validate("台北市").Showable()); // invalid, but safe to show
    EXPECT_FALSE(nadrevo::Validate("\x1b]0;title\x07").Showable());
    EXPECT_FALSE(nadrevo::Validate("\xfe").Showable());
    EXPECT_FALSE(nadrevo::TooLongText(1000).Showable());
    EXPECT_EQ(nadrevo::TooLongText(1000).Message(), "is 1000 bytes long");
    const std::string Long(nadrevo::MaxTextBytes + 1, '1');
    EXPECT_EQ(nadrevo::Validate(Long).Fault, nadrevo::Fault::TooLong);
}

TEST(Library, DecodesWhatANumberTells)
{
    const nadrevo::Decoding Resident = nadrevo::Decode("F981234560");
    ASSERT_TRUE(Resident.Facts);
    EXPECT_TRUE(Resident.Check.Valid());
    EXPECT_EQ(Resident.Facts->Letter, 'F');
    EXPECT_EQ(nadrevo::Regions()[5].Name, "台北縣(F)");
    EXPECT_EQ(Resident.Facts->CheckDigit, 0);
    EXPECT_FALSE(nadrevo::Decode("A12").Facts);
    EXPECT_EQ(nadrevo::Decode("A123456788").Check.Fault, nadrevo::Fault::CheckDigit);
}

// A check sum worked out term by term, for a letter's two code digits, a second letter and a
// business number's seventh digit 7; none for a kind without a check digit or a broken number.
TEST(Library, WorksOutACheckSum)
{
    const auto Terms = [](const nadrevo::CheckSum &Sum) {
        std::vector<std::vector<int>> Each;
        for (std::size_t I = 0; I < Sum.TermCount; ++I)
            Each.push_back({static_cast<int>(Sum.Terms[I].Place), Sum.Terms[I].Digit,
                            Sum.Terms[I].Weight, Sum.Terms[I].Counted});
        return Each;
    };
    const auto National = nadrevo::CheckSumOf(" A123456789");
    ASSERT_TRUE(National);
    EXPECT_EQ(Terms(*National), (std::vector<std::vector<int>>{{0, 1, 1, 1},
                                                               {0, 0, 9, 0},
                                                               {1, 1, 8, 8},
                                                               {2, 2, 7, 14},
                                                               {3, 3, 6, 18},
                                                               {4, 4, 5, 20},
                                                               {5, 5, 4, 20},
                                                               {6, 6, 3, 18},
                                                               {7, 7, 2, 14},
                                                               {8, 8, 1, 8},
                                                               {9, 9, 1, 9}}));
    EXPECT_EQ(National->Sum, 130);
    EXPECT_EQ(National->Divisor, 10);
    EXPECT_EQ(National->OtherSum, -1);
    EXPECT_TRUE(National->Passes);

    const auto Earlier = nadrevo::CheckSumOf("HB12345674");
    ASSERT_TRUE(Earlier);
    EXPECT_EQ(Earlier->Terms[2].Digit, 1);

    const auto Business = nadrevo::CheckSumOf("10458570");
    ASSERT_TRUE(Business);
    std::vector<int> Counted;
    for (std::size_t I = 0; I < Business->TermCount; ++I)
        Counted.push_back(Business->Terms[I].Counted);
    EXPECT_EQ(Counted, (std::vector<int>{1, 0, 4, 1, 8, 1, 10, 0}));
    EXPECT_EQ(Business->Sum, 25);
    EXPECT_EQ(Business->OtherSum, 16);
    EXPECT_EQ(Business->Divisor, 5);
    EXPECT_TRUE(Business->Passes);
    const auto Legacy = nadrevo::CheckSumOf("10458570", nadrevo::BusinessRule::Legacy);
    ASSERT_TRUE(Legacy);
    EXPECT_EQ(Legacy->Divisor, 10);
    EXPECT_FALSE(Legacy->Passes);

    for (const char *None : {"AB12345678901234", "/U.5+A33", "A12", "A12345678X", ""})
        EXPECT_FALSE(nadrevo::CheckSumOf(None)) << None;
}

// The sum worked out passes exactly where Validate finds the check digit right, for numbers of
// every kind with one, their check digits right and wrong, under every rule.
TEST(Library, CheckSumAgreesWithValidate)
{
    for (const nadrevo::Kind Kind : nadrevo::AllKinds)
        for (const bool Wrong : {false, true}) {
            nadrevo::DrawOptions Options;
            if (Wrong)
                Options.Invalid = nadrevo::InvalidReason::CheckDigit;
            for (const std::string &Number : nadrevo::Generate(Kind, Options, 5, 200))
                for (const auto Rule :
                     {nadrevo::BusinessRule::Current, nadrevo::BusinessRule::Legacy,
                      nadrevo::BusinessRule::Both}) {
                    const auto Sum = nadrevo::CheckSumOf(Number, Rule);
                    const nadrevo::Validation Check =
                        nadrevo::Validate(Number, nadrevo::KindSet::All(), Rule);
                    if (!Sum) {
                        EXPECT_FALSE(nadrevo::CanFailFor(Kind, nadrevo::InvalidReason::CheckDigit))
                            << Number;
                        continue;
                    }
                    int Total = 0;
                    for (std::size_t I = 0; I < Sum->TermCount; ++I)
                        Total += Sum->Terms[I].Counted;
                    EXPECT_EQ(Total, Sum->Sum) << Number;
                    const bool Divisible =
                        Sum->Sum % Sum->Divisor == 0 ||
                        (Sum->OtherSum >= 0 && Sum->OtherSum % Sum->Divisor == 0);
                    EXPECT_EQ(Divisible, Check.Valid()) << Number;
                    EXPECT_EQ(Sum->Passes, Check.Valid()) << Number;
                }
        }
}

// Each kind's facts, as values, and the phrases the text helpers give them.
TEST(Library, DecodesEveryKindsFactsAsValues)
{
    using nadrevo::Category, nadrevo::ResidentFormat, nadrevo::RulesPassed, nadrevo::Sex;
    const struct
    {
        const char *Number;
        ResidentFormat Format;
        char Letter;
        nadrevo::Sex Sex;
        nadrevo::Category Category;
        RulesPassed Rules;
        const char *Serial;
        int CheckDigit;
    } Cases[] = {
        {"I231459234", ResidentFormat::None, 'I', Sex::Female, Category::None, RulesPassed::None,
         "3145923", 4},
        {"F981234560", ResidentFormat::Current, 'F', Sex::Female, Category::HongKongMacao,
         RulesPassed::None, "123456", 0},
        {"A800000014", ResidentFormat::Current, 'A', Sex::Male, Category::Foreign,
         RulesPassed::None, "000001", 4},
        {"HC12345676", ResidentFormat::Earlier, 'H', Sex::Male, Category::EarlierForeign,
         RulesPassed::None, "1234567", 6},
        {"HB12345674", ResidentFormat::Earlier, 'H', Sex::Female,
         Category::EarlierNationalOrChinese, RulesPassed::None, "1234567", 4},
        {"10458574", ResidentFormat::None, 0, Sex::Either, Category::None,
         RulesPassed::CurrentAndLegacy, "", 4},
        {"04595253", ResidentFormat::None, 0, Sex::Either, Category::None, RulesPassed::Neither, "",
         3},
        {"AB12345678901234", ResidentFormat::None, 0, Sex::Either, Category::None,
         RulesPassed::None, "", -1},
        {"/U.5+A33", ResidentFormat::None, 0, Sex::Either, Category::None, RulesPassed::None, "",
         -1},
        {"1234", ResidentFormat::None, 0, Sex::Either, Category::None, RulesPassed::None, "", -1},
    };
    for (const auto &Case : Cases) {
        const auto Facts = nadrevo::Decode(Case.Number).Facts;
        ASSERT_TRUE(Facts) << Case.Number;
        EXPECT_TRUE(Facts->Format == Case.Format) << Case.Number;
        EXPECT_EQ(Facts->Letter, Case.Letter) << Case.Number;
        EXPECT_TRUE(Facts->Sex == Case.Sex) << Case.Number;
        EXPECT_TRUE(Facts->Category == Case.Category) << Case.Number;
        EXPECT_TRUE(Facts->Rules == Case.Rules) << Case.Number;
        EXPECT_EQ(Facts->Serial, Case.Serial) << Case.Number;
        EXPECT_EQ(Facts->CheckDigit, Case.CheckDigit) << Case.Number;
    }
    EXPECT_EQ(nadrevo::SexName(Sex::Male), "male");
    EXPECT_EQ(nadrevo::SexName(Sex::Either), "");
    EXPECT_EQ(nadrevo::FormatText(ResidentFormat::Current), "current, issued since 2021-01-02");
    EXPECT_EQ(nadrevo::FormatText(ResidentFormat::None), "");
    EXPECT_EQ(nadrevo::CategoryText(Category::MainlandChina), "resident of mainland China");
    EXPECT_EQ(nadrevo::CategoryText(Category::EarlierForeign), "foreign national");
    EXPECT_EQ(nadrevo::RulesText(RulesPassed::CurrentOnly), "current only (since 2023-04-01)");
    EXPECT_EQ(nadrevo::RulesText(RulesPassed::Neither), "none");
    EXPECT_EQ(nadrevo::RulesText(RulesPassed::None), "");
}

// The published examples of business numbers under each rule: those valid under the legacy rule
// stay valid, and those only the divisor 5 allows are valid under the current rule alone.
TEST(Library, ValidatesBusinessNumbersUnderTheRuleChosen)
{
    using nadrevo::BusinessRule;
    const struct
    {
        const char *Number;
        bool Current, Legacy;
        nadrevo::RulesPassed Rules;
    } Cases[] = {
        {"04595257", true, true, nadrevo::RulesPassed::CurrentAndLegacy},
        {"04595252", true, false, nadrevo::RulesPassed::CurrentOnly},
        {"10458574", true, true, nadrevo::RulesPassed::CurrentAndLegacy},
        {"10458575", true, true, nadrevo::RulesPassed::CurrentAndLegacy},
        {"10458570", true, false, nadrevo::RulesPassed::CurrentOnly},
        {"04595253", false, false, nadrevo::RulesPassed::Neither},
    };
    for (const auto &Case : Cases) {
        EXPECT_EQ(nadrevo::Validate(Case.Number).Valid(), Case.Current) << Case.Number;
        EXPECT_EQ(nadrevo::IsValid(Case.Number), Case.Current) << Case.Number;
        for (const BusinessRule Rule :
             {BusinessRule::Current, BusinessRule::Legacy, BusinessRule::Both}) {
            const bool Expected = Rule == BusinessRule::Current ? Case.Current : Case.Legacy;
            EXPECT_EQ(nadrevo::Validate(Case.Number, nadrevo::KindSet::All(), Rule).Valid(),
                      Expected)
                << Case.Number;
            EXPECT_EQ(nadrevo::IsValid(Case.Number, {nadrevo::Kind::Business}, Rule), Expected)
                << Case.Number;
        }
        EXPECT_TRUE(nadrevo::Decode(Case.Number).Facts->Rules == Case.Rules) << Case.Number;
    }
    EXPECT_EQ(
        nadrevo::Validate("04595252", nadrevo::KindSet::All(), BusinessRule::Legacy).Message(),
        "check digit 2 should be 7");
    // The rule is the business numbers' alone.
    EXPECT_TRUE(nadrevo::IsValid("A123456789", nadrevo::KindSet::All(), BusinessRule::Legacy));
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

// The cheap check and the whole one agree on every text: numbers of each kind, each changed in
// each place to what a typist or an attacker would put there, under each rule and set of kinds.
TEST(Library, IsValidAgreesWithValidate)
{
    using namespace std::string_literals;
    std::vector<std::string> Texts;
    for (const nadrevo::Kind Kind : nadrevo::AllKinds)
        for (const bool Current : {false, true}) {
            nadrevo::DrawOptions Options;
            if (Current && nadrevo::Takes(Kind, nadrevo::Option::Rule))
                Options.Rule = nadrevo::BusinessRule::Current;
            auto Made = nadrevo::MakeGenerator(Kind, Options, 11);
            for (int I = 0; I < 40; ++I)
                Texts.emplace_back(Made.Numbers->Next());
        }
    const std::string StandIns[] = {"a",
                                    "0",
                                    "9",
                                    "Z",
                                    "/",
                                    " ",
                                    "\t",
                                    "\r",
                                    "\0"s,
                                    "\x7f",
                                    "\xff",
                                    "\xe3\x80\x80",
                                    "\xef\xbc\xa1",
                                    "12",
                                    ""};
    const std::size_t Numbers = Texts.size();
    for (std::size_t N = 0; N < Numbers; ++N)
        for (std::size_t At = 0; At <= Texts[N].size(); ++At)
            for (const std::string &Other : StandIns) {
                std::string Changed = Texts[N];
                Changed.replace(At, At < Changed.size() ? 1 : 0, Other);
                Texts.push_back(Changed);
            }
    Texts.insert(Texts.end(), {" A123456789\r",
                               "\xe3\x80\x80"
                               "A123456789",
                               std::string(300, '1'), "", "   "});
    const nadrevo::KindSet Sets[] = {nadrevo::KindSet::All(),
                                     {nadrevo::Kind::National},
                                     {nadrevo::Kind::Business},
                                     {nadrevo::Kind::Resident, nadrevo::Kind::ResidentOld},
                                     {}};
    for (const std::string &Text : Texts)
        for (const nadrevo::KindSet Set : Sets)
            for (const auto Rule : {nadrevo::BusinessRule::Current, nadrevo::BusinessRule::Legacy})
                ASSERT_EQ(nadrevo::IsValid(Text, Set, Rule),
                          nadrevo::Validate(Text, Set, Rule).Valid())
                    << '"' << Text << '"';
}
