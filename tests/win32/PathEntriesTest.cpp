// The installer helper's PATH editing: each PATH a user may have gets the folder once, and gives
// back exactly what it was once the folder is taken out again.
#include "packaging/windows/PathEntries.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::wstring Folder = L"C:\\Users\\林\\AppData\\Local\\Programs\\Nadrevo\\";

struct TPaths
{
    std::wstring Before;
    std::wstring After;
};

TEST(PathEntries, AppendsOnceAndGivesBackTheValueAsItWas)
{
    const TPaths Cases[] = {
        {L"", Folder},
        {L"C:\\own", L"C:\\own;" + Folder},
        // As Windows 10 leaves it: no empty entry, and still a separator at the end.
        {L"C:\\own;", L"C:\\own;" + Folder + L";"},
        {L"C:\\own;;", L"C:\\own;;" + Folder + L";"},
        // Entries that only resemble the folder are others.
        {L"C:\\Users\\林\\AppData\\Local\\Programs\\Nadrevo",
         L"C:\\Users\\林\\AppData\\Local\\Programs\\Nadrevo;" + Folder},
        {L"%LOCALAPPDATA%\\Programs\\Nadrevo\\;" + Folder + L"bin",
         L"%LOCALAPPDATA%\\Programs\\Nadrevo\\;" + Folder + L"bin;" + Folder},
    };
    for (const TPaths &Case : Cases) {
        SCOPED_TRACE(testing::PrintToString(Case.Before));
        EXPECT_EQ(PathWith(Case.Before, Folder), Case.After);
        EXPECT_EQ(PathWith(Case.After, Folder), Case.After);
        EXPECT_EQ(PathWithout(Case.After, Folder), Case.Before);
    }
}

TEST(PathEntries, TakesOutTheFolderWhereverItStandsWithOneSeparator)
{
    const TPaths Cases[] = {
        {Folder + L";C:\\later", L"C:\\later"},
        {L"C:\\own;" + Folder + L";C:\\later", L"C:\\own;C:\\later"},
        // The entry appended last is the installer's.
        {Folder + L";C:\\own;" + Folder, Folder + L";C:\\own"},
        {L"C:\\own", L"C:\\own"},
    };
    for (const TPaths &Case : Cases) {
        SCOPED_TRACE(testing::PrintToString(Case.Before));
        EXPECT_EQ(PathWithout(Case.Before, Folder), Case.After);
    }
    EXPECT_EQ(PathWith(Folder + L";C:\\later", Folder), Folder + L";C:\\later");
}

} // namespace
