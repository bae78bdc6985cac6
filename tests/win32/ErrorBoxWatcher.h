#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Answers every message box of the program as a user would, pressing OK, and keeps what each
// one showed. It watches from within whichever message loop is running, the box's own included.
class ErrorBoxWatcher
{
  public:
    struct Seen
    {
        std::string Title;
        std::string Text;
        bool StopIcon;
        std::vector<std::string> Buttons;
    };

    ErrorBoxWatcher();
    ~ErrorBoxWatcher();
    ErrorBoxWatcher(const ErrorBoxWatcher &) = delete;
    ErrorBoxWatcher &operator=(const ErrorBoxWatcher &) = delete;

    std::vector<Seen> Boxes;

  private:
    static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD);
    UINT_PTR Timer;
};
