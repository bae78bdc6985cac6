#pragma once

#include <windows.h>

// The message loop's two halves, shared by the application's loop, the modal loop and tests.

// The form keyboard interface: Tab and Shift+Tab along the tab chain, the arrow keys within a
// radio group, Enter on a focused push button. True when the message was used up.
bool TranslateFormKey(const MSG &Message);

// Handles every message waiting in the queue, as the loop would, and returns.
void ProcessMessages();
