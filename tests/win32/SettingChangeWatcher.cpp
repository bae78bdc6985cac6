// Waits for the broadcast that the user's environment changed, as Explorer waits for it: prints
// "ready" once it can hear one, and exits with 0 once it came, 1 where none came in a minute.
// Its window is a hidden top-level one, as a broadcast reaches no other.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

LRESULT CALLBACK Receive(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_SETTINGCHANGE && LParam != 0 &&
        std::wcscmp(reinterpret_cast<const wchar_t *>(LParam), L"Environment") == 0)
        PostQuitMessage(0);
    return DefWindowProcW(Window, Message, WParam, LParam);
}

} // namespace

int wmain()
{
    WNDCLASSW Class{};
    Class.lpfnWndProc = Receive;
    Class.hInstance = GetModuleHandleW(nullptr);
    Class.lpszClassName = L"SettingChangeWatcher";
    if (RegisterClassW(&Class) == 0)
        return 1;
    const HWND Window = CreateWindowExW(0, Class.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 0, 0,
                                        nullptr, nullptr, Class.hInstance, nullptr);
    if (Window == nullptr || SetTimer(Window, 1, 60000, nullptr) == 0)
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        if (Message.message == WM_TIMER)
            return 1;
        DispatchMessageW(&Message);
    }
    return 0;
}
