#include "ErrorBoxWatcher.h"
#include "WindowDriver.h"

#include "vcl/win32/Win32Text.h"

namespace {

ErrorBoxWatcher *Watching = nullptr;

BOOL CALLBACK FindBox(HWND Window, LPARAM Found)
{
    if (IsWindowVisible(Window) && IsOfClass(Window, L"#32770"))
        *reinterpret_cast<HWND *>(Found) = Window;
    return TRUE;
}

ErrorBoxWatcher::Seen Read(HWND Box)
{
    ErrorBoxWatcher::Seen Seen{WindowText(Box), {}, false, {}};
    const auto StopIcon = reinterpret_cast<LRESULT>(LoadIconW(nullptr, IDI_HAND));
    for (HWND Child = GetWindow(Box, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(Child))
            continue;
        if (IsOfClass(Child, L"Button"))
            Seen.Buttons.push_back(WindowText(Child));
        else if (IsOfClass(Child, L"Static") && (GetWindowLongW(Child, GWL_STYLE) & SS_ICON))
            Seen.StopIcon = SendMessageW(Child, STM_GETICON, 0, 0) == StopIcon;
        else if (IsOfClass(Child, L"Static"))
            Seen.Text = WindowText(Child);
    }
    return Seen;
}

} // namespace

ErrorBoxWatcher::ErrorBoxWatcher() : Timer(SetTimer(nullptr, 0, 10, Look))
{
    Watching = this;
}

ErrorBoxWatcher::~ErrorBoxWatcher()
{
    KillTimer(nullptr, Timer);
    Watching = nullptr;
}

void CALLBACK ErrorBoxWatcher::Look(HWND, UINT, UINT_PTR, DWORD)
{
    HWND Box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&Box));
    if (!Watching || !Box)
        return;
    Watching->Boxes.push_back(Read(Box));
    PostMessageW(GetDlgItem(Box, IDOK), BM_CLICK, 0, 0); // handled before the next look
}
