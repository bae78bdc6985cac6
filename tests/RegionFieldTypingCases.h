#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

// What the region list reports after the user types in its field, as the system's drop-down
// combo box does. While the list is closed, an edit leaves no item selected, whatever the text.
// While it is dropped, the list selects the first item whose text begins with the field's text,
// compared without regard to case, or none when no item does or the field is empty. Dropping
// the list selects all of the field's text, so that what is typed then replaces it. The window
// tests of every backend press the keys: Tab from Edit1 into the field (which selects its text),
// F4 to drop the list, End to type after a chosen item's text, then the text.
struct RegionFieldTypingCase
{
    const char *Name;
    int Chosen;            // the item chosen before, -1 for none
    bool Dropped;          // the list dropped before typing
    std::string_view Text; // UTF-8; '\b' is Backspace
    int Selected;          // the list's selected position after it
};

// Failure messages show the case's name, not its raw bytes.
inline void PrintTo(const RegionFieldTypingCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

inline const auto RegionFieldTypingCases =
    testing::Values(RegionFieldTypingCase{"PrefixOfAnItem", -1, false, "台中", -1},
                    RegionFieldTypingCase{"AnItemsText", -1, false, "台中市(B)", -1},
                    RegionFieldTypingCase{"AfterAChosenItemsText", 1, false, "xy", -1},
                    RegionFieldTypingCase{"PrefixOfAnItemDropped", -1, true, "台中", 1},
                    RegionFieldTypingCase{"PrefixOfSeveralItemsDropped", -1, true, "台", 0},
                    RegionFieldTypingCase{"AnItemsTextAndMoreDropped", -1, true, "台中市(B)x", -1},
                    RegionFieldTypingCase{"MatchingNothingDropped", 1, true, "xy", -1},
                    RegionFieldTypingCase{"UpperCaseLetterDropped", -1, true, "台中市(B", 1},
                    RegionFieldTypingCase{"LowerCaseLetterDropped", -1, true, "台中市(b", 1},
                    RegionFieldTypingCase{"EmptiedDropped", 1, true, "台\b", -1});

inline std::string
RegionFieldTypingCaseName(const testing::TestParamInfo<RegionFieldTypingCase> &Info)
{
    return Info.param.Name;
}
