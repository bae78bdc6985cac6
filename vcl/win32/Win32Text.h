#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The layer's texts are UTF-8; Win32's W functions take UTF-16.
inline std::wstring Wide(std::string_view Text)
{
    const int Size =
        MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), nullptr, 0);
    std::wstring Converted(Size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Converted.data(),
                        Size);
    return Converted;
}

inline std::string Utf8(std::wstring_view Text)
{
    const int Size = WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string Converted(Size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Converted.data(),
                        Size, nullptr, nullptr);
    return Converted;
}

// A window's text.
inline std::wstring WideWindowText(HWND Window)
{
    std::wstring Text(GetWindowTextLengthW(Window) + 1, L'\0');
    Text.resize(GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size())));
    return Text;
}

inline std::string WindowText(HWND Window)
{
    return Utf8(WideWindowText(Window));
}

// The text of a combo box's item at that position.
inline std::wstring ItemText(HWND Combo, int Position)
{
    std::wstring Text(SendMessageW(Combo, CB_GETLBTEXTLEN, Position, 0) + 1, L'\0');
    Text.resize(SendMessageW(Combo, CB_GETLBTEXT, Position, reinterpret_cast<LPARAM>(Text.data())));
    return Text;
}
