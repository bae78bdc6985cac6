// The baseline of the start-up benchmark: the main window's six controls in plain Win32, with
// the same font and icon, and no toolkit layer.
#include "generation/RegionListText.h"

#include <windows.h>

#include <string>

using namespace nadrevo::detail;

namespace {

LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}

HWND Child(HWND Parent, const wchar_t *Class, const wchar_t *Text, DWORD Style, DWORD ExStyle,
           int Left, int Top, int Width, int Height, HFONT Font)
{
    const HWND Window =
        CreateWindowExW(ExStyle, Class, Text, WS_CHILD | WS_VISIBLE | Style, Left, Top, Width,
                        Height, Parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(Window, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
    return Window;
}

} // namespace

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = WindowProc;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.hIcon = LoadIconW(Instance, L"MAINICON");
    Class.lpszClassName = L"BareWindow";
    RegisterClassExW(&Class);

    const DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT Outer{0, 0, 209, 106};
    AdjustWindowRectEx(&Outer, Style, FALSE, 0);
    const HWND Window = CreateWindowExW(0, L"BareWindow", L"Nadrevo 1.21", Style, 375, 315,
                                        Outer.right - Outer.left, Outer.bottom - Outer.top, nullptr,
                                        nullptr, Instance, nullptr);
    const HFONT Font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
    const HWND Cities = Child(Window, L"COMBOBOX", L"", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 0,
                              16, 16, 73, 130, Font);
    for (std::string_view Item : RegionListTexts) {
        std::wstring Text(Item.size(), L'\0');
        Text.resize(MultiByteToWideChar(CP_UTF8, 0, Item.data(), static_cast<int>(Item.size()),
                                        Text.data(), static_cast<int>(Text.size())));
        SendMessageW(Cities, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text.c_str()));
    }
    SetWindowTextW(Cities, L"   戶籍地");
    Child(Window, L"BUTTON", L"男", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, 104, 16, 33, 25,
          Font);
    Child(Window, L"BUTTON", L"女", BS_AUTORADIOBUTTON, 0, 152, 16, 33, 25, Font);
    Child(Window, L"EDIT", L"", ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 16, 56,
          89, 21, Font);
    Child(Window, L"BUTTON", L"產生", BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP, 0, 128, 56, 65, 25,
          Font);
    Child(Window, L"BUTTON", L"關於", BS_FLAT, 0, 8, 88, 193, 17, Font);
    ShowWindow(Window, SW_SHOW);

    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(Window, &Message)) {
            TranslateMessage(&Message);
            DispatchMessageW(&Message);
        }
    }
    DeleteObject(Font);
    return 0;
}
