#include "ErrorBoxWatcher.h"

#include "vcl/win32/Win32Text.h"

namespace {

ErrorBoxWatcher *Watching = nullptr;

bool IsOfClass(HWND Window, const wchar_t *Class)
{
    wchar_t Name[64] = {};
    GetClassNameW(Window, Name, 64);
    return lstrcmpiW(Name, Class) == 0;
}

struct TThreadWindows
{
    HWND Box = nullptr;
    bool FormVisible = false;
};

BOOL CALLBACK Survey(HWND Window, LPARAM Found)
{
    auto &Windows = *reinterpret_cast<TThreadWindows *>(Found);
    if (!IsWindowVisible(Window))
        return TRUE;
    if (IsOfClass(Window, L"#32770"))
        Windows.Box = Window;
    else if (IsOfClass(Window, L"NadrevoForm"))
        Windows.FormVisible = true;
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
    TThreadWindows Windows;
    EnumThreadWindows(GetCurrentThreadId(), Survey, reinterpret_cast<LPARAM>(&Windows));
    if (!Watching || !Windows.Box)
        return;
    Watching->Boxes.push_back(Read(Windows.Box));
    Watching->FormVisibleWithBox.push_back(Windows.FormVisible);
    PostMessageW(GetDlgItem(Windows.Box, IDOK), BM_CLICK, 0, 0); // handled before the next look
}
