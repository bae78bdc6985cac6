// The installer's helper, nadrevo-path.exe: "add" puts the folder it is installed in on the
// user's PATH, "remove" takes that entry off again, each leaving the rest of the value byte for
// byte (see PathEntries.h). The MSI runs it as a deferred custom action in place of its
// Environment table: Wine's installer takes that table's appending only in the form
// "[~];entry", which doubles the separator of a PATH that ends in one, and on removal leaves the
// separator behind.
#include "packaging/windows/PathEntries.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

struct TKeyCloser
{
    void operator()(HKEY Key) const { RegCloseKey(Key); }
};
using TKey = std::unique_ptr<std::remove_pointer_t<HKEY>, TKeyCloser>;

// The user's PATH as stored, its references to other variables unexpanded; an absent value
// reads as an empty one of the type Windows gives a new one.
struct TPathValue
{
    std::wstring Text;
    DWORD Type = REG_EXPAND_SZ;
};

std::optional<TPathValue> ReadPath(HKEY Key)
{
    TPathValue Value;
    DWORD Size = 0;
    LSTATUS Status = RegQueryValueExW(Key, L"Path", nullptr, &Value.Type, nullptr, &Size);
    while (Status == ERROR_SUCCESS || Status == ERROR_MORE_DATA) {
        Value.Text.resize(Size / sizeof(wchar_t) + 1);
        Size = static_cast<DWORD>(Value.Text.size() * sizeof(wchar_t));
        Status = RegQueryValueExW(Key, L"Path", nullptr, &Value.Type,
                                  reinterpret_cast<BYTE *>(Value.Text.data()), &Size);
        if (Status == ERROR_SUCCESS) {
            if (Value.Type != REG_SZ && Value.Type != REG_EXPAND_SZ)
                return std::nullopt;
            // The stored value may end in its terminator or not.
            Value.Text.resize(Size / sizeof(wchar_t));
            while (!Value.Text.empty() && Value.Text.back() == L'\0')
                Value.Text.pop_back();
            return Value;
        }
    }
    if (Status == ERROR_FILE_NOT_FOUND)
        return TPathValue{};
    return std::nullopt;
}

// An empty PATH is no PATH: the value goes, as Windows Installer's own table leaves it.
bool WritePath(HKEY Key, const TPathValue &Value)
{
    if (Value.Text.empty()) {
        const LSTATUS Status = RegDeleteValueW(Key, L"Path");
        return Status == ERROR_SUCCESS || Status == ERROR_FILE_NOT_FOUND;
    }
    const auto Size = static_cast<DWORD>((Value.Text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(Key, L"Path", 0, Value.Type,
                          reinterpret_cast<const BYTE *>(Value.Text.c_str()),
                          Size) == ERROR_SUCCESS;
}

// The folder this program is in, with its trailing backslash, as the installer names it.
std::wstring OwnFolder()
{
    std::wstring Name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length =
            GetModuleFileNameW(nullptr, Name.data(), static_cast<DWORD>(Name.size()));
        if (Length == 0)
            return {};
        if (Length < Name.size()) {
            Name.resize(Length);
            return Name.substr(0, Name.rfind(L'\\') + 1);
        }
        Name.resize(Name.size() * 2);
    }
}

} // namespace

// 0 once the PATH is as asked, 1 where it could not be read or written, 2 for a wrong command.
int wmain(int argc, wchar_t **argv)
{
    const std::wstring_view Command = argc == 2 ? argv[1] : L"";
    if (Command != L"add" && Command != L"remove")
        return 2;
    const std::wstring Folder = OwnFolder();
    HKEY Opened = nullptr;
    if (Folder.empty() || RegCreateKeyExW(HKEY_CURRENT_USER, L"Environment", 0, nullptr, 0,
                                          KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &Opened,
                                          nullptr) != ERROR_SUCCESS)
        return 1;
    const TKey Key(Opened);
    std::optional<TPathValue> Value = ReadPath(Key.get());
    if (!Value)
        return 1;
    std::wstring Changed =
        Command == L"add" ? PathWith(Value->Text, Folder) : PathWithout(Value->Text, Folder);
    if (Changed == Value->Text)
        return 0;
    Value->Text = std::move(Changed);
    if (!WritePath(Key.get(), *Value))
        return 1;
    // Explorer reads the environment anew, so that consoles started from now on have it.
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                        reinterpret_cast<LPARAM>(L"Environment"), SMTO_ABORTIFHUNG, 5000, nullptr);
    return 0;
}
