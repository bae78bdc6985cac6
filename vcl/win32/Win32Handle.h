#pragma once

#include "vcl/Controls.h"

#include <windows.h>

// In the Win32 backend a control's or form's native window is its HWND.
inline HWND Hwnd(TNativeWindow *Handle)
{
    return reinterpret_cast<HWND>(Handle);
}

inline TNativeWindow *HandleOf(HWND Window)
{
    return reinterpret_cast<TNativeWindow *>(Window);
}
