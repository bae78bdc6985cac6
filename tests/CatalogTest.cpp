// The check that keeps the catalog's two languages in step, held to texts that break it.
#include "messages/CliCatalog.h"

#include <gtest/gtest.h>

#include <vector>

using namespace nadrevo::detail;

TEST(Catalog, TheStepCheckFindsPlaceholdersThatDiffer)
{
    const struct
    {
        const char *One, *Other;
        bool Same;
    } Cases[] = {
        {"check digit {1} should be {2}", "檢查碼應為 {2}，不是 {1}", true},
        {"is blank", "是空白的", true},
        {"{1} to {2}", "{1} 到", false},
        {"{1} and {1}", "{1}", false},
        {"{1}", "{3}", false},
        {"{1", "{1", false},
        {"{1} }", "{1} }", false},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(SamePlaceholders(Case.One, Case.Other), Case.Same)
            << Case.One << " / " << Case.Other;
}

TEST(Catalog, FillsPlaceholdersInTheirOrderInEachLanguage)
{
    std::string English, Chinese;
    AppendText(English, TText::CheckDigit, nadrevo::Language::English, {"8", "9"});
    AppendText(Chinese, TText::CheckDigit, nadrevo::Language::TraditionalChinese, {"8", "9"});
    EXPECT_EQ(English, "check digit 8 should be 9");
    EXPECT_EQ(Chinese, "檢查碼應為 9，不是 8");
}

namespace {

// Where a Chinese entry breaks the spacing rule, or empty: a Chinese character beside an ASCII
// one with no space between, or a space with no ASCII character beside it (between Chinese
// characters, beside full-width punctuation or beside a placeholder, whose value AppendText
// spaces as it needs). Placeholders stand for a character of no script; what 「」 quote stands as
// it is typed.
std::string SpacingFault(std::string_view Text)
{
    constexpr char32_t Placeholder = 0xFFFF;
    std::vector<char32_t> Characters;
    bool Quoted = false;
    for (std::size_t At = 0; At < Text.size();) {
        if (Text[At] == '{' && Placeholders(Text.substr(At, 3)) >> 60 == 0) {
            Characters.push_back(Placeholder);
            At += 3;
            continue;
        }
        const std::size_t Length = Utf8SequenceLength(Text.substr(At));
        if (Length == 0)
            return "broken UTF-8";
        const char32_t Code = Utf8CodePoint(Text.substr(At, Length));
        Quoted = Code == U'「' || (Quoted && Code != U'」');
        if (!Quoted || Code == U'「')
            Characters.push_back(Code);
        At += Length;
    }
    const auto Ascii = [](char32_t Code) { return Code > 0x20 && Code < 0x7F; };
    for (std::size_t I = 0; I + 1 < Characters.size(); ++I) {
        if (SpacedInChinese(Characters[I], Characters[I + 1]))
            return "no space at character " + std::to_string(I + 1);
        if (Characters[I + 1] == ' ' && I + 2 < Characters.size() && !Ascii(Characters[I]) &&
            !Ascii(Characters[I + 2]))
            return "a space with no ASCII beside it at character " + std::to_string(I + 2);
    }
    return {};
}

} // namespace

// One rule of spacing for all the Chinese: a space between a Chinese character and an ASCII word
// or digit, none between Chinese words (so none around 或 and 和 there) nor beside full-width
// punctuation.
TEST(Catalog, EveryChineseEntryIsSpacedByTheOneRule)
{
    for (const TEntry &Entry : Entries)
        EXPECT_EQ(SpacingFault(Entry.Chinese), "") << Entry.Chinese;
    for (const TCliEntry &Entry : CliEntries)
        EXPECT_EQ(SpacingFault(Entry.Chinese), "") << Entry.Chinese;
    // The check finds what it is for.
    for (const char *Broken :
         {"不是1 或 2", "字母 或 數字", "沒有 {1} 這個種類", "長度為{1} 個字元"})
        EXPECT_NE(SpacingFault(Broken), "") << Broken;
}

TEST(Catalog, SpacesChineseValuesAndListsAsTheyFall)
{
    using nadrevo::Language;
    const auto Text = [](TText Id, Language In, std::initializer_list<std::string_view> Values) {
        std::string Out = "A1";
        AppendText(Out, Id, In, Values);
        return Out.substr(2);
    };
    // Past what the text held before: what it is joined to is its writer's own.
    EXPECT_EQ(Text(TText::Character, Language::TraditionalChinese, {"2", "3", "1 或 2"}),
              "第 2 個字元「3」不是 1 或 2");
    EXPECT_EQ(Text(TText::Character, Language::TraditionalChinese, {"1", "a", "數字"}),
              "第 1 個字元「a」不是數字");
    EXPECT_EQ(Text(TText::Character, Language::English, {"2", "3", "1 or 2"}),
              "character 2 '3' is not 1 or 2");
    const struct
    {
        std::vector<std::string_view> Names;
        TText Last;
        const char *Chinese, *English;
    } Lists[] = {
        {{"male", "female", "any"}, TText::ListOr, "male、female 或 any", "male, female or any"},
        {{"國民身分證統一編號", "營利事業統一編號"},
         TText::ListAnd,
         "國民身分證統一編號和營利事業統一編號",
         "國民身分證統一編號 and 營利事業統一編號"},
        {{"A", "臺北市", "B"}, TText::ListOr, "A、臺北市或 B", "A, 臺北市 or B"},
        {{"數字"}, TText::ListOr, "數字", "數字"},
    };
    for (const auto &List : Lists) {
        EXPECT_EQ(ListText(List.Names, Language::TraditionalChinese, List.Last), List.Chinese);
        EXPECT_EQ(ListText(List.Names, Language::English, List.Last), List.English);
    }
}
