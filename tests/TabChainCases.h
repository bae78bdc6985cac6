#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Where Tab and Shift+Tab lead from the result box Edit1 in the main window: through the tab
// stops in tab order, Button1 only once it is enabled and of the radio buttons only the checked
// one, and round to Edit1 again. The window tests of every backend press the keys.
struct TabChainCase
{
    const char *Name;
    bool GenerateEnabled;                  // a region chosen first
    bool GirlChecked;                      // 女 clicked first
    bool Backward;                         // Shift+Tab
    std::vector<std::string_view> Visited; // the focused control after each press
};

// Failure messages show the case's name, not its raw bytes.
inline void PrintTo(const TabChainCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

inline const auto TabChainCases = testing::Values(
    TabChainCase{"TabAtStart", false, false, false, {"citySB", "BoyB", "Edit1"}},
    TabChainCase{"ShiftTabAtStart", false, false, true, {"BoyB", "citySB", "Edit1"}},
    TabChainCase{"TabWithGirlChecked", false, true, false, {"citySB", "GirlB", "Edit1"}},
    TabChainCase{"ShiftTabWithGirlChecked", false, true, true, {"GirlB", "citySB", "Edit1"}},
    TabChainCase{
        "TabWithGenerateEnabled", true, false, false, {"citySB", "BoyB", "Button1", "Edit1"}},
    TabChainCase{"ShiftTabWithGenerateEnabledAndGirlChecked",
                 true,
                 true,
                 true,
                 {"Button1", "GirlB", "citySB", "Edit1"}});

inline std::string TabChainCaseName(const testing::TestParamInfo<TabChainCase> &Info)
{
    return Info.param.Name;
}
