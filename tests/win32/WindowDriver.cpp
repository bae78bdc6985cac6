#include "WindowDriver.h"

#include "vcl/win32/Win32Loop.h"

#include <chrono>
#include <utility>
#include <vector>

namespace {

struct TPendingStep
{
    std::function<bool()> Ready;
    std::function<void()> Step;
};
std::vector<TPendingStep> Pending;
UINT_PTR StepTimer = 0;

void CALLBACK RunReadySteps(HWND, UINT, UINT_PTR, DWORD)
{
    for (std::size_t I = 0; I < Pending.size(); ++I) {
        if (!Pending[I].Ready())
            continue;
        const std::function<void()> Step = std::move(Pending[I].Step);
        Pending.erase(Pending.begin() + static_cast<std::ptrdiff_t>(I));
        if (Pending.empty()) {
            KillTimer(nullptr, StepTimer);
            StepTimer = 0;
        }
        Step(); // may run a loop of its own, in which the timer goes on
        return;
    }
}

void Send(std::vector<INPUT> Inputs)
{
    SendInput(static_cast<UINT>(Inputs.size()), Inputs.data(), sizeof(INPUT));
    Pump();
}

INPUT KeyInput(WORD Key, DWORD Flags)
{
    INPUT Input{};
    Input.type = INPUT_KEYBOARD;
    Input.ki.wVk = Key;
    Input.ki.dwFlags = Flags;
    return Input;
}

INPUT MouseInput(DWORD Flags)
{
    INPUT Input{};
    Input.type = INPUT_MOUSE;
    Input.mi.dwFlags = Flags;
    return Input;
}

} // namespace

void Pump(int Milliseconds)
{
    const auto End = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
    do {
        ProcessMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (std::chrono::steady_clock::now() < End);
    ProcessMessages();
}

bool PumpUntil(const std::function<bool()> &Done, int Timeout)
{
    const auto End = std::chrono::steady_clock::now() + std::chrono::milliseconds(Timeout);
    while (!Done()) {
        if (std::chrono::steady_clock::now() >= End)
            return false;
        ProcessMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return true;
}

void MoveTo(HWND Window, POINT Client)
{
    ClientToScreen(Window, &Client);
    SetCursorPos(Client.x, Client.y);
    Pump();
}

void ClickAt(HWND Window, POINT Client)
{
    MoveTo(Window, Client);
    Send({MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)});
}

void Click(HWND Window)
{
    RECT Area;
    GetClientRect(Window, &Area);
    ClickAt(Window, {Area.right / 2, Area.bottom / 2});
}

void PressKey(WORD Key, bool Shift)
{
    std::vector<INPUT> Inputs;
    if (Shift)
        Inputs.push_back(KeyInput(VK_SHIFT, 0));
    Inputs.push_back(KeyInput(Key, 0));
    Inputs.push_back(KeyInput(Key, KEYEVENTF_KEYUP));
    if (Shift)
        Inputs.push_back(KeyInput(VK_SHIFT, KEYEVENTF_KEYUP));
    Send(std::move(Inputs));
}

void TypeText(std::wstring_view Text)
{
    std::vector<INPUT> Inputs;
    for (wchar_t Character : Text) {
        INPUT Down{};
        Down.type = INPUT_KEYBOARD;
        Down.ki.wScan = Character;
        Down.ki.dwFlags = KEYEVENTF_UNICODE;
        INPUT Up = Down;
        Up.ki.dwFlags |= KEYEVENTF_KEYUP;
        Inputs.push_back(Down);
        Inputs.push_back(Up);
    }
    Send(std::move(Inputs));
}

void WhenReady(std::function<bool()> Ready, std::function<void()> Step)
{
    Pending.push_back({std::move(Ready), std::move(Step)});
    if (!StepTimer)
        StepTimer = SetTimer(nullptr, 0, 10, RunReadySteps);
}

RECT OuterRect(HWND Window)
{
    RECT Outer;
    GetWindowRect(Window, &Outer);
    return Outer;
}

bool IsOfClass(HWND Window, const wchar_t *Class)
{
    wchar_t Name[64] = {};
    GetClassNameW(Window, Name, 64);
    return lstrcmpiW(Name, Class) == 0;
}
