// The check that keeps the catalog's two languages in step, held to texts that break it.
#include "messages/Catalog.h"

#include <gtest/gtest.h>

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
