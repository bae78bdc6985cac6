#pragma once

#include <windows.h>

#include <string>

// What a screen reader is told of a window that the system's own description of it leaves
// unsaid: a name and a description where they are not empty, a role where it is not 0, and for
// a button of the backend's own, the press that its default action makes (sent to it as
// WM_OWNCOMMAND with BN_CLICKED, after the reader's call has returned).
struct TAccessibleFacts
{
    std::wstring Name = {};
    std::wstring Description = {};
    LONG Role = 0;
    bool Pressable = false;
};

// Answers the window's WM_GETOBJECT for its client area from now until it is destroyed.
void DescribeToScreenReaders(HWND Window, TAccessibleFacts Facts);
