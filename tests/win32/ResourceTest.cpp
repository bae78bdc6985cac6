// The resources of the built programs, read back the way Windows and its shell read them.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::filesystem::path Built(const wchar_t *RelativePath)
{
    wchar_t Self[MAX_PATH];
    GetModuleFileNameW(nullptr, Self, MAX_PATH);
    return std::filesystem::path(Self).parent_path() / L"../.." / RelativePath;
}

class VersionBlock
{
  public:
    explicit VersionBlock(const std::filesystem::path &Program)
    {
        DWORD Ignored = 0;
        Data.resize(GetFileVersionInfoSizeW(Program.c_str(), &Ignored));
        Read = !Data.empty() && GetFileVersionInfoW(Program.c_str(), 0,
                                                    static_cast<DWORD>(Data.size()), Data.data());
    }

    bool Read = false;

    const VS_FIXEDFILEINFO *Fixed() const
    {
        void *Value = nullptr;
        UINT Size = 0;
        if (!VerQueryValueW(Data.data(), L"\\", &Value, &Size) || Size < sizeof(VS_FIXEDFILEINFO))
            return nullptr;
        return static_cast<const VS_FIXEDFILEINFO *>(Value);
    }

    std::vector<WORD> Translations() const
    {
        void *Value = nullptr;
        UINT Size = 0;
        if (!VerQueryValueW(Data.data(), L"\\VarFileInfo\\Translation", &Value, &Size))
            return {};
        const auto *Words = static_cast<const WORD *>(Value);
        return {Words, Words + Size / sizeof(WORD)};
    }

    // A value of the string table; "(missing)" when the key is not there.
    std::wstring String(const std::wstring &Key) const
    {
        void *Value = nullptr;
        UINT Size = 0;
        const std::wstring Path = L"\\StringFileInfo\\040403B6\\" + Key;
        if (!VerQueryValueW(Data.data(), Path.c_str(), &Value, &Size))
            return L"(missing)";
        return Size ? std::wstring(static_cast<const wchar_t *>(Value)) : std::wstring();
    }

  private:
    std::vector<BYTE> Data;
};

void ExpectTheVersionBlock(const std::filesystem::path &Program)
{
    const VersionBlock Block(Program);
    ASSERT_TRUE(Block.Read) << Program;
    const VS_FIXEDFILEINFO *Fixed = Block.Fixed();
    ASSERT_NE(Fixed, nullptr);
    EXPECT_EQ(Fixed->dwFileVersionMS, MAKELONG(2, 1));
    EXPECT_EQ(Fixed->dwFileVersionLS, MAKELONG(0, 1));
    EXPECT_EQ(Fixed->dwProductVersionMS, MAKELONG(2, 1));
    EXPECT_EQ(Fixed->dwProductVersionLS, MAKELONG(0, 1));
    EXPECT_EQ(Fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(Fixed->dwFileFlags, 0u);
    EXPECT_EQ(Fixed->dwFileOS, 4u);
    EXPECT_EQ(Fixed->dwFileType, 1u);
    EXPECT_EQ(Fixed->dwFileSubtype, 0u);
    EXPECT_EQ(Fixed->dwFileDateMS, 0u);
    EXPECT_EQ(Fixed->dwFileDateLS, 0u);
    EXPECT_EQ(Block.Translations(), (std::vector<WORD>{0x0404, 950}));

    const std::pair<const wchar_t *, const wchar_t *> Strings[] = {
        {L"CompanyName", L"Nadrevo developers"},
        {L"FileDescription", L"Nadrevo "},
        {L"FileVersion", L"1.2.1"},
        {L"InternalName", L""},
        {L"LegalCopyright", L"Copyright (c) Nadrevo developers, MIT License"},
        {L"LegalTrademarks", L""},
        {L"OriginalFilename", L""},
        {L"ProductName", L""},
        {L"ProductVersion", L"1.2.1"},
        {L"Comments", L""},
    };
    for (const auto &[Key, Expected] : Strings)
        EXPECT_EQ(Block.String(Key), Expected) << std::filesystem::path(Key);
}

#pragma pack(push, 2)
struct TIconDirectoryEntry
{
    BYTE Width, Height, Colours, Reserved;
    WORD Planes, BitCount;
    DWORD BytesInResource;
    WORD Id;
};
#pragma pack(pop)

} // namespace

TEST(Resources, BothProgramsCarryTheVersionBlock)
{
    ExpectTheVersionBlock(Built(L"app/nadrevo.exe"));
    ExpectTheVersionBlock(Built(L"cli/nadrevo-cli.exe"));
}

TEST(Resources, TheIconGroupHoldsTheTwoImagesInChineseTaiwan)
{
    const HMODULE Program =
        LoadLibraryExW(Built(L"app/nadrevo.exe").c_str(), nullptr,
                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(Program, nullptr);

    const HRSRC Group =
        FindResourceExW(Program, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, L"MAINICON",
                        MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL));
    ASSERT_NE(Group, nullptr);
    const auto *Directory = static_cast<const BYTE *>(LockResource(LoadResource(Program, Group)));
    const WORD Count = *reinterpret_cast<const WORD *>(Directory + 4);
    ASSERT_EQ(Count, 2);
    const auto *Entries = reinterpret_cast<const TIconDirectoryEntry *>(Directory + 6);
    EXPECT_EQ(Entries[0].Width, 32);
    EXPECT_EQ(Entries[0].BitCount, 4);
    EXPECT_EQ(Entries[0].BytesInResource, 744u);
    EXPECT_EQ(Entries[1].Width, 16);
    EXPECT_EQ(Entries[1].BitCount, 4);
    EXPECT_EQ(Entries[1].BytesInResource, 296u);

    for (int Size : {32, 16}) {
        const auto Icon = static_cast<HICON>(
            LoadImageW(Program, L"MAINICON", IMAGE_ICON, Size, Size, LR_DEFAULTCOLOR));
        ASSERT_NE(Icon, nullptr) << Size;
        ICONINFO Info{};
        ASSERT_TRUE(GetIconInfo(Icon, &Info));
        BITMAP Mask{};
        GetObjectW(Info.hbmMask, sizeof Mask, &Mask);
        EXPECT_EQ(Mask.bmWidth, Size);
        DeleteObject(Info.hbmMask);
        DeleteObject(Info.hbmColor);
        DestroyIcon(Icon);
    }
    FreeLibrary(Program);
}

// The manifest: the controls in the visual style, per-monitor pixel density with the system's as
// the fallback, the versions of Windows it knows, and no elevation.
TEST(Resources, BothProgramsCarryTheManifest)
{
    const std::string_view Parts[] = {
        R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
        R"(publicKeyToken="6595b64144ccf1df")",
        R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
        R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)",
        R"(<supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>)",
        R"(WindowsSettings">true</dpiAware>)",
        R"(WindowsSettings">PerMonitorV2, System</dpiAwareness>)",
    };
    for (const wchar_t *Path : {L"app/nadrevo.exe", L"cli/nadrevo-cli.exe"}) {
        const HMODULE Program =
            LoadLibraryExW(Built(Path).c_str(), nullptr,
                           LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(Program, nullptr);
        const HRSRC Found =
            FindResourceW(Program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */);
        ASSERT_NE(Found, nullptr) << std::filesystem::path(Path);
        const std::string_view Manifest(
            static_cast<const char *>(LockResource(LoadResource(Program, Found))),
            SizeofResource(Program, Found));
        for (std::string_view Part : Parts)
            EXPECT_NE(Manifest.find(Part), std::string_view::npos)
                << std::filesystem::path(Path) << ": " << Part;
        FreeLibrary(Program);
    }
}
