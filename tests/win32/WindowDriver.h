#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

// Drives the program's windows the way a user does: input goes in through the system, and the
// messages it brings are handled by the program's own loop.

// Handles messages for the given time, as the message loop would.
void Pump(int Milliseconds = 40);
// Handles messages until Done holds; false when it still does not after Timeout milliseconds.
bool PumpUntil(const std::function<bool()> &Done, int Timeout = 5000);

// A left click at a point of the window's client area, by default its centre.
void Click(HWND Window);
void ClickAt(HWND Window, POINT Client);
// The pointer moved to a point of the window's client area.
void MoveTo(HWND Window, POINT Client);
// A key pressed and released, with Shift held when asked.
void PressKey(WORD Key, bool Shift = false);
void TypeText(std::wstring_view Text);

// Runs Step once Ready holds, from within whichever message loop runs then: a modal box's own
// loop, say, which a test cannot return into otherwise.
void WhenReady(std::function<bool()> Ready, std::function<void()> Step);

// Whether the window is of that class; class names are compared as Windows does, ignoring case.
bool IsOfClass(HWND Window, const wchar_t *Class);

// The window's outer rectangle, on the screen.
RECT OuterRect(HWND Window);
