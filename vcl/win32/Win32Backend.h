#pragma once

#include "vcl/Forms.h"

#include <windows.h>

#include <exception>

// What the backend's two halves, the forms and the controls, tell each other.

// The module that holds the program's windows and resources.
inline HINSTANCE Instance()
{
    return GetModuleHandleW(nullptr);
}

// The window classes of the controls that Win32 has no class for: flat button, panel, image.
void RegisterControlClasses();
void UnregisterControlClasses();

// A notification that a control sent its parent window (WM_COMMAND).
void ControlCommand(HWND Control, WORD Code);

// Runs Body, sending a failure that escapes it to the application's default handling: nothing
// may unwind through the system's frames of a window procedure.
template <class TBody> LRESULT Guarded(TBody Body)
{
    try {
        return Body();
    } catch (...) {
        Application->HandleException(std::current_exception());
        return 0;
    }
}
