#include "vcl/SysUtils.h"

#include <gtest/gtest.h>

TEST(ErrorBoxText, AppendsAFullStopOnlyAfterACharacterAboveIt)
{
    const std::pair<const char *, const char *> Cases[] = {
        {"Out of memory", "Out of memory."},
        {"Error 42", "Error 42."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"Trailing space ", "Trailing space "},
        {"Really?", "Really?."},
        {"Reason:", "Reason:."},
        {"a, b,", "a, b,"},
        {"x-", "x-"},
        {"(note)", "(note)"},
        {"記憶體不足", "記憶體不足."},
        {"", ""},
    };
    for (const auto &[Message, Shown] : Cases)
        EXPECT_EQ(ErrorBoxText(Message), Shown) << Message;
}
