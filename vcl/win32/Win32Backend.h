#pragma once

#include "vcl/Forms.h"

#include <windows.h>

#include <exception>
#include <string_view>
#include <vector>

// What the backend's two halves, the forms and the controls, tell each other.

// The module that holds the program's windows and resources.
inline HINSTANCE Instance()
{
    return GetModuleHandleW(nullptr);
}

// A window class of the backend's own, on the button face, with ExtraBytes of window extra.
ATOM RegisterWindowClass(const wchar_t *Name, WNDPROC Procedure, UINT Style, int ExtraBytes);

// A shared icon from the program's resources, at that size: the system keeps it, so nothing
// releases it.
HICON ResourceIcon(std::string_view Name, int Size);

// A control laid out anew for another pixel density, in the font made for it.
void Rescale(HWND Control, const TControlDescription &Row, HFONT Font, UINT Dpi);

// The window classes of the controls that Win32 has no class for: flat button, panel, image.
void RegisterControlClasses();
void UnregisterControlClasses();

// The radio buttons that share Radio's parent, its group, in the order they were created.
std::vector<HWND> RadioGroup(HWND Radio);

// A control's notification (WM_COMMAND) sent on by its parent to the control that sent it, so
// that each control handles its own: WParam and LParam are those of WM_COMMAND.
inline constexpr UINT WM_OWNCOMMAND = WM_APP + 1;

// A parent's WM_COMMAND: sent on to the control it came from.
LRESULT ForwardCommand(WPARAM WParam, LPARAM LParam);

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
