#pragma once

#include <windows.h>

// Pixel density. The layout's pixels are at 96 per inch; a window's are at its monitor's density
// where Windows knows one a monitor (10, version 1607 on), at the system's before. The newer
// calls are looked up, so that the program still starts on the Windows that lack them.

inline int Scaled(int Pixels, UINT Dpi)
{
    return MulDiv(Pixels, static_cast<int>(Dpi), USER_DEFAULT_SCREEN_DPI);
}

template <class TFunction> TFunction *User32Function(const char *Name)
{
    return reinterpret_cast<TFunction *>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"user32.dll"), Name)));
}

inline UINT DpiOf(HWND Window)
{
    static auto *const ForWindow = User32Function<UINT WINAPI(HWND)>("GetDpiForWindow");
    if (ForWindow)
        return ForWindow(Window);
    const HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    return static_cast<UINT>(Dpi);
}

// A system metric at that density.
inline int MetricFor(int Index, UINT Dpi)
{
    static auto *const ForDpi = User32Function<int WINAPI(int, UINT)>("GetSystemMetricsForDpi");
    return ForDpi ? ForDpi(Index, Dpi) : GetSystemMetrics(Index);
}

// The outer rectangle of a window whose client area is Area, at that density.
inline void AdjustForDpi(RECT &Area, DWORD Style, DWORD ExStyle, UINT Dpi)
{
    static auto *const ForDpi =
        User32Function<BOOL WINAPI(RECT *, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    if (ForDpi)
        ForDpi(&Area, Style, FALSE, ExStyle, Dpi);
    else
        AdjustWindowRectEx(&Area, Style, FALSE, ExStyle);
}
