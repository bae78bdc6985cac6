#include "ErrorBoxWatcher.h"
#include "WindowDriver.h"

#include "Unit1/Unit1.h"
#include "app/Nadrevo.h"
#include "vcl/TestSeam.h"
#include "vcl/win32/Win32Handle.h"
#include "vcl/win32/Win32Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

int FormsShown = 0;

// Counts every window of the program's own that is shown.
LRESULT CALLBACK CountShown(int Code, WPARAM WParam, LPARAM LParam)
{
    const auto *Call = reinterpret_cast<const CWPSTRUCT *>(LParam);
    if (Call->message == WM_SHOWWINDOW && Call->wParam && IsOfClass(Call->hwnd, L"NadrevoForm"))
        ++FormsShown;
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

// The built program, beside this test's build folder.
std::filesystem::path ProgramPath()
{
    wchar_t Self[MAX_PATH];
    GetModuleFileNameW(nullptr, Self, MAX_PATH);
    return std::filesystem::path(Self).parent_path() / L"../../app/nadrevo.exe";
}

struct TProcessWindow
{
    DWORD Process;
    HWND Found = nullptr;
};

BOOL CALLBACK FindMainWindow(HWND Window, LPARAM Search)
{
    auto &Wanted = *reinterpret_cast<TProcessWindow *>(Search);
    DWORD Process = 0;
    GetWindowThreadProcessId(Window, &Process);
    if (Process == Wanted.Process && IsWindowVisible(Window) &&
        WindowText(Window) == "Nadrevo 1.21")
        Wanted.Found = Window;
    return TRUE;
}

} // namespace

TEST(Startup, ClosingTheMainWindowEndsTheProgramWithZero)
{
    bool WasShown = false;
    WhenReady([] { return Form1 && Form1->Visible(); },
              [&] {
                  WasShown = true;
                  PostMessageW(Hwnd(Form1->Handle()), WM_SYSCOMMAND, SC_CLOSE, 0);
              });
    EXPECT_EQ(RunNadrevo("nadrevo"), 0);
    EXPECT_TRUE(WasShown);
}

TEST(Startup, AFailureWhileTheMainWindowIsBuiltShowsOneErrorBoxAndEndsWithZero)
{
    std::unique_ptr<ErrorBoxWatcher> Watcher;
    FaultHook = [&](TFaultPoint Point) {
        if (Point != TFaultPoint::NewWindow)
            return;
        Watcher = std::make_unique<ErrorBoxWatcher>();
        throw Exception("Cannot create window");
    };
    const HHOOK Hook = SetWindowsHookExW(WH_CALLWNDPROC, CountShown, nullptr, GetCurrentThreadId());
    EXPECT_EQ(RunNadrevo("nadrevo"), 0);
    UnhookWindowsHookEx(Hook);
    FaultHook = nullptr;

    ASSERT_TRUE(Watcher);
    ASSERT_EQ(Watcher->Boxes.size(), 1u);
    EXPECT_EQ(Watcher->Boxes[0].Title, "Nadrevo 1.21");
    EXPECT_EQ(Watcher->Boxes[0].Text, "Cannot create window.");
    EXPECT_TRUE(Watcher->Boxes[0].StopIcon);
    EXPECT_EQ(FormsShown, 0);
}

// The program itself, started as the shell starts it, with arguments it ignores.
TEST(Startup, TheProgramIgnoresItsArgumentsAndExitsWithZeroWhenClosed)
{
    std::wstring CommandLine = L"\"" + ProgramPath().wstring() + L"\" --region B extra";
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process{};
    ASSERT_TRUE(CreateProcessW(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &Startup, &Process));
    // Whatever happens below, the program does not outlive the test.
    const std::unique_ptr<PROCESS_INFORMATION, void (*)(PROCESS_INFORMATION *)> Child(
        &Process, [](PROCESS_INFORMATION *Started) {
            if (WaitForSingleObject(Started->hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(Started->hProcess, 1);
            CloseHandle(Started->hThread);
            CloseHandle(Started->hProcess);
        });

    TProcessWindow Main{Process.dwProcessId};
    ASSERT_TRUE(PumpUntil(
        [&] {
            EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&Main));
            return Main.Found != nullptr;
        },
        20'000));
    PostMessageW(Main.Found, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(WaitForSingleObject(Process.hProcess, 20'000), WAIT_OBJECT_0);
    DWORD ExitCode = 1;
    GetExitCodeProcess(Process.hProcess, &ExitCode);
    EXPECT_EQ(ExitCode, 0u);
}
