// The library's messages and phrases in each language, and the codes beside them, through the
// public interface. The table of faults is shared with the front ends' tests.
#include <nadrevo/nadrevo.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <vector>

namespace {

// Kinds named by a row replace Otherwise, they are not added to it. FindKind's result is
// dereferenced unchecked, so the table may hold only names that FindKind knows.
nadrevo::KindSet KindsOf(const nlohmann::json &Case, nadrevo::KindSet Otherwise)
{
    if (!Case.contains("kinds"))
        return Otherwise;
    nadrevo::KindSet Kinds;
    for (const auto &Name : Case["kinds"])
        Kinds.Add(*nadrevo::FindKind(Name.get<std::string>()));
    return Kinds;
}

} // namespace

TEST(Languages, EveryFaultOfTheTableInEachLanguage)
{
    // A missing or broken file ends in a parse exception, which fails the test. The check for
    // emptiness below catches a table that parses but has no rows, with which the loop would pass
    // having compared nothing.
    std::ifstream File(NADREVO_FAULT_MESSAGES);
    const auto Cases = nlohmann::json::parse(File);
    ASSERT_FALSE(Cases.empty());
    for (const auto &Case : Cases) {
        const auto Text = Case.value("text", std::string());
        for (const auto In : {nadrevo::Language::English, nadrevo::Language::TraditionalChinese}) {
            // Cases is const, and nlohmann's const operator[] does not tolerate a missing key, so
            // each row needs its message under both languages' names.
            const auto Expected = Case[std::string(nadrevo::LanguageName(In))].get<std::string>();
            // The row's call picks the function: options go to Read for generate, a partial number
            // to Complete, and any other row is text to validate, where the reason code is
            // compared as well.
            if (Case["call"] == "generate") {
                std::vector<nadrevo::OptionText> Given;
                // nlohmann's default objects iterate in key order, so Read gets the options sorted
                // by name, not in the order the file writes them.
                for (const auto &[Name, Value] : Case["options"].items())
                    Given.push_back({Name, Value.get_ref<const std::string &>()});
                EXPECT_EQ(
                    nadrevo::Read(nadrevo::Command::Generate, {Given.data(), Given.size()}, In)
                        .Problem,
                    Expected);
                continue;
            }
            if (Case["call"] == "complete") {
                EXPECT_EQ(nadrevo::Complete(Text, nadrevo::CheckDigitKinds,
                                            nadrevo::BusinessRule::Both, In)
                              .Problem,
                          Expected);
                continue;
            }
            // Validation takes no language. One comes in only when Message is called, and the
            // fault's code has to be the same in both.
            const auto Check = nadrevo::Validate(Text, KindsOf(Case, nadrevo::KindSet::All()));
            ASSERT_TRUE(Check.Fault) << Text;
            EXPECT_EQ(nadrevo::FaultCode(*Check.Fault), Case["reason"].get<std::string>());
            EXPECT_EQ(Check.Message(In), Expected);
        }
    }
}

// People's refusals and the record check's disagreements, from the table the CLI's and Python's
// tests hold too: the options named as nadrevo-cli names them, each record with one
// disagreement.
TEST(Languages, EveryRecordProblemOfTheTableInEachLanguage)
{
    std::ifstream File(NADREVO_RECORD_MESSAGES);
    const auto Cases = nlohmann::json::parse(File);
    ASSERT_FALSE(Cases.empty());
    using TText = std::optional<std::string_view> nadrevo::PersonTexts::*;
    // Pointers to members let one lookup by option name pick the field to fill. An option not
    // among these four goes to Read instead.
    const std::pair<std::string_view, TText> PersonOnly[] = {
        {"born", &nadrevo::PersonTexts::Born},
        {"age", &nadrevo::PersonTexts::Age},
        {"as-of", &nadrevo::PersonTexts::AsOf},
        {"address", &nadrevo::PersonTexts::Address}};
    for (const auto &Case : Cases)
        for (const auto In : {nadrevo::Language::English, nadrevo::Language::TraditionalChinese}) {
            const auto Expected = Case[std::string(nadrevo::LanguageName(In))].get<std::string>();
            if (Case["call"] == "check") {
                std::vector<nadrevo::RecordField> Fields;
                for (const auto &[Key, Value] : Case["record"].items())
                    Fields.push_back({Key, Value.get_ref<const std::string &>()});
                const auto Found = nadrevo::CheckRecord(Fields, In);
                // Asserted, not expected, because Found[0] below would be out of range if the
                // record were found to agree.
                ASSERT_EQ(Found.size(), 1u) << Expected;
                EXPECT_EQ(Found[0].Field, Case["field"].get<std::string>());
                EXPECT_EQ(Found[0].Reason, Case["reason"].get<std::string>());
                EXPECT_EQ(Found[0].Message, Expected);
                continue;
            }
            std::vector<nadrevo::OptionText> Given;
            nadrevo::PersonTexts Texts;
            for (const auto &Option : Case["options"].items()) {
                // Not a structured binding: clang 14 cannot capture one in the lambda below.
                const std::string &Name = Option.key();
                // Texts keeps string_views and is read after this loop ends, so they must point
                // into Cases. A copy of the string made here would be gone by then.
                const std::string &Text = Option.value().get_ref<const std::string &>();
                const auto Own = std::find_if(std::begin(PersonOnly), std::end(PersonOnly),
                                              [&](const auto &Row) { return Row.first == Name; });
                if (Own != std::end(PersonOnly))
                    Texts.*(Own->second) = Text;
                else
                    Given.push_back({Name, Text});
            }
            const auto Read =
                nadrevo::Read(nadrevo::Command::Generate, {Given.data(), Given.size()}, In);
            // The draw options of these rows must pass Read by themselves, so that the problem
            // compared comes from the steps below, which also dereference Request.
            ASSERT_TRUE(Read.Request) << Read.Problem;
            nadrevo::PersonOptions Options{.Of = Read.Request->Kind, .Draw = Read.Request->Draw};
            // A refusal can come at either of two steps. The person's texts are read first, and
            // only when that reports no problem is one person made, whose refusal is then the one
            // compared.
            std::string Problem = nadrevo::ReadPersonTexts(Texts, "--", Options, In);
            if (Problem.empty())
                Problem = nadrevo::MakePeople(Options, 1, In).Problem;
            EXPECT_EQ(Problem, Expected);
        }
}

TEST(Languages, RefusesOptionsInEachLanguage)
{
    using nadrevo::Kind;
    using nadrevo::Language;
    const struct
    {
        Kind Of;
        nadrevo::DrawOptions Options;
        bool Unique;
        const char *English, *Chinese;
    } Cases[] = {
        {Kind::Business,
         {.Sex = nadrevo::Sex::Male},
         false,
         "sex does not apply to business numbers",
         "營利事業統一編號不適用「性別」"},
        {Kind::Certificate,
         {.Invalid = nadrevo::InvalidReason::CheckDigit},
         false,
         "invalid check-digit does not apply to certificate numbers, which have no check digit",
         "自然人憑證號碼沒有檢查碼，不適用「錯誤的檢查碼」"},
        {Kind::National,
         {.Regions = "AA"},
         false,
         "regions must be capital letters A to Z, none twice",
         "地區須為大寫字母 A 到 Z，不得重複"},
        {Kind::National,
         {.Invalid = nadrevo::InvalidReason::Length},
         true,
         "unique does not go with invalid",
         "unique 不能與 invalid 並用"},
    };
    for (const auto &Case : Cases) {
        // The refusal is made once, without a language; Message words it on request, in English
        // when no language is named.
        const auto Made = nadrevo::MakeGenerator(Case.Of, Case.Options, 1, Case.Unique);
        EXPECT_EQ(Made.Message(), Case.English);
        EXPECT_EQ(Made.Message(Language::TraditionalChinese), Case.Chinese);
    }
    // The option's name is quoted as the caller gave it, dashes included.
    EXPECT_EQ(nadrevo::DoesNotApply("--rule", Kind::National, Language::TraditionalChinese),
              "國民身分證統一編號不適用「--rule」");
}

// Every phrase has its Chinese, and no Chinese phrase is left in English.
TEST(Languages, EveryFactHasAPhraseInEachLanguage)
{
    using nadrevo::Language;
    // An empty phrase on either side fails too, so a missing translation is not taken for a
    // different one.
    const auto Differs = [](std::string_view English, std::string_view Chinese) {
        return !English.empty() && !Chinese.empty() && English != Chinese;
    };
    for (const nadrevo::Kind Kind : nadrevo::AllKinds)
        EXPECT_TRUE(Differs(nadrevo::KindSummary(Kind),
                            nadrevo::KindSummary(Kind, Language::TraditionalChinese)));
    for (const auto Sex : {nadrevo::Sex::Male, nadrevo::Sex::Female})
        EXPECT_TRUE(
            Differs(nadrevo::SexName(Sex), nadrevo::SexName(Sex, Language::TraditionalChinese)));
    // The categories are walked by their numeric values, so one added past 6 is not checked here
    // until the bound grows with it.
    for (int Category = 1; Category <= 6; ++Category) {
        const auto Of = static_cast<nadrevo::Category>(Category);
        EXPECT_TRUE(Differs(nadrevo::CategoryText(Of),
                            nadrevo::CategoryText(Of, Language::TraditionalChinese)));
    }
    EXPECT_EQ(nadrevo::FormatText(nadrevo::ResidentFormat::Earlier, Language::TraditionalChinese),
              "舊式，有效至 2030-12-31");
    EXPECT_EQ(nadrevo::RulesText(nadrevo::RulesPassed::CurrentOnly, Language::TraditionalChinese),
              "僅符合現行規則（2023-04-01 起）");
    // Today's names as the government writes them, in Chinese; the English ones as they were.
    EXPECT_EQ(nadrevo::RegionToday('A', Language::TraditionalChinese), "臺北市");
    EXPECT_EQ(nadrevo::RegionToday('F', Language::TraditionalChinese),
              "新北市（2010 年前為臺北縣）");
    EXPECT_EQ(nadrevo::RegionToday('F'), "新北市 (台北縣 until 2010)");
    EXPECT_EQ(nadrevo::FindLanguage("zh-TW"), Language::TraditionalChinese);
    // The whole tag is needed: "zh" alone names no language.
    EXPECT_FALSE(nadrevo::FindLanguage("zh"));
}

// The codes are generate's own option values, where generate has one, so that a decoded number
// can be drawn again by them.
namespace {

// generate's request with the one option set.
nadrevo::Request Asked(std::string_view Name, std::string_view Value)
{
    // The kind is fixed as resident because the options asked about here, category, sex and
    // region, all apply to it.
    const nadrevo::OptionText Given[] = {{"kind", "resident"}, {Name, Value}};
    // value() throws when Read has refused the option, so a code that generate does not take fails
    // the calling test.
    return nadrevo::Read(nadrevo::Command::Generate, {Given, 2}).Request.value();
}

} // namespace

TEST(Languages, DecodedFactsAsTheCodesGenerateTakes)
{
    // Read from the left: region Q, 9 for female, 9 for mainland China, serial 197086, check digit
    // 6.
    const auto Facts = *nadrevo::Decode("Q991970866").Facts;
    EXPECT_EQ(nadrevo::SexCode(Facts.Sex), "female");
    EXPECT_EQ(nadrevo::CategoryCode(Facts.Category), "mainland-china");
    EXPECT_EQ(nadrevo::FormatCode(Facts.Format), "current");
    EXPECT_EQ(nadrevo::FormatIssuedSince(Facts.Format), "2021-01-02");
    // A round trip for each group: its name, given as an option, must select the group's digits,
    // and the group's code must be that same name again.
    for (const auto &Group : nadrevo::ResidentCategories()) {
        EXPECT_EQ(Asked("category", Group.Name).Draw.Categories, Group.Digits);
        EXPECT_EQ(nadrevo::CategoryCode(Group.Group), Group.Name);
    }
    for (const auto Sex : {nadrevo::Sex::Male, nadrevo::Sex::Female})
        EXPECT_EQ(Asked("sex", nadrevo::SexCode(Sex)).Draw.Sex, Sex);
    EXPECT_EQ(nadrevo::CategoryCode(nadrevo::Category::EarlierForeign), "foreign");
    EXPECT_EQ(nadrevo::FormatValidUntil(nadrevo::ResidentFormat::Earlier), "2030-12-31");
    // A business number drawn by a rule code passes the rules the code names.
    for (const auto Rules :
         {nadrevo::RulesPassed::CurrentOnly, nadrevo::RulesPassed::CurrentAndLegacy}) {
        const nadrevo::OptionText Given[] = {{"kind", "business"},
                                             {"rule", nadrevo::RulesCode(Rules)}};
        auto Made =
            nadrevo::Draw(nadrevo::Read(nadrevo::Command::Generate, {Given, 2}).Request.value());
        // CurrentOnly has to mean that the legacy rule fails, so drawing by that code must leave
        // out numbers that pass both. 04595252 is one to keep: its weighted digits sum to 35, a
        // multiple of 5 but not of 10. The twenty draws are decoded to see that none strays.
        for (int I = 0; I < 20; ++I)
            EXPECT_EQ(nadrevo::Decode(Made.Numbers->Next()).Facts->Rules, Rules);
    }

    const auto Merged = nadrevo::RegionHistory('L', nadrevo::Language::TraditionalChinese);
    EXPECT_EQ(Merged.Today, 'B');
    EXPECT_EQ(Merged.FormerName, "臺中縣");
    EXPECT_EQ(Merged.Until, 2010);
    // Today is a single char with no terminator after it, so the view is given its length of 1.
    // Merged is a local that outlives the call.
    EXPECT_EQ(Asked("region", std::string_view(&Merged.Today, 1)).Draw.Regions, "B");
    // A region that was not merged away gives its own letter as today's, with no former name.
    const auto Kept = nadrevo::RegionHistory('B');
    EXPECT_EQ(Kept.Today, 'B');
    EXPECT_TRUE(Kept.FormerName.empty());
}
